// Elemental effects of the witches and the flying props: ice, fire, poison and dark magic,
// plus the small pictures that fly across the battle (knife, handcuff, flower, diamond).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

// Quadratic ease-out: it starts fast and flattens at the end, mapping 0 to 0, 0.5 to 0.75 and 1 to
// 1. Past 1 it turns back down (1.5 gives 0.75), so pass a fraction from 0 to 1.
double Ease(double t) {
  return 1 - (1 - t) * (1 - t);
}

// Gathers all arms and twigs into one path and strokes it once, so a translucent colour does not
// build up where the lines cross in the middle.
void Crystal(Canvas& c, double cx, double cy, double r, double rot, const Rgba& col) {
  for (int i = 0; i < 6; ++i) {
    double a = rot + i * M_PI / 3;
    double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
    cairo_move_to(c.cr(), cx, cy);
    cairo_line_to(c.cr(), ex, ey);
    // s takes the values -1 and 1, giving a twig on each side of the arm. Twigs leave at 55% of
    // the arm's length, about 46 degrees (0.8 rad) off its direction.
    for (int s = -1; s <= 1; s += 2) {
      double mx = cx + r * 0.55 * std::cos(a), my = cy + r * 0.55 * std::sin(a);
      cairo_move_to(c.cr(), mx, my);
      cairo_line_to(c.cr(), mx + r * 0.3 * std::cos(a + s * 0.8),
                    my + r * 0.3 * std::sin(a + s * 0.8));
    }
  }
  // Line width follows the size but never drops below 1.5, a floor that applies under r = 12.5. A
  // crystal of radius 5 would otherwise get a 0.6 line, while radius 50 gets 6.
  c.Stroke(col, std::fmax(1.5, r * 0.12));
}

// Frost: crystals grow over the frame, then (with burst=1) shatter outward.
void Frost(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const bool burst = item.Number("burst") > 0;
  const Rgba ice = Rgba::Parse("#bfefff");
  if (!burst || t < 0.5) {
    // With burst, growth is squeezed into the first half, so t = 0.25 gives g = 0.5 and the
    // crystal is full size when it breaks.
    double g = burst ? t * 2 : t;
    // Without burst the crystal fades in and out, strongest at t = 0.5. With burst it stays
    // opaque, because the shards take over the fading.
    double a = burst ? 1.0 : std::sin(M_PI * t);
    c.Glow(w / 2, h / 2, std::fmin(w, h) * 0.5 * Ease(g), ice.With(0.6 * a));
    Crystal(c, w / 2, h / 2, std::fmin(w, h) * 0.4 * Ease(g), g * 0.5, palette::kWhite.With(a));
  } else {
    // Restarts the clock for the second half: t = 0.75 gives s = 0.5.
    double s = (t - 0.5) * 2;
    // The fixed seed gives each frame the same random sequence, so a shard keeps its angle and
    // reach while only s moves it. The number of draws per shard must therefore not depend on t.
    Random rnd(std::string("shard"));
    for (int i = 0; i < 10; ++i) {
      double ang = rnd.Range(0, 2 * M_PI), d = std::fmin(w, h) * 0.48 * Ease(s) * rnd.Range(0.6, 1);
      // Each shard shrinks from 7 to 2.8 and spins by up to 3 radians as it flies out.
      c.Polygon(3, w / 2 + d * std::cos(ang), h / 2 + d * std::sin(ang), 7 * (1 - s * 0.6),
                ang + s * 3);
      c.Source(ice.Lighter(0.5).With(1 - s));
      cairo_fill(c.cr());
    }
    // The flash is brightest at s = 0, which hides the sudden swap from one crystal to ten shards.
    c.Glow(w / 2, h / 2, std::fmin(w, h) * 0.3, palette::kWhite.With(1 - s));
  }
}

// The vertical centre is taken from the width too, so this expects a square canvas, as do the
// other recipes here that centre on w / 2 in both directions. Glow and flakes both reach zero
// alpha at t = 1.
void SnowBurst(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  Random rnd(std::string("snow"));
  c.Glow(w / 2, w / 2, w * 0.4 * Ease(t), Rgba::Parse("#d8f4ff").With(0.7 * (1 - t)));
  for (int i = 0; i < 12; ++i) {
    double a = rnd.Range(0, 2 * M_PI), d = w * 0.45 * Ease(t) * rnd.Range(0.4, 1);
    // The radius goes from 5 to 2.5, so these flakes are always drawn at Crystal's minimum line
    // width.
    Crystal(c, w / 2 + d * std::cos(a), w / 2 + d * std::sin(a), 5 * (1 - 0.5 * t), t * 3,
            palette::kWhite.With(1 - t));
  }
}

void IceCrystal(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, Rgba::Parse("#9fe8ff").With(0.7));
  c.Polygon(6, w / 2, w / 2, w * 0.36, 0);
  // The outline below adds no path of its own, so it depends on the hexagon surviving this fill.
  // The small crystal comes last to lie on top.
  c.FillVertical(Rgba::Parse("#f0fcff"), Rgba::Parse("#6fc8ff"), 0, w, true);
  c.Stroke(palette::kWhite, 2);
  Crystal(c, w / 2, w / 2, w * 0.26, 0, Rgba::Parse("#4aa8e8"));
}

// A flying arrow or bolt pointing right.
void Arrow(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const Rgba col = ParamColor(item, "color", palette::kTeal);
  // The trail is a wedge with its point on the left edge, drawn first so that the arrowhead covers
  // its blunt end.
  cairo_move_to(c.cr(), 0, h / 2);
  cairo_line_to(c.cr(), w * 0.6, h * 0.3);
  cairo_line_to(c.cr(), w * 0.6, h * 0.7);
  cairo_close_path(c.cr());
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w * 0.6, 0);
  // Both stops share the same red, green and blue and differ only in alpha, so the trail fades out
  // without shifting in hue.
  cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.8);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  // The context holds its own reference to the pattern, so this releases only the one made by the
  // create call.
  cairo_pattern_destroy(p);
  cairo_move_to(c.cr(), w * 0.5, h * 0.2);
  cairo_line_to(c.cr(), w - 2, h / 2);
  cairo_line_to(c.cr(), w * 0.5, h * 0.8);
  // The back of the head is notched in to 0.6 of the width while its barbs reach back to 0.5,
  // which gives the swept shape.
  cairo_line_to(c.cr(), w * 0.6, h / 2);
  cairo_close_path(c.cr());
  c.FillVertical(palette::kWhite, col, 0, h, true);
  c.Stroke(col.Darker(0.4), 1.5);
}

void WeakIcon(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, Rgba::Parse("#9fe8ff").With(0.6));
  // When the icon cannot be drawn, a plain white triangle stands in. The comma operators keep the
  // three fallback calls in one statement, so the if governs all of them.
  if (!c.Icon("game-icons:broken-shield", 6, 6, w - 12, w - 12, "#e8f8ff"))
    c.Polygon(3, w / 2, w / 2, w * 0.35, M_PI), c.Source(palette::kWhite), cairo_fill(c.cr());
}

void WeakVeil(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(4, 4, w - 8, h - 8, 24);
  // Alpha runs from 0.1 to 0.45, so the panel underneath stays visible through the veil.
  c.FillRadial(Rgba::Parse("#bfe6ff").With(0.1), Rgba::Parse("#6fa8ff").With(0.45), w / 2, h / 2,
               w * 0.6, true);
  c.Stroke(Rgba::Parse("#d8f4ff").With(0.7), 3);
}

// A band of ice runes running along a board edge.
void WeakBand(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  c.RoundRect(2, h * 0.3, w - 4, h * 0.4, h * 0.2);
  c.Source(Rgba::Parse("#6fc8ff").With(0.45));
  cairo_fill(c.cr());
  for (int i = 0; i < 10; ++i) {
    // Runes sit a tenth of the width apart and drift right by two such steps as t goes from 0 to
    // 1. The fmod brings a rune leaving on the right back in on the left: i = 9 at t = 0.5 lands
    // on 0.
    double x = std::fmod(i * w / 10 + t * w / 10 * 2, w);
    // Neighbours are a tenth of a cycle apart, so the pulse travels along the band as a wave. The
    // alpha below stays between 0.4 and 1, so a rune never vanishes.
    double a = 0.5 + 0.5 * std::sin((t + i * 0.1) * 2 * M_PI);
    Crystal(c, x, h / 2, h * 0.3, t * 2, palette::kWhite.With(0.4 + 0.6 * a));
  }
}

// The flying knife: a steel blade with a dark outline, a gold guard and the orange grip of
// the knife prop, so it reads as that prop in flight.
void Knife(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_t* cr = c.cr();
  cairo_move_to(cr, w * 0.35, h * 0.28);
  cairo_curve_to(cr, w * 0.7, h * 0.26, w * 0.9, h * 0.36, w - 3, h / 2);
  cairo_line_to(cr, w * 0.35, h * 0.72);
  cairo_close_path(cr);
  c.FillVertical(palette::kWhite, Rgba::Parse("#8fa8d0"), h * 0.28, h * 0.72, true);
  c.Stroke(palette::kInk, 2);
  cairo_move_to(cr, w * 0.38, h * 0.42);
  cairo_line_to(cr, w * 0.88, h * 0.46);
  c.Stroke(palette::kWhite.With(0.9), 1.5);
  // The guard ends at 0.35 of the width, where the blade begins, and is drawn after it so that its
  // outline covers the seam.
  c.RoundRect(w * 0.27, h * 0.12, w * 0.08, h * 0.76, 3);
  c.FillVertical(palette::kGoldLight, palette::kGold, h * 0.12, h * 0.88, true);
  c.Stroke(palette::kInk, 1.8);
  c.RoundRect(3, h * 0.36, w * 0.25, h * 0.28, 5);
  c.FillVertical(Rgba::Parse("#ffb05a"), Rgba::Parse("#d8601a"), h * 0.36, h * 0.64, true);
  c.Stroke(palette::kInk, 1.8);
}

// The flying handcuffs: the prop's symbol, white with a dark outline, in its green glow.
void Handcuff(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, Rgba::Parse("#7dff9a").With(0.55));
  // If the icon cannot be drawn, two rings replace it. Their centres are 0.3 of the width apart
  // and their radii 0.2, so they overlap like linked cuffs.
  if (!c.OutlinedIcon("game-icons:handcuffs", 7, 7, w - 14, w - 14, palette::kWhite,
                      Rgba::Parse("#d8ffe0"), Rgba::Parse("#0f3a1f"), 2.6, 0.3)) {
    cairo_arc(c.cr(), w * 0.35, w / 2, w * 0.2, 0, 2 * M_PI);
    cairo_arc(c.cr(), w * 0.65, w / 2, w * 0.2, 0, 2 * M_PI);
    c.Stroke(palette::kWhite, 4);
  }
}

void Flower(Canvas& c, const Item&) {
  const double w = c.width(), cx = w / 2;
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // Cairo keeps path points in device space, so the circle stays a rotated ellipse after the
    // restore. Restoring before the fill leaves the gradient unrotated and unsquashed.
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx + w * 0.2 * std::cos(a), cx + w * 0.2 * std::sin(a));
    cairo_rotate(c.cr(), a);
    cairo_scale(c.cr(), 1.0, 0.6);
    cairo_arc(c.cr(), 0, 0, w * 0.2, 0, 2 * M_PI);
    cairo_restore(c.cr());
    // The gradient is centred on the flower rather than on the petal, so all six petals shade
    // alike from the middle outward.
    c.FillRadial(Rgba::Parse("#ffd0dc"), Rgba::Parse("#ff3a6a"), cx, cx, w * 0.45);
  }
  // Each petal's inner end touches the exact centre, so the gold disc goes on last to hide where
  // they meet.
  cairo_arc(c.cr(), cx, cx, w * 0.12, 0, 2 * M_PI);
  c.Source(palette::kGoldLight);
  cairo_fill(c.cr());
}

void Coin(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, Rgba::Parse("#8ff3ff").With(0.6));
  DrawDiamond(c, w / 2, w / 2, w - 10);
}

void Fireball(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_move_to(c.cr(), 0, h / 2);
  cairo_curve_to(c.cr(), w * 0.3, h * 0.05, w * 0.6, h * 0.1, w * 0.75, h * 0.15);
  // The arc runs from top to bottom on the right side and forms the round head. Cairo joins it to
  // the end of the curve above with a short straight line, and the next curve returns to the tail
  // point.
  cairo_arc(c.cr(), w * 0.72, h / 2, h * 0.38, -M_PI / 2, M_PI / 2);
  cairo_curve_to(c.cr(), w * 0.6, h * 0.9, w * 0.3, h * 0.95, 0, h / 2);
  c.FillVertical(Rgba::Parse("#ffb03a"), Rgba::Parse("#ff3a1f"), 0, h);
  c.Glow(w * 0.72, h / 2, h * 0.45, Rgba::Parse("#fff1a8"));
}

void Fog(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#7ee05a"));
  Random rnd(std::string("fog"));
  // The sine covers only 0.1 to 0.95 of its half wave, so the fog is already faintly there at t =
  // 0 (about 0.31), peaks near t = 0.47 and still shows at t = 1 (about 0.16).
  const double a = std::sin(M_PI * (0.1 + 0.85 * t));
  // These puffs and the bubbles below draw from the same generator. Changing the count or the
  // draws per puff also moves every bubble.
  for (int i = 0; i < 7; ++i) {
    double ang = rnd.Range(0, 2 * M_PI), d = w * 0.25 * Ease(t) * rnd.Range(0.3, 1);
    double r = w * (0.15 + 0.15 * t) * rnd.Range(0.7, 1.2);
    c.Glow(w / 2 + d * std::cos(ang), w / 2 + d * std::sin(ang), r, col.With(0.6 * a));
  }
  // Curling wisps turning inside the cloud.
  for (int i = 0; i < 3; ++i) {
    const double r = w * (0.12 + 0.08 * i) * (0.6 + 0.4 * Ease(t));
    // The wisps start about a third of a turn apart and rotate together by 2.5 radians over the
    // run.
    const double a0 = i * 2.1 + t * 2.5;
    // Without a fresh path, a leftover current point would be joined to the start of the arc by a
    // straight line.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), w / 2, w / 2, r, a0, a0 + 2.2);
    c.Stroke(col.Darker(0.35).With(0.55 * a), w * 0.028);
  }
  // Bubbles rising out of the fog, each popping in and out at its own time.
  for (int i = 0; i < 7; ++i) {
    const double x = w * rnd.Range(0.25, 0.75), phase = rnd.Next();
    // life wraps within 0 to 1, so t = 0.7 with phase 0.6 gives 0.3. Since pop is zero at both
    // ends of a life, the jump from the top back to the bottom is not seen.
    const double life = std::fmod(t + phase, 1.0), pop = std::sin(M_PI * life) * a;
    const double y = w * (0.72 - 0.45 * life), r = w * rnd.Range(0.025, 0.05);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.Source(col.Lighter(0.25).With(0.45 * pop));
    cairo_fill_preserve(c.cr());
    c.Stroke(col.Lighter(0.6).With(pop), std::max(1.0, w * 0.01));
    // A small highlight up and to the left of the centre makes the disc read as a round bubble.
    cairo_arc(c.cr(), x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
    c.Source(palette::kWhite.With(0.8 * pop));
    cairo_fill(c.cr());
  }
}

void Skull(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, Rgba::Parse("#7ee05a").With(0.6));
  // Falls back to a plain white disc if the icon cannot be drawn.
  if (!c.Icon("game-icons:death-skull", 6, 6, w - 12, w - 12, "#efffe0")) {
    cairo_arc(c.cr(), w / 2, w * 0.45, w * 0.3, 0, 2 * M_PI);
    c.Source(palette::kWhite);
    cairo_fill(c.cr());
  }
}

void PoisonBar(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // A corner radius of half the height turns the bar into a capsule.
  c.RoundRect(2, 4, w - 4, h - 8, (h - 8) / 2);
  c.FillVertical(Rgba::Parse("#b8ff8a").With(0.8), Rgba::Parse("#3a9a2a").With(0.8), 4, h - 4);
  for (int i = 0; i < 12; ++i) {
    // Bubbles sit in the middle of twelve equal slots and alternate 3 pixels above and below the
    // centre line.
    cairo_arc(c.cr(), (i + 0.5) * w / 12, h / 2 + (i % 2 ? 3 : -3), 3, 0, 2 * M_PI);
    c.Source(palette::kWhite.With(0.6));
    cairo_fill(c.cr());
  }
}

// A turning vortex that pulls inward.
void Vortex(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kLavender);
  for (int arm = 0; arm < 4; ++arm) {
    cairo_new_path(c.cr());
    for (int k = 0; k <= 30; ++k) {
      double s = k / 30.0;
      // Arms are a quarter turn apart, and each winds 4 radians on its way in. From t = 0 to 1 the
      // whole figure makes a half turn, which maps the four arms onto each other, so the last pose
      // matches the first and the animation can loop.
      double a = arm * M_PI / 2 + s * 4 + t * M_PI;
      double r = w * 0.45 * (1 - s);
      // On an empty path, cairo_line_to acts as a move, so the first point needs no special case.
      // That relies on the new path started for each arm.
      cairo_line_to(c.cr(), w / 2 + r * std::cos(a), w / 2 + r * std::sin(a));
    }
    c.Stroke(col.With(0.8), 3);
  }
  c.Glow(w / 2, w / 2, w * 0.2, palette::kWhite.With(0.9));
}

// (x, y) is the top middle of the wings and s is half the wingspan. A flap of 1 raises the
// wingtips and -1 lowers them: with s = 10 the tips move between 3.6 above y and 3.6 below. The
// scalloped lower edge stays put.
void BatShape(Canvas& c, double x, double y, double s, double flap, const Rgba& col) {
  const double up = flap * s * 0.6;
  cairo_move_to(c.cr(), x, y);
  cairo_curve_to(c.cr(), x - s * 0.4, y - up, x - s * 0.8, y - up * 1.2, x - s, y - up * 0.6);
  cairo_curve_to(c.cr(), x - s * 0.8, y + s * 0.1, x - s * 0.6, y + s * 0.1, x - s * 0.45,
                 y + s * 0.25);
  cairo_curve_to(c.cr(), x - s * 0.3, y + s * 0.1, x - s * 0.1, y + s * 0.2, x, y + s * 0.3);
  // The right half mirrors the left in reverse order, so the outline ends where it began.
  cairo_curve_to(c.cr(), x + s * 0.1, y + s * 0.2, x + s * 0.3, y + s * 0.1, x + s * 0.45,
                 y + s * 0.25);
  cairo_curve_to(c.cr(), x + s * 0.6, y + s * 0.1, x + s * 0.8, y + s * 0.1, x + s, y - up * 0.6);
  cairo_curve_to(c.cr(), x + s * 0.8, y - up * 1.2, x + s * 0.4, y - up, x, y);
  // A pale rim keeps the dark bat readable over the night-violet panels it flies across.
  const Rgba rim = col.Lighter(0.55);
  c.Source(col);
  cairo_fill_preserve(c.cr());
  // The fill above preserves the path so that the rim can trace the same outline. The rim is never
  // thinner than 1 pixel, which matters for the small swarm bats.
  c.Stroke(rim, std::max(1.0, s * 0.07));
  // Body with two pointed ears between the wings.
  cairo_move_to(c.cr(), x - s * 0.16, y - s * 0.02);
  cairo_line_to(c.cr(), x - s * 0.13, y - s * 0.26);
  cairo_line_to(c.cr(), x - s * 0.04, y - s * 0.12);
  cairo_line_to(c.cr(), x + s * 0.04, y - s * 0.12);
  cairo_line_to(c.cr(), x + s * 0.13, y - s * 0.26);
  cairo_line_to(c.cr(), x + s * 0.16, y - s * 0.02);
  cairo_curve_to(c.cr(), x + s * 0.16, y + s * 0.3, x - s * 0.16, y + s * 0.3, x - s * 0.16,
                 y - s * 0.02);
  c.Source(col.Darker(0.15));
  cairo_fill_preserve(c.cr());
  c.Stroke(rim, std::max(1.0, s * 0.05));
  cairo_arc(c.cr(), x - s * 0.07, y + s * 0.02, s * 0.045, 0, 2 * M_PI);
  cairo_arc(c.cr(), x + s * 0.07, y + s * 0.02, s * 0.045, 0, 2 * M_PI);
  c.Source(Rgba::Parse("#ffd23f"));
  cairo_fill(c.cr());
}

// Bats flapping; `single` draws one bat, otherwise a little swarm spreading out.
void Bats(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = Rgba::Parse("#5a2f8a");
  // Longer animations get two wingbeats, shorter ones a single beat. Whole beats make the wings at
  // t = 1 match t = 0.
  const double flap = std::cos(t * 2 * M_PI * (item.count > 4 ? 2 : 1));
  if (item.Number("single") > 0) {
    BatShape(c, w / 2, h / 2, w * 0.45, flap, col);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    double x = w * (0.2 + 0.2 * i) + std::sin(t * 3 + i) * 6;
    // Odd bats fly lower and, through the sign change below, beat opposite to the even ones, so
    // the swarm does not move in step.
    double y = h * (0.35 + 0.2 * (i % 2)) - t * 8;
    BatShape(c, x, y, w * 0.16, i % 2 ? -flap : flap, col);
  }
}

// A crow flapping in profile: fringed wings that beat up and down, a fanned tail and a beak, so
// it never reads as one of the bats.
void Crow(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = Rgba::Parse("#3a1f5c"), rim = col.Lighter(0.55);
  // The size is limited by whichever side is tighter: a 100 by 60 canvas gives min(100, 78) * 0.5
  // = 39. Parts are then painted back to front: tail, body, head, beak, eye, wing.
  const double s = std::fmin(w, h * 1.3) * 0.5, cx = w / 2, cy = h * 0.55;
  const double flap = std::cos(t * 2 * M_PI);
  const double rimw = std::max(1.0, s * 0.05);
  // Tail fan behind the body.
  cairo_move_to(c.cr(), cx - s * 0.35, cy);
  cairo_line_to(c.cr(), cx - s * 0.95, cy - s * 0.18);
  cairo_line_to(c.cr(), cx - s * 0.85, cy + s * 0.05);
  cairo_line_to(c.cr(), cx - s * 0.95, cy + s * 0.25);
  cairo_close_path(c.cr());
  c.Source(col);
  cairo_fill_preserve(c.cr());
  c.Stroke(rim, rimw);
  // Body and head.
  cairo_save(c.cr());
  cairo_translate(c.cr(), cx, cy);
  cairo_scale(c.cr(), 1, 0.55);
  cairo_arc(c.cr(), 0, 0, s * 0.45, 0, 2 * M_PI);
  // Restoring before the stroke keeps the rim equally thick all round; under the squashed scale it
  // would be thinner at top and bottom.
  cairo_restore(c.cr());
  c.Source(col);
  cairo_fill_preserve(c.cr());
  c.Stroke(rim, rimw);
  cairo_arc(c.cr(), cx + s * 0.45, cy - s * 0.12, s * 0.2, 0, 2 * M_PI);
  c.Source(col);
  cairo_fill_preserve(c.cr());
  c.Stroke(rim, rimw);
  cairo_move_to(c.cr(), cx + s * 0.6, cy - s * 0.18);
  cairo_line_to(c.cr(), cx + s * 0.92, cy - s * 0.06);
  cairo_line_to(c.cr(), cx + s * 0.6, cy - s * 0.02);
  cairo_close_path(c.cr());
  c.Source(Rgba::Parse("#ffb03a"));
  cairo_fill(c.cr());
  cairo_arc(c.cr(), cx + s * 0.5, cy - s * 0.16, s * 0.05, 0, 2 * M_PI);
  c.Source(Rgba::Parse("#ff4d6d"));
  cairo_fill(c.cr());
  // The near wing, its three feather tips following the beat.
  const double tip = -flap * s * 0.75;
  cairo_move_to(c.cr(), cx - s * 0.2, cy - s * 0.08);
  cairo_curve_to(c.cr(), cx - s * 0.1, cy + tip * 0.5, cx, cy + tip, cx + s * 0.05, cy + tip);
  for (int i = 0; i < 3; ++i) {
    // Each feather starts 0.12 of s further right and reaches 100%, 75% and then 50% of the tip
    // offset, which steps the wing edge back toward the body.
    const double fx = cx + s * (0.05 + 0.12 * i), fy = cy + tip * (1 - 0.25 * i);
    // The notch shifts by 0.06 of s and changes sign with the beat, so it cuts toward the body
    // whether the wing is up or down.
    cairo_line_to(c.cr(), fx + s * 0.1, fy + (flap > 0 ? s * 0.12 : -s * 0.12) * 0.5);
    cairo_line_to(c.cr(), fx + s * 0.12, fy);
  }
  cairo_curve_to(c.cr(), cx + s * 0.35, cy + tip * 0.4, cx + s * 0.3, cy, cx + s * 0.2,
                 cy - s * 0.05);
  cairo_close_path(c.cr());
  c.Source(col.Lighter(0.12));
  cairo_fill_preserve(c.cr());
  c.Stroke(rim, rimw);
}

void DarkBand(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(2, 4, w - 4, h - 8, 8);
  c.FillVertical(Rgba::Parse("#8a3ad6").With(0.9), Rgba::Parse("#2a0f4a").With(0.9), 4, h - 4,
                 true);
  c.Stroke(Rgba::Parse("#e0a8ff"), 2);
  for (int i = 0; i < 8; ++i) {
    // Stars are centred in eight equal slots: a width of 160 puts them at 10, 30, 50 and so on.
    c.Star(5, (i + 0.5) * w / 8, h / 2, h * 0.25, h * 0.1, 0);
    c.Source(Rgba::Parse("#ffd0ff").With(0.8));
    cairo_fill(c.cr());
  }
}

void DarkVeil(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(0, 0, w, h, 30);
  // Darkness rises from 0.3 alpha in the middle to 0.85 outside, so the centre of the scene stays
  // the most visible.
  c.FillRadial(Rgba::Parse("#3a0f5a").With(0.3), Rgba::Parse("#12001f").With(0.85), w / 2, h / 2,
               w * 0.65);
}

// A pentagram drawn stroke by stroke, then glowing.
void Pentagram(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const double R = w * 0.42, cx = w / 2;
  const Rgba col = Rgba::Parse("#c77dff");
  c.Glow(cx, cx, R * 1.1, col.With(0.35 * t));
  // The ring starts at the top and is complete at t = 0.625. The fmin then holds it at one full
  // turn.
  cairo_arc(c.cr(), cx, cx, R, -M_PI / 2, -M_PI / 2 + 2 * M_PI * std::fmin(1.0, t * 1.6));
  c.Stroke(col.Lighter(0.3), 3);
  // Truncation makes whole lines appear one at a time: the first at t = 1/7, three by t = 0.5, and
  // all five from t = 5/7.
  const int lines = static_cast<int>(std::fmin(5.0, t * 7));
  for (int i = 0; i < lines; ++i) {
    // Each line spans 144 degrees, two fifths of the circle, so it starts where the last one ended
    // and skips a corner. Five of them make two full turns and close the star.
    double a0 = -M_PI / 2 + i * 4 * M_PI / 5, a1 = a0 + 4 * M_PI / 5;
    cairo_move_to(c.cr(), cx + R * std::cos(a0), cx + R * std::sin(a0));
    cairo_line_to(c.cr(), cx + R * std::cos(a1), cx + R * std::sin(a1));
  }
  // One stroke covers every line gathered so far. Early on, with no lines yet, the path is empty
  // and nothing is drawn.
  c.Stroke(palette::kWhite.Mix(col, 0.3), 2.5);
}

}  // namespace

// The drawing functions are local to this file, so this table is how other code reaches them. t
// must not be null, and a name already in the table is replaced by the entry set here.
void AddElementRecipes(RecipeTable* t) {
  (*t)["frost"] = Frost;
  (*t)["snowburst"] = SnowBurst;
  (*t)["icecrystal"] = IceCrystal;
  (*t)["arrow"] = Arrow;
  (*t)["weakicon"] = WeakIcon;
  (*t)["weakveil"] = WeakVeil;
  (*t)["weakband"] = WeakBand;
  (*t)["knife"] = Knife;
  (*t)["handcuff"] = Handcuff;
  (*t)["flower"] = Flower;
  (*t)["coin"] = Coin;
  (*t)["fireball"] = Fireball;
  (*t)["fog"] = Fog;
  (*t)["skull"] = Skull;
  (*t)["poisonbar"] = PoisonBar;
  (*t)["vortex"] = Vortex;
  (*t)["bats"] = Bats;
  (*t)["crow"] = Crow;
  (*t)["darkband"] = DarkBand;
  (*t)["darkveil"] = DarkVeil;
  (*t)["pentagram"] = Pentagram;
}

}  // namespace assetgen
