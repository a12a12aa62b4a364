// Procedural effects: bursts, rings, sparkles, slashes and small magic pictures. Animated ones
// read the frame's progress so every frame of a numbered animation is a step of real motion;
// colours come from the manifest so one generator serves many uses.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

// Fast at first, then settling: 0 gives 0, 0.5 gives 0.75 and 1 gives 1. Past 1 it turns back down
// (1.3 gives 0.91), so callers that speed up their time clamp it to 1 first.
double Ease(double t) {
  return 1 - (1 - t) * (1 - t);
}

// The reward burst (a chest opening, a level, witch or upgrade won): turning rays, a white-hot
// flash, a bloom of coloured puffs, an expanding ring and sparks with short trails, all fading.
void Burst(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double cx = w / 2, cy = h / 2, R = std::fmin(w, h) / 2;
  const Rgba col = ParamColor(item, "color", palette::kGold);
  const Rgba hot = ParamColor(item, "color2", palette::kWhite);
  // `fade` falls evenly while `e` spreads the shapes quickly at first, so the burst does most of
  // its growing while it is still bright.
  const double fade = 1 - t, e = Ease(t);
  for (int i = 0; i < 12; ++i) {
    // Twelve thin triangles 30 degrees apart, with bases at 0.15 R and tips moving from 0.5 R to
    // 0.95 R. The whole fan turns by 0.6 radians over the animation.
    double a = i * M_PI / 6 + t * 0.6;
    double r0 = R * 0.15, r1 = R * (0.5 + 0.45 * e);
    cairo_move_to(c.cr(), cx + r0 * std::cos(a - 0.08), cy + r0 * std::sin(a - 0.08));
    cairo_line_to(c.cr(), cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    cairo_line_to(c.cr(), cx + r0 * std::cos(a + 0.08), cy + r0 * std::sin(a + 0.08));
    c.Source(col.With(0.7 * fade));
    cairo_fill(c.cr());
  }
  c.Glow(cx, cy, R * (0.35 + 0.55 * e), hot.With(0.85 * fade));
  // Puffs blooming outward from the centre, each with a hot heart.
  for (int i = 0; i < 8; ++i) {
    // The puffs move from 0.12 R to 0.54 R while shrinking from 0.2 R to 0.07 R, so they stay
    // inside the frame. Their squared fade makes them vanish sooner than the rays: halfway
    // through, 0.7 has dropped to 0.175.
    const double a = i * M_PI / 4 + 0.3, d = R * (0.12 + 0.42 * e);
    const double r = R * 0.2 * (1 - 0.65 * t);
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.Source(col.With(0.7 * fade * fade));
    cairo_fill(c.cr());
    c.Glow(x, y, r * 0.8, hot.With(0.8 * fade * fade));
  }
  // The flash itself: brightest in the first frames.
  c.Glow(cx, cy, R * (0.3 + 0.2 * e), palette::kWhite.With(std::pow(fade, 3)));
  // The ring grows from 0.25 R to 0.95 R and thins from 5.5 to 1.5 pixels, so it ends just inside
  // the frame.
  cairo_arc(c.cr(), cx, cy, R * (0.25 + 0.7 * e), 0, 2 * M_PI);
  c.Stroke(col.Lighter(0.3).With(fade), 1.5 + 4 * fade);
  // Leaves the last six characters, such as "01.png", out of the seed. Frames whose names differ
  // only there get the same sparks, so each spark travels along one line instead of jumping about.
  Random rnd(item.atlas + item.name.substr(0, item.name.size() - 6));
  for (int i = 0; i < 14; ++i) {
    // Each spark takes exactly three random numbers whatever the progress. A draw that depended on
    // `t` would shift all later sparks between frames.
    double a = rnd.Range(0, 2 * M_PI), sp = rnd.Range(0.5, 1.0);
    double r = R * 0.95 * sp * e;
    double s = (3 + 4 * rnd.Next()) * (1 - t * 0.7);
    const Rgba sc = (i % 2 ? hot : col.Lighter(0.3)).With(fade);
    cairo_move_to(c.cr(), cx + r * 0.75 * std::cos(a), cy + r * 0.75 * std::sin(a));
    cairo_line_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
    // `With` replaces the alpha and does not multiply it, so `fade` has to be given again here.
    // The trail covers the last quarter of the way from the centre to the spark.
    c.Stroke(sc.With(0.6 * fade), s * 0.5);
    c.Star(4, cx + r * std::cos(a), cy + r * std::sin(a), s * 1.8, s * 0.5, a);
    c.Source(sc);
    cairo_fill(c.cr());
  }
}

// Sparkle: twinkling four-point stars popping in a cloud.
void Sparkle(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kGoldLight);
  // The seed leaves the frame name out, so frames of one atlas and colour place their stars alike
  // and only `t` moves them.
  Random rnd(item.atlas + item.Param("color"));
  const double R = std::fmin(w, h) / 2;
  for (int i = 0; i < 9; ++i) {
    double a = rnd.Range(0, 2 * M_PI), d = rnd.Range(0.1, 0.8) * R;
    double phase = rnd.Next();
    // Each star runs the same rise and fall at its own offset. With t = 0.8 and phase 0.5 the sum
    // wraps to 0.3 and life is about 0.81; the wrap itself falls where life is 0, so no jump
    // shows.
    double life = std::sin(M_PI * std::fmod(t + phase, 1.0));
    double s = R * 0.22 * life * rnd.Range(0.6, 1.1);
    // The last term lifts the whole cloud by a fifth of R over the animation.
    double x = w / 2 + d * std::cos(a), y = h / 2 + d * std::sin(a) - t * R * 0.2;
    c.Glow(x, y, s * 1.6, col.With(0.5 * life));
    c.Star(4, x, y, s, s * 0.22, 0);
    c.Source(palette::kWhite.Mix(col, 0.3).With(life));
    cairo_fill(c.cr());
  }
}

// Slash: a steel crescent sweeping across, a mirror-bright edge over a blued body with a dark
// back line so it reads on light and dark alike, speed lines behind it and a glint at its tip.
void Slash(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#bcd8f5"));
  const double R = std::fmin(w, h) * 0.4;
  // The leading tip swings from -1.9 to 1.1 radians and arrives at about t = 0.77, when the clamp
  // takes hold.
  const double lead = -1.9 + 3.0 * Ease(std::fmin(1.0, t * 1.3));
  // The blade lengthens from 0.7 to 2.0 radians and is full by about t = 0.45, before the swing
  // ends.
  const double span = 0.7 + 1.3 * Ease(std::fmin(1.0, t * 2.2));
  // Full strength up to 0.6, then an even fall to 0: t = 0.8 gives 0.5.
  const double fade = t < 0.6 ? 1 : (1 - t) / 0.4;
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, -0.6);
  // The crescent as a band between the outer arc and an inner edge that thins to points.
  auto crescent = [&](double thick, double inset) {
    // Walks the outer arc from tail to tip and then the inner edge back again, so the points form
    // one closed band. Both passes must use the same angles for the ends to meet.
    const int steps = 24;
    for (int k = 0; k <= steps; ++k) {
      const double u = static_cast<double>(k) / steps, a = lead - span + span * u;
      const double r = R - inset;
      k == 0 ? cairo_move_to(cr, r * std::cos(a), r * std::sin(a))
             : cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    for (int k = steps; k >= 0; --k) {
      const double u = static_cast<double>(k) / steps, a = lead - span + span * u;
      // The sine is 0 at both ends, which gives the points. Raising `u` to 0.6 moves the thickest
      // part towards the tail, to about u = 0.31, and the outer power of 0.8 keeps the middle
      // full.
      const double r = R - inset - thick * std::pow(std::sin(M_PI * std::pow(u, 0.6)), 0.8);
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
  };
  for (int i = 0; i < 3; ++i) {
    const double r = R * (0.97 - 0.12 * i);
    // The lines start behind the tail and run into the blade's last quarter. They are drawn first,
    // so the steel covers where they end.
    cairo_arc(cr, 0, 0, r, lead - span * (1.35 + 0.1 * i), lead - span * 0.75);
    c.Stroke(col.With(0.5 * fade), 1.6);
  }
  cairo_arc(cr, 0, 0, R * 0.9, lead - span * 0.8, lead);
  // A stroke this wide around 0.9 R covers 0.75 R to 1.05 R, a faint sheen under the blade.
  c.Stroke(col.With(0.25 * fade), R * 0.3);
  crescent(R * 0.3, 0);
  // The gradient starts at 0.7 R because the blade is at most 0.3 R thick: dark at the inner edge,
  // the given colour at 0.88 R, white at the rim.
  cairo_pattern_t* steel = cairo_pattern_create_radial(0, 0, R * 0.7, 0, 0, R);
  cairo_pattern_add_color_stop_rgba(steel, 0, 0.3, 0.4, 0.55, 0.9 * fade);
  cairo_pattern_add_color_stop_rgba(steel, 0.6, col.r, col.g, col.b, 0.95 * fade);
  cairo_pattern_add_color_stop_rgba(steel, 1, 1, 1, 1, fade);
  cairo_set_source(cr, steel);
  // The path is kept because the dark outline below strokes the same crescent.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(steel);
  c.Stroke(Rgba::Parse("#22304a").With(0.8 * fade), 1.2);
  // The negative inset pushes this thin highlight out to 1.01 R, so it overlaps the outer rim.
  crescent(R * 0.08, -R * 0.01);
  c.Source(palette::kWhite.With(fade));
  cairo_fill(cr);
  // Peaks at about t = 0.31 and is gone by 0.625, roughly when the blade starts to fade.
  const double glint = std::sin(M_PI * std::fmin(1.0, t * 1.6));
  const double gx = R * std::cos(lead), gy = R * std::sin(lead);
  c.Glow(gx, gy, R * 0.3 * glint, palette::kWhite.With(0.8 * glint));
  c.Star(4, gx, gy, R * 0.28 * glint, R * 0.04, 0.4);
  c.Source(palette::kWhite.With(glint));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A wide half-transparent stroke with a thin, lighter one just inside its middle gives the ring a
// raised look. Both axes use the width, so the frame is expected to be square.
void RingPic(Canvas& c, const Item& item) {
  const double w = c.width(), R = w / 2 - 4;
  const Rgba col = ParamColor(item, "color", palette::kGold);
  cairo_arc(c.cr(), w / 2, w / 2, R, 0, 2 * M_PI);
  c.Stroke(col.With(0.5), R * 0.14);
  cairo_arc(c.cr(), w / 2, w / 2, R * 0.93, 0, 2 * M_PI);
  c.Stroke(col.Lighter(0.5), R * 0.05);
}

void RingGlowPic(Canvas& c, const Item& item) {
  const double w = c.width();
  const Rgba col = ParamColor(item, "color", palette::kGoldLight);
  cairo_arc(c.cr(), w / 2, w / 2, w / 2, 0, 2 * M_PI);
  // Inside the first stop at 0.55 the gradient stays transparent, which leaves the centre open.
  // The glow peaks at 0.8 of the radius and is back to 0 at the edge, so no hard rim appears.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, w / 2, 0, w / 2, w / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(p, 0.55, col.r, col.g, col.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.8, col.r, col.g, col.b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1.0, col.r, col.g, col.b, 0);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

// A ring of runes: two circles with marks between, for magic circles.
void RuneRing(Canvas& c, const Item& item) {
  const double w = c.width(), cx = w / 2, R = w / 2 - 3;
  const Rgba col = ParamColor(item, "color", palette::kGold);
  cairo_arc(c.cr(), cx, cx, R, 0, 2 * M_PI);
  // The floors on the line widths keep the circles visible in small frames: R = 30 would give 1.2
  // pixels here and gets 2.
  c.Stroke(col, std::fmax(2, R * 0.04));
  cairo_arc(c.cr(), cx, cx, R * 0.8, 0, 2 * M_PI);
  c.Stroke(col.With(0.8), std::fmax(1.5, R * 0.03));
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    // The marks sit at 0.9 R, midway between the circles at R and 0.8 R. Three-pointed and
    // four-pointed ones alternate, each turned by its own angle.
    double x = cx + R * 0.9 * std::cos(a), y = cx + R * 0.9 * std::sin(a);
    c.Star(i % 2 ? 4 : 3, x, y, R * 0.06, R * 0.025, a);
    c.Source(col.Lighter(0.3));
    cairo_fill(c.cr());
  }
  c.Star(6, cx, cx, R * 0.75, R * 0.4, 0);
  c.Stroke(col.With(0.45), std::fmax(1, R * 0.02));
}

// The ring glow of a full skill plate: a pulsing gold halo.
void RingGlow(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  // Swings between 0.2 and 1. A whole sine period fits into the progress, so t = 0 and t = 1 both
  // give 0.6 and the pulse can repeat without a step.
  const double pulse = 0.6 + 0.4 * std::sin(t * 2 * M_PI);
  cairo_arc(c.cr(), w / 2, w / 2, w / 2, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, w / 2, 0, w / 2, w / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.4, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.72, 1, 0.9, 0.5, 0.85 * pulse);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 0.7, 0.2, 0);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

// The flash of a section filling: white so the game can colour it; phase 1 grows, 2 fades.
void RingFlash(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const bool grow = item.Number("phase") < 2;
  // The phases meet: the first ends with radius 0.9 of the half width and alpha 1, and the second
  // starts from the same values before fading to 0.
  const double r = w / 2 * (grow ? 0.5 + 0.4 * t : 0.9 + 0.1 * t);
  const double a = grow ? 0.5 + 0.5 * t : 1 - t;
  cairo_arc(c.cr(), w / 2, w / 2, r, 0, 2 * M_PI);
  c.Stroke({1, 1, 1, a}, 6 * (grow ? 1 : 1 - 0.7 * t));
  for (int i = 0; i < 8; ++i) {
    double ang = i * M_PI / 4 + t * (grow ? 0.5 : 1.5);
    // Star tips shrink with the alpha from 9 pixels to 2, the inner radius, so they dwindle to
    // dots as they disappear.
    c.Star(4, w / 2 + r * std::cos(ang), w / 2 + r * std::sin(ang), 7 * a + 2, 2, ang);
    c.Source({1, 1, 1, a});
    cairo_fill(c.cr());
  }
}

// A small orb with a turning highlight.
void Orb(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const double r = w / 2 - 4;
  c.Glow(w / 2, w / 2, w / 2, palette::kTeal.With(0.6));
  cairo_arc(c.cr(), w / 2, w / 2, r * 0.6, 0, 2 * M_PI);
  c.FillRadial(palette::kWhite, palette::kTeal, w / 2, w / 2, r * 0.6);
  double a = t * 2 * M_PI;
  // The highlight circles at 0.3 r with radius 0.18 r, so it reaches 0.48 r and stays within the
  // core of 0.6 r. It makes one full turn over the animation.
  cairo_arc(c.cr(), w / 2 + r * 0.3 * std::cos(a), w / 2 + r * 0.3 * std::sin(a), r * 0.18, 0,
            2 * M_PI);
  c.Source({1, 1, 1, 0.9});
  cairo_fill(c.cr());
}

// A small white glow laid over a wide coloured one, so the middle looks hot while the manifest's
// colour shows around it.
void Dot(Canvas& c, const Item& item) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, ParamColor(item, "color", palette::kGoldLight));
  c.Glow(w / 2, w / 2, w / 5, palette::kWhite);
}

void SoftSpark(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, palette::kWhite);
}

void Spark(Canvas& c, const Item& item) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, palette::kGoldLight.With(0.5));
  c.Star(4, w / 2, w / 2, w / 2 - 2, w / 8, 0);
  // The star path is built once above and either stroked or filled. The comma in the `else` keeps
  // colour and fill in one statement; split without braces, the fill would run for the hollow star
  // too.
  if (item.Number("hollow") > 0)
    c.Stroke(palette::kWhite, 2);
  else
    c.Source(palette::kWhite), cairo_fill(c.cr());
}

void Star4(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, palette::kGoldLight.With(0.7));
  c.Star(4, w / 2, w / 2, w / 2 - 1, w / 9, 0);
  c.Source(palette::kWhite);
  cairo_fill(c.cr());
}

void Star5(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // The centre sits one pixel low because a five-pointed star reaches its full radius upwards but
  // only about 0.81 of it downwards. In a 20-pixel frame it spans roughly 2 to 18.3.
  c.Star(5, w / 2, h / 2 + 1, w / 2 - 1, w / 4.4, 0);
  // Keeps the path so that the brown outline can follow the same star.
  c.FillVertical(palette::kGoldLight, palette::kGold, 0, h, true);
  c.Stroke(Rgba::Parse("#a0600a"), 1.5);
}

void Twinkle(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  // Grows and shrinks once. At t = 0 the size is 0 and Glow returns without drawing. The star
  // makes a quarter turn, which brings its four points back to where they began.
  const double s = std::sin(M_PI * t);
  c.Glow(w / 2, w / 2, w / 2 * s, palette::kGoldLight.With(0.7));
  c.Star(4, w / 2, w / 2, (w / 2 - 2) * s, w / 10 * s, t * M_PI / 2);
  c.Source(palette::kWhite);
  cairo_fill(c.cr());
}

// Swirl: bright arcs turning around the centre (dodge, sacrifice route).
void Swirl(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kLavender);
  const double R = w / 2 - 4;
  // The offsets keep the first and last frames faintly visible: about 0.31 at t = 0 and 0.16 at t
  // = 1, with the peak near the middle.
  const double fade = std::sin(M_PI * (0.1 + 0.85 * t));
  for (int i = 0; i < 3; ++i) {
    double a = t * 4 + i * 2 * M_PI / 3;
    double r = R * (0.35 + 0.55 * t);
    // Three arcs of 1.6 radians start 120 degrees apart, leaving gaps of about 28 degrees, and
    // widen from 0.35 R to 0.9 R. The white arcs follow at 0.7 of that radius.
    cairo_arc(c.cr(), w / 2, w / 2, r, a, a + 1.6);
    c.Stroke(col.With(fade), 5 - 2 * t);
    cairo_arc(c.cr(), w / 2, w / 2, r * 0.7, a + 1, a + 2);
    c.Stroke(palette::kWhite.With(fade * 0.8), 2);
  }
}

// Healing splash: green-pink hearts and sparkles rising out of a burst.
void HealBurst(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const double fade = 1 - t;
  c.Glow(w / 2, w / 2, w * 0.45 * Ease(t), Rgba::Parse("#ff8fb8").With(0.8 * fade));
  // A fixed seed gives the hearts the same columns and speeds in each frame, so they rise
  // smoothly.
  Random rnd(std::string("heal"));
  for (int i = 0; i < 6; ++i) {
    // All hearts start at 0.75 of the width and end between 0.42 and 0.2, depending on the random
    // factor.
    double x = w * rnd.Range(0.2, 0.8), y = w * (0.75 - 0.55 * Ease(t) * rnd.Range(0.6, 1.0));
    double s = w * 0.09 * (1 - 0.5 * t);
    // One curve runs from the bottom tip up the left side to the notch, and its mirror image comes
    // back down the right.
    cairo_move_to(c.cr(), x, y + s);
    cairo_curve_to(c.cr(), x - s * 2, y - s * 0.5, x - s * 0.6, y - s * 1.8, x, y - s * 0.6);
    cairo_curve_to(c.cr(), x + s * 0.6, y - s * 1.8, x + s * 2, y - s * 0.5, x, y + s);
    c.Source(Rgba::Parse(i % 2 ? "#ff5c8a" : "#7dff9a").With(fade));
    cairo_fill(c.cr());
  }
}

// Implode: sparks rushing inwards to a glowing core.
void Implode(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kGold);
  c.Glow(w / 2, w / 2, w * 0.25 * (0.4 + t), col.Lighter(0.4).With(0.9));
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    // The inner ends of the streaks rush from 0.54 w to 0.06 w, while the core glow grows from 0.1
    // w to 0.35 w to meet them.
    double r = w * 0.48 * (1 - Ease(t)) + w * 0.06;
    cairo_move_to(c.cr(), w / 2 + r * std::cos(a), w / 2 + r * std::sin(a));
    cairo_line_to(c.cr(), w / 2 + (r + w * 0.1) * std::cos(a), w / 2 + (r + w * 0.1) * std::sin(a));
    c.Stroke(col.With(0.9), 3);
  }
}

// Golden wings opening and closing once.
void Wings(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double open = std::sin(M_PI * t);
  for (int side = -1; side <= 1; side += 2) {
    for (int f = 0; f < 5; ++f) {
      cairo_save(c.cr());
      cairo_translate(c.cr(), w / 2 + side * 10, h * 0.55);
      // Mirrors the left wing so that both sides share the feather code. The scale must come
      // before the rotation, or the left feathers would swing down instead of up.
      cairo_scale(c.cr(), side, 1);
      // Later feathers open further: fully open, the first stands at -0.45 radians and the fifth
      // at -1.33. Negative angles point up for the unmirrored side.
      cairo_rotate(c.cr(), -0.2 - open * (0.25 + f * 0.22));
      c.RoundRect(0, -8, w * (0.42 - f * 0.05), 16, 8);
      c.Source(palette::kGoldLight.Mix(palette::kWhite, f * 0.15).With(0.35 + 0.6 * open));
      cairo_fill(c.cr());
      cairo_restore(c.cr());
    }
  }
}

// A beam of blessing light falling with motes.
void Beam(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kGoldLight);
  const double a = std::sin(M_PI * t);
  cairo_rectangle(c.cr(), w * 0.25, 0, w * 0.5, h);
  // The light is strongest in the middle and transparent at both sides, which hides the edges of
  // the rectangle.
  cairo_pattern_t* p = cairo_pattern_create_linear(w * 0.25, 0, w * 0.75, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.8 * a);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  for (int i = 0; i < 6; ++i) {
    // Motes leaving the bottom come back in at the top, a sixth of the height apart. With h = 120,
    // t = 0.5 and i = 4, 80 + 60 wraps to 20.
    double y = std::fmod(i * h / 6 + t * h, h);
    c.Star(4, w * (0.35 + 0.05 * (i % 3) * 2), y, 5, 1.5, 0);
    c.Source(palette::kWhite.With(a));
    cairo_fill(c.cr());
  }
}

// Power pin: a pink heart badge popping with a ring.
void PinBurst(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  // The heart swells from 0.6 to 1.2 of its base size at t = 1/3 and is back at 0.6 by t = 2/3,
  // where the clamp holds it.
  const double s = w * 0.18 * (0.6 + 0.6 * std::sin(M_PI * std::fmin(1.0, t * 1.5)));
  const double x = w / 2, y = w / 2;
  cairo_move_to(c.cr(), x, y + s);
  cairo_curve_to(c.cr(), x - s * 2, y - s * 0.5, x - s * 0.6, y - s * 1.8, x, y - s * 0.6);
  cairo_curve_to(c.cr(), x + s * 0.6, y - s * 1.8, x + s * 2, y - s * 0.5, x, y + s);
  c.Source(Rgba::Parse("#ff5ca8").With(1 - t * 0.6));
  cairo_fill(c.cr());
  cairo_arc(c.cr(), x, y, w * 0.45 * Ease(t), 0, 2 * M_PI);
  c.Stroke(Rgba::Parse("#ffc0e0").With(1 - t), 4);
}

// A sweep of light along the HP bar.
void HpSweep(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  // The band reaches 0.2 w to each side of x, which runs from -0.2 w to 1.2 w. It therefore enters
  // from just outside the left edge and leaves fully on the right.
  const double x = -w * 0.2 + t * w * 1.4;
  cairo_rectangle(c.cr(), 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - w * 0.2, 0, x + w * 0.2, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 1, 0.6, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.8, 1, 0.8, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 1, 0.6, 0);
  cairo_set_source(c.cr(), p);
  c.RoundRect(2, 4, w - 4, h - 8, h / 2 - 4);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  for (int i = 0; i < 4; ++i) {
    // The plus signs travel with the band at offsets of -27, -9, 9 and 27 pixels, at staggered
    // heights.
    double sx = x + (i - 1.5) * 18, sy = h * (0.3 + 0.15 * (i % 3));
    c.Text("+", Font::kNumber, h * 0.5, sx, sy, Rgba::Parse("#d8ffd8"), palette::kInk, 0);
  }
}

void RingBurst(Canvas& c, const Item& item) {
  const double w = c.width(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", palette::kTeal);
  for (int i = 0; i < 3; ++i) {
    // Each ring starts 0.15 after the one before and is skipped until then: at t = 0.2 the first
    // two have times 0.2 and 0.05, and the third has not begun.
    double tt = std::fmax(0.0, t - i * 0.15);
    if (tt <= 0) continue;
    // The clamp matters because Ease falls again past 1, which would make a finished ring shrink.
    cairo_arc(c.cr(), w / 2, w / 2, w * 0.45 * Ease(std::fmin(1.0, tt * 1.3)), 0, 2 * M_PI);
    c.Stroke(col.With(1 - tt), 5 - i);
  }
}

// Dust puffs rolling out at the bottom (a level button landing).
void Dust(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      // Puffs further out roll faster: by the end the three have moved 0.15, 0.27 and 0.39 of the
      // width, plus 10 pixels. They swell as they thin out to nothing.
      double x = w / 2 + side * (10 + Ease(t) * w * (0.15 + 0.12 * i));
      double y = h * 0.7 - i * 6 * t;
      c.Glow(x, y, h * 0.25 * (0.5 + t) * (1 - 0.2 * i), palette::kCream.With(0.7 * (1 - t)));
    }
  }
}

// Arrows climbing, for the skill-up hint.
// The map plays this over the "Up!" button, whose word fills the middle of the frame: the
// chevrons rise at both ends of the button, clear of the word.
void ArrowsUp(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  for (int i = 0; i < 2; ++i) {
    // The two chevrons run half a cycle apart. Each climbs from 0.85 to 0.1 of the height, and its
    // alpha is 0 at both ends, which hides the jump back down.
    double p = std::fmod(t + i * 0.5, 1.0);
    double y = h * (0.85 - 0.75 * p);
    double a = std::sin(M_PI * p);
    for (double x : {w * 0.11, w * 0.89}) {
      for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(c.cr(), x - 6, y + 5);
        cairo_line_to(c.cr(), x, y - 3);
        cairo_line_to(c.cr(), x + 6, y + 5);
        // The first pass lays down a wider dark line and the second a green one over it, leaving a
        // 1.5-pixel rim on each side. The order must stay, or the dark line would cover the green.
        c.Stroke(pass ? Rgba::Parse("#7dff9a").With(a) : palette::kInk.With(0.8 * a),
                 pass ? 3.5 : 6.5);
      }
    }
  }
}

// Draws the same picture as SoftSpark, as kWhite is also {1, 1, 1, 1}.
void WhiteFlash(Canvas& c, const Item&) {
  const double w = c.width();
  c.Glow(w / 2, w / 2, w / 2, {1, 1, 1, 1});
}

// A drop of energy, with a glow when it is the big one of the difficulty picker.
void Drop(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool big = item.Number("big") > 0;
  if (big) c.Glow(w / 2, h / 2, w / 2, Rgba::Parse("#5aff8a").With(0.55));
  // The size is limited by height or by 1.2 times the width: a 40 by 60 frame allows 48. The big
  // drop takes only 0.6 of that, which leaves its glow visible around it.
  DrawEnergy(c, w / 2, h / 2, std::fmin(h, w * 1.2) * (big ? 0.6 : 0.9));
}

// Rays of light fanning out above (the results board's banner glow).
void Rays(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const Rgba col = ParamColor(item, "color", palette::kGoldLight);
  const double dim = item.Number("dim") > 0 ? 0.5 : 1.0;
  for (int i = 0; i < 11; ++i) {
    // Eleven equal slots cover the half circle from pi to 2 pi, which is upwards because y grows
    // down. The added half centres a ray in each slot, so none lies flat along the bottom edge.
    double a = M_PI + (i + 0.5) * M_PI / 11;
    cairo_move_to(c.cr(), w / 2, h);
    cairo_line_to(c.cr(), w / 2 + w * std::cos(a - 0.06), h + h * 1.9 * std::sin(a - 0.06));
    cairo_line_to(c.cr(), w / 2 + w * std::cos(a + 0.06), h + h * 1.9 * std::sin(a + 0.06));
    cairo_close_path(c.cr());
    // Fades to nothing at distance h from the bottom centre, so the far ends of the longer
    // triangles do not show.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h, 0, w / 2, h, h);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0.8 * dim);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
  }
}

// Galaxy: a spiral of stars behind the chest.
void Galaxy(Canvas& c, const Item& item) {
  const double w = c.width(), cx = w / 2;
  c.Glow(cx, cx, cx, Rgba::Parse("#8d6be0").With(0.7));
  Random rnd(item.name);
  for (int i = 0; i < 220; ++i) {
    double arm = i % 3, d = rnd.Next();
    // The term `d * 5` turns stars further the further out they lie, which bends the three
    // straight arms into a spiral. The random part blurs each arm by up to 0.25 radians.
    double a = arm * 2 * M_PI / 3 + d * 5 + rnd.Range(-0.25, 0.25);
    double r = d * cx * 0.95;
    // Outer stars are smaller. As `d` stays below 1, the factor stays above 0.2 and the radius
    // remains positive.
    double s = rnd.Range(0.6, 2.4) * (1.2 - d);
    cairo_arc(c.cr(), cx + r * std::cos(a), cx + r * std::sin(a), s, 0, 2 * M_PI);
    c.Source((i % 4 ? palette::kWhite : palette::kGoldLight).With(rnd.Range(0.5, 1)));
    cairo_fill(c.cr());
  }
  // Drawn last so that the bright core lies over the stars crowded at the centre.
  c.Glow(cx, cx, cx * 0.3, palette::kGoldLight.With(0.9));
}

}  // namespace

// The keys are the recipe names that manifest items refer to, so renaming one here means changing
// the manifest too. Assigning through `[]` replaces a recipe already registered under the same
// name.
void AddEffectRecipes(RecipeTable* t) {
  (*t)["burst"] = Burst;
  (*t)["sparkle"] = Sparkle;
  (*t)["slash"] = Slash;
  (*t)["ringpic"] = RingPic;
  (*t)["ringglowpic"] = RingGlowPic;
  (*t)["runering"] = RuneRing;
  (*t)["ringglow"] = RingGlow;
  (*t)["ringflash"] = RingFlash;
  (*t)["orb"] = Orb;
  (*t)["dot"] = Dot;
  (*t)["softspark"] = SoftSpark;
  (*t)["spark"] = Spark;
  (*t)["star4"] = Star4;
  (*t)["star5"] = Star5;
  (*t)["twinkle"] = Twinkle;
  (*t)["swirl"] = Swirl;
  (*t)["healburst"] = HealBurst;
  (*t)["implode"] = Implode;
  (*t)["wings"] = Wings;
  (*t)["beam"] = Beam;
  (*t)["pinburst"] = PinBurst;
  (*t)["hpsweep"] = HpSweep;
  (*t)["ringburst"] = RingBurst;
  (*t)["dust"] = Dust;
  (*t)["arrowsup"] = ArrowsUp;
  (*t)["whiteflash"] = WhiteFlash;
  (*t)["drop"] = Drop;
  (*t)["rays"] = Rays;
  (*t)["galaxy"] = Galaxy;
}

}  // namespace assetgen
