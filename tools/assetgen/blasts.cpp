// Attack effects, each drawn for its own event: licking flames and a wall of fire with embers,
// branching lightning, the spark shower of a knife's hit, explosions with a shock wave, the
// star of a critical hit and a poison cloud. Every frame of an animation is a step of motion;
// the looping ones (flames) come back to their first frame.
#include <cmath>
#include <vector>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

double Ease(double t) {
  return 1 - (1 - t) * (1 - t);
}

// A tongue of fire standing on (cx, base): its sides wave upwards and its tip flickers, all
// from whole cycles of the loop's time `t` so the last frame leads into the first.
void Tongue(Canvas& c, double cx, double base, double fw, double fh, double t, double seed) {
  const int steps = 10;
  const double loop = 2 * M_PI * t;
  const double height = fh * (0.85 + 0.15 * std::sin(2 * loop + seed * 1.7));
  auto sway = [&](double u) {
    return fw * (0.28 * std::sin(loop + seed + u * 3.2) + 0.12 * std::sin(3 * loop + seed * 2.3 + u * 6)) * u;
  };
  cairo_move_to(c.cr(), cx - fw / 2, base);
  for (int k = 1; k <= steps; ++k) {
    const double u = static_cast<double>(k) / steps;
    const double half = fw / 2 * std::pow(1 - u, 0.8) * (1 + 0.25 * std::sin(u * M_PI));
    cairo_line_to(c.cr(), cx + sway(u) - half, base - height * u);
  }
  for (int k = steps - 1; k >= 0; --k) {
    const double u = static_cast<double>(k) / steps;
    const double half = fw / 2 * std::pow(1 - u, 0.8) * (1 + 0.25 * std::sin(u * M_PI));
    cairo_line_to(c.cr(), cx + sway(u) + half, base - height * u);
  }
  cairo_close_path(c.cr());
}

// Three layers of a flame: the coloured body, a lighter middle and a white-hot core.
void FireColumn(Canvas& c, double cx, double base, double fw, double fh, double t, double seed,
                const Rgba& col, const Rgba& hot) {
  Tongue(c, cx, base, fw, fh, t, seed);
  c.FillVertical(col.Darker(0.1).With(0.35), col, base - fh, base - fh * 0.3);
  Tongue(c, cx, base, fw * 0.68, fh * 0.72, t, seed + 0.8);
  c.FillVertical(col.Mix(hot, 0.5).With(0.2), col.Mix(hot, 0.6), base - fh * 0.72, base);
  Tongue(c, cx, base, fw * 0.36, fh * 0.42, t, seed + 1.6);
  c.FillVertical(hot.With(0.6), palette::kWhite.Mix(hot, 0.3), base - fh * 0.42, base);
}

// Embers rising and fading; each loops once over the animation.
void Embers(Canvas& c, double x0, double x1, double base, double rise, int count, double t,
            const Rgba& hot, Random& rnd) {
  for (int i = 0; i < count; ++i) {
    const double phase = std::fmod(t + rnd.Next(), 1.0);
    const double x = rnd.Range(x0, x1) + std::sin(2 * M_PI * (phase + i * 0.37)) * 4;
    const double y = base - rise * phase;
    const double r = 1.2 + 1.6 * rnd.Next();
    const double life = std::sin(M_PI * phase);
    c.Glow(x, y, r * 3, hot.With(0.5 * life));
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.Source(palette::kWhite.Mix(hot, 0.4).With(life));
    cairo_fill(c.cr());
  }
}

// A small flame (on a prop, an arrow's tail, a charging hand), colours from the manifest.
void Flame(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#ff7a2a"));
  const Rgba hot = ParamColor(item, "color2", Rgba::Parse("#ffe27a"));
  c.Glow(w / 2, h * 0.7, w * 0.45, col.With(0.45));
  FireColumn(c, w * 0.36, h * 0.94, w * 0.34, h * 0.5, t, 2.0, col, hot);
  FireColumn(c, w * 0.64, h * 0.94, w * 0.34, h * 0.55, t, 4.1, col, hot);
  FireColumn(c, w / 2, h * 0.94, w * 0.52, h * 0.84, t, 0.0, col, hot);
  Random rnd(item.atlas + item.Param("color"));
  Embers(c, w * 0.3, w * 0.7, h * 0.6, h * 0.55, 4, t, hot, rnd);
}

// The wall of flame along the bottom of a board: tall tongues of different sizes licking up
// at their own pace over a glowing bed, with embers flying.
void FlameWall(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const Rgba col = Rgba::Parse("#ff5a1f"), hot = Rgba::Parse("#ffe27a");
  cairo_rectangle(c.cr(), 0, h * 0.45, w, h * 0.55);
  c.FillVertical(col.With(0), col.With(0.55), h * 0.45, h);
  Random rnd(std::string("flamewall"));
  struct Lick {
    double x, width, height, seed;
  };
  std::vector<Lick> licks;
  for (int i = 0; i < 22; ++i)
    licks.push_back({(i + rnd.Range(0.1, 0.9)) * w / 22, w / rnd.Range(7, 12), h * rnd.Range(0.7, 1.0),
                     rnd.Range(0, 6.3)});
  // The back row darker and taller, the front row brighter.
  for (int row = 0; row < 2; ++row)
    for (size_t i = row; i < licks.size(); i += 2) {
      const Lick& l = licks[i];
      const double pulse = 0.8 + 0.2 * std::sin(2 * M_PI * t * (1 + i % 3) + l.seed);
      FireColumn(c, l.x, h + 2, l.width, l.height * pulse * (row ? 0.85 : 1), t, l.seed,
                 row ? col : col.Darker(0.2), hot);
    }
  cairo_rectangle(c.cr(), 0, h * 0.82, w, h * 0.18);
  c.FillVertical(hot.With(0), palette::kWhite.Mix(hot, 0.4).With(0.85), h * 0.82, h);
  Embers(c, 0, w, h * 0.7, h * 0.65, 26, t, hot, rnd);
}

// A bolt from top to bottom by midpoint displacement, with forks.
void BoltPath(std::vector<std::pair<double, double>>* pts, double x0, double y0, double x1,
              double y1, double spread, int depth, Random& rnd) {
  if (depth == 0) {
    pts->push_back({x1, y1});
    return;
  }
  const double mx = (x0 + x1) / 2 + rnd.Range(-spread, spread), my = (y0 + y1) / 2;
  BoltPath(pts, x0, y0, mx, my, spread * 0.55, depth - 1, rnd);
  BoltPath(pts, mx, my, x1, y1, spread * 0.55, depth - 1, rnd);
}

void StrokeBolt(Canvas& c, const std::vector<std::pair<double, double>>& pts, const Rgba& col,
                double scale, double alpha) {
  for (int layer = 0; layer < 3; ++layer) {
    cairo_move_to(c.cr(), pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c.cr(), pts[i].first, pts[i].second);
    const double width[3] = {9, 4, 1.8};
    const Rgba shade[3] = {col.With(0.3 * alpha), col.Lighter(0.4).With(0.85 * alpha),
                           palette::kWhite.With(alpha)};
    c.Stroke(shade[layer], width[layer] * scale);
  }
}

// Lightning: a new branching bolt each frame with a white core, a flash at the strike and a
// flicker in its brightness.
void Lightning(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const Rgba col = ParamColor(item, "color", palette::kGoldLight);
  static const double kFlicker[] = {1.0, 0.55, 1.0, 0.8, 0.45, 0.2};
  const double alpha = kFlicker[item.frame % 6];
  Random rnd(item.name);
  c.GlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, col.With(0.25 * alpha));
  c.Glow(w / 2, h * 0.95, w * 0.45, palette::kWhite.Mix(col, 0.3).With(0.8 * alpha));
  std::vector<std::pair<double, double>> main = {{w / 2 + rnd.Range(-w * 0.1, w * 0.1), 0}};
  BoltPath(&main, main[0].first, 0, w / 2 + rnd.Range(-w * 0.1, w * 0.1), h * 0.95, w * 0.3, 5,
           rnd);
  for (int f = 0; f < 3; ++f) {
    const size_t from = main.size() * (2 + f * 3) / 12;
    const double dir = f % 2 ? 1 : -1;
    std::vector<std::pair<double, double>> fork = {main[from]};
    BoltPath(&fork, main[from].first, main[from].second,
             main[from].first + dir * rnd.Range(w * 0.2, w * 0.4),
             main[from].second + rnd.Range(h * 0.15, h * 0.3), w * 0.12, 3, rnd);
    StrokeBolt(c, fork, col, 0.55, alpha * 0.8);
  }
  StrokeBolt(c, main, col, 1.0, alpha);
}

// A knife's hit: a sharp white star flash and a shower of hot metal sparks falling away.
void Impact(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double cx = w / 2, cy = h / 2, R = std::fmin(w, h) / 2;
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#ffb347"));
  const double flash = std::pow(std::fmax(0.0, 1 - t * 3), 2);
  if (flash > 0) {
    c.Glow(cx, cy, R * 0.7, palette::kWhite.With(0.9 * flash));
    c.Star(4, cx, cy, R * (0.5 + 0.4 * t), R * 0.07, 0.3);
    c.Source(palette::kWhite.With(flash));
    cairo_fill(c.cr());
  }
  Random rnd(item.atlas + item.name.substr(0, item.name.size() - 6));
  for (int i = 0; i < 22; ++i) {
    const double a = rnd.Range(0, 2 * M_PI), speed = rnd.Range(0.5, 1.0);
    const double life = rnd.Range(0.5, 1.0);
    if (t > life) continue;
    const double u = t / life, d = R * 0.95 * speed * Ease(u);
    const double drop = R * 0.35 * u * u;
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) + drop;
    const double tail = R * 0.16 * (1 - u) + 2;
    cairo_move_to(c.cr(), x - tail * std::cos(a), y - tail * std::sin(a) - drop * 0.3);
    cairo_line_to(c.cr(), x, y);
    c.Stroke(col.Mix(palette::kWhite, 0.6 * (1 - u)).With(1 - u * u), 3.2 - 1.5 * u);
  }
}

// An explosion: a white-hot core, a thin shock wave racing out, balls of fire that cool to
// smoke and, with debris=1, chunks of rock thrown out.
void Explosion(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double cx = w / 2, cy = h / 2, R = std::fmin(w, h) / 2;
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#ff5a1f"));
  const Rgba hot = ParamColor(item, "color2", Rgba::Parse("#ffe27a"));
  const Rgba smoke = Rgba::Parse("#4a3a48");
  const double e = Ease(t), fade = 1 - t;
  // Shock wave: fastest, thinnest, gone by the middle.
  const double wave = std::fmin(1.0, t * 1.8);
  if (wave < 1) {
    cairo_arc(c.cr(), cx, cy, R * (0.2 + 0.78 * Ease(wave)), 0, 2 * M_PI);
    c.Stroke(palette::kWhite.Mix(hot, 0.3).With(0.9 * (1 - wave)), 1 + 5 * (1 - wave));
  }
  Random rnd(item.atlas + item.name.substr(0, item.name.size() - 6));
  // Balls of fire: hot hearts in coloured edges, cooling to smoke as they rise and spread.
  const double cool = std::fmax(0.0, (t - 0.35) / 0.65);
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2 * M_PI / 11 + rnd.Range(-0.2, 0.2);
    const double d = R * rnd.Range(0.12, 0.45) * (0.3 + 0.7 * e);
    const double r = R * rnd.Range(0.22, 0.34) * (0.75 + 0.45 * e);
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) - R * 0.15 * t;
    const Rgba heart = hot.Mix(smoke, cool), edge = col.Mix(smoke, std::fmin(1.0, cool * 1.3));
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    c.FillRadial(heart.With(0.95 * (1 - cool * cool)), edge.With(0.9 * (1 - cool * cool)), x,
                 y - r * 0.2, r);
  }
  c.Glow(cx, cy, R * (0.45 + 0.25 * e), palette::kWhite.With(std::pow(fade, 2.5)));
  if (item.Number("debris") > 0) {
    for (int i = 0; i < 8; ++i) {
      const double a = rnd.Range(0, 2 * M_PI), d = R * rnd.Range(0.4, 0.95) * e;
      const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) + R * 0.3 * t * t;
      const double s = R * rnd.Range(0.05, 0.09);
      c.Polygon(5, x, y, s, a + t * 4);
      c.Source(Rgba::Parse("#3a2418").With(fade));
      cairo_fill_preserve(c.cr());
      c.Stroke(hot.With(0.8 * fade), 1.2);
    }
  }
}

// A critical hit: a jagged comic star bursting out, white and yellow in a red rim, with
// speed lines around it.
void CritFlash(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double cx = w / 2, cy = h / 2, R = std::fmin(w, h) / 2;
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#ff3a1f"));
  const Rgba hot = ParamColor(item, "color2", Rgba::Parse("#fff27a"));
  const double grow = std::fmin(1.0, t * 3), fade = t < 0.5 ? 1 : (1 - t) * 2;
  Random rnd(std::string("crit"));
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8 + rnd.Range(-0.1, 0.1);
    const double r0 = R * (0.55 + 0.3 * t), r1 = r0 + R * rnd.Range(0.12, 0.3);
    cairo_move_to(c.cr(), cx + r0 * std::cos(a), cy + r0 * std::sin(a));
    cairo_line_to(c.cr(), cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    c.Stroke(hot.With(0.9 * fade), 2.5);
  }
  cairo_new_sub_path(c.cr());
  for (int i = 0; i < 24; ++i) {
    const double a = i * M_PI / 12 + 0.2 * t;
    const double r = R * (0.2 + 0.5 * Ease(grow)) * (i % 2 ? 0.55 : rnd.Range(0.9, 1.1));
    cairo_line_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(c.cr());
  c.FillRadial(palette::kWhite.With(fade), hot.With(fade), cx, cy, R * 0.6, true);
  c.Stroke(col.With(fade), 3);
}

// Poison: a green cloud welling up with bubbles that swell and pop.
void ToxicBurst(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  const double cx = w / 2, cy = h / 2, R = std::fmin(w, h) / 2;
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#5aff8a"));
  const Rgba hot = ParamColor(item, "color2", Rgba::Parse("#e8ffb0"));
  const double fade = 1 - t;
  Random rnd(std::string("toxic"));
  for (int i = 0; i < 6; ++i) {
    const double a = rnd.Range(0, 2 * M_PI), d = R * 0.35 * Ease(t) * rnd.Range(0.4, 1);
    c.Glow(cx + d * std::cos(a), cy + d * std::sin(a), R * (0.4 + 0.4 * t),
           col.Darker(0.3).With(0.6 * fade));
  }
  for (int i = 0; i < 10; ++i) {
    const double start = rnd.Range(0, 0.35), pop = start + rnd.Range(0.3, 0.5);
    const double x = cx + rnd.Range(-0.7, 0.7) * R, y0 = cy + rnd.Range(-0.2, 0.6) * R;
    const double r = R * rnd.Range(0.12, 0.22);
    if (t < start) continue;
    const double u = (t - start) / (pop - start);
    const double y = y0 - R * 0.4 * (t - start);
    if (u < 1) {
      cairo_arc(c.cr(), x, y, r * (0.4 + 0.6 * u), 0, 2 * M_PI);
      c.Source(col.With(0.55));
      cairo_fill_preserve(c.cr());
      c.Stroke(hot, 1.5);
      cairo_arc(c.cr(), x - r * 0.3, y - r * 0.3, r * 0.2, 0, 2 * M_PI);
      c.Source(palette::kWhite.With(0.8));
      cairo_fill(c.cr());
    } else if (u < 1.6) {
      const double p = (u - 1) / 0.6;
      cairo_arc(c.cr(), x, y, r * (1 + p), 0, 2 * M_PI);
      c.Stroke(hot.With(1 - p), 1.5);
    }
  }
}

}  // namespace

void AddBlastRecipes(RecipeTable* t) {
  (*t)["flame"] = Flame;
  (*t)["flamewall"] = FlameWall;
  (*t)["lightning"] = Lightning;
  (*t)["impact"] = Impact;
  (*t)["blast"] = Explosion;
  (*t)["critflash"] = CritFlash;
  (*t)["toxicburst"] = ToxicBurst;
}

}  // namespace assetgen
