// The board's pictures: the six prop tiles in their normal, strong and frozen looks, the key's
// shimmer, the board, the lock chain, the HP bar pieces and the skill plate.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

struct PropLook {
  Rgba color;
  const char* icon;
  int shape;  // 0 rounded square, 1 circle, 2 rhombus, 3 shield, 4 hexagon, 5 star
};

// Every kind has its own tile outline as well as its colour and symbol, so the kinds stay
// apart for colour-blind players and in greyscale: the round bottle and the six-cornered
// handcuffs in particular.
PropLook LookOf(int kind) {
  switch (kind) {
    case 0:
      return {Rgba::Parse("#6f8dff"), "game-icons:open-book", 0};
    case 1:
      return {Rgba::Parse("#ff4f86"), "game-icons:round-bottom-flask", 1};
    case 2:
      return {Rgba::Parse("#27c9f5"), "game-icons:cut-diamond", 2};
    case 3:
      return {Rgba::Parse("#ff8a2a"), "game-icons:bowie-knife", 3};
    case 4:
      return {Rgba::Parse("#3fc46a"), "game-icons:handcuffs", 4};
    default:
      return {Rgba::Parse("#ffc22a"), "game-icons:key", 5};
  }
}

// The outline of a prop of `shape` inside the box (cx, cy) half sizes (rx, ry).
void ShapePath(Canvas& c, int shape, double cx, double cy, double rx, double ry) {
  cairo_t* cr = c.cr();
  switch (shape) {
    case 0:
      c.RoundRect(cx - rx, cy - ry, 2 * rx, 2 * ry, ry * 0.45);
      break;
    case 1:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    case 2:
      cairo_move_to(cr, cx, cy - ry);
      cairo_curve_to(cr, cx + rx * 0.3, cy - ry * 0.8, cx + rx * 0.8, cy - ry * 0.3, cx + rx, cy);
      cairo_curve_to(cr, cx + rx * 0.8, cy + ry * 0.3, cx + rx * 0.3, cy + ry * 0.8, cx, cy + ry);
      cairo_curve_to(cr, cx - rx * 0.3, cy + ry * 0.8, cx - rx * 0.8, cy + ry * 0.3, cx - rx, cy);
      cairo_curve_to(cr, cx - rx * 0.8, cy - ry * 0.3, cx - rx * 0.3, cy - ry * 0.8, cx, cy - ry);
      cairo_close_path(cr);
      break;
    case 3:
      cairo_move_to(cr, cx - rx, cy - ry * 0.75);
      cairo_curve_to(cr, cx - rx * 0.4, cy - ry, cx + rx * 0.4, cy - ry, cx + rx, cy - ry * 0.75);
      cairo_curve_to(cr, cx + rx, cy + ry * 0.2, cx + rx * 0.4, cy + ry * 0.75, cx, cy + ry);
      cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.75, cx - rx, cy + ry * 0.2, cx - rx,
                     cy - ry * 0.75);
      cairo_close_path(cr);
      break;
    case 4:
      // Flat top and bottom, sharp corners left and right: nothing like the bottle's circle.
      cairo_move_to(cr, cx - rx, cy);
      cairo_line_to(cr, cx - rx * 0.52, cy - ry);
      cairo_line_to(cr, cx + rx * 0.52, cy - ry);
      cairo_line_to(cr, cx + rx, cy);
      cairo_line_to(cr, cx + rx * 0.52, cy + ry);
      cairo_line_to(cr, cx - rx * 0.52, cy + ry);
      cairo_close_path(cr);
      break;
    default: {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx / ry, 1);
      const int points = 8;
      cairo_new_sub_path(cr);
      for (int i = 0; i < points * 2; ++i) {
        double a = M_PI * i / points - M_PI / 2;
        double r = (i % 2 ? 0.82 : 1.0) * ry * 1.04;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_restore(cr);
    }
  }
}

void DrawFallbackGlyph(Canvas& c, int kind, double cx, double cy, double s, const Rgba& col) {
  c.Source(col);
  switch (kind) {
    case 0:
      c.RoundRect(cx - s * 0.5, cy - s * 0.6, s, s * 1.2, s * 0.1);
      break;
    case 1:
      cairo_arc(c.cr(), cx, cy + s * 0.15, s * 0.45, 0, 2 * M_PI);
      break;
    case 2:
      c.Polygon(4, cx, cy, s * 0.6, 0);
      break;
    case 3:
      c.Polygon(3, cx, cy, s * 0.6, M_PI);
      break;
    case 4:
      cairo_arc(c.cr(), cx - s * 0.25, cy, s * 0.3, 0, 2 * M_PI);
      cairo_arc(c.cr(), cx + s * 0.25, cy, s * 0.3, 0, 2 * M_PI);
      break;
    default:
      c.Star(5, cx, cy, s * 0.6, s * 0.28, 0);
  }
  cairo_fill(c.cr());
}

// Frost over a frozen prop: a pale veil under the symbol, crystals around it.
void Frost(Canvas& c, const Item& item, int shape, double cx, double cy, double rx, double ry,
           bool veil) {
  if (veil) {
    ShapePath(c, shape, cx, cy, rx, ry);
    c.Source({0.85, 0.95, 1, 0.35});
    cairo_fill(c.cr());
    return;
  }
  Random rnd(item.name);
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * M_PI * (i + rnd.Range(0, 0.4)) / 5;
    const double fx = cx + std::cos(a) * rx * 0.72, fy = cy + std::sin(a) * ry * 0.72;
    const double fs = rnd.Range(3.5, 6);
    for (int k = 0; k < 3; ++k) {
      const double ang = k * M_PI / 3;
      cairo_move_to(c.cr(), fx - fs * std::cos(ang), fy - fs * std::sin(ang));
      cairo_line_to(c.cr(), fx + fs * std::cos(ang), fy + fs * std::sin(ang));
    }
    c.Stroke({1, 1, 1, 0.85}, 1.3);
  }
  ShapePath(c, shape, cx, cy, rx, ry);
  c.Stroke(Rgba::Parse("#e8f7ff"), 2);
}

void Prop(Canvas& c, const Item& item) {
  const int kind = static_cast<int>(item.Number("n0", 0));
  const std::string state = item.Param("state", "normal");
  const bool strong = state == "strong", frozen = state == "frozen";
  PropLook look = LookOf(kind);
  Rgba base = look.color;
  if (frozen) base = base.Mix(Rgba::Parse("#bfe6ff"), 0.55);
  const double w = c.width(), h = c.height();
  const double cx = w / 2, cy = h / 2;
  const double rx = w / 2 - 5, ry = h / 2 - 4;
  cairo_t* cr = c.cr();
  if (strong) {
    // A white-hot halo: nothing gold, so a strong prop never looks like the key.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, h / w);
    c.Glow(0, 0, w * 0.55, Rgba::Parse("#f4ecff").With(0.95));
    cairo_restore(cr);
  }
  // Drop shadow, then the body with a dark rim that parts it from the board's cells.
  ShapePath(c, look.shape, cx, cy + 2.5, rx, ry);
  c.Source(palette::kInk.With(0.55));
  cairo_fill(cr);
  ShapePath(c, look.shape, cx, cy, rx, ry);
  c.FillVertical(base.Lighter(0.42), base.Darker(0.22), cy - ry, cy + ry, true);
  c.Stroke(base.Darker(0.68), 2.6);
  // Bevel: a light inner edge at the top fading to a shaded one at the bottom.
  ShapePath(c, look.shape, cx, cy, rx - 3, ry - 3);
  cairo_pattern_t* bevel = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(bevel, 0, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(bevel, 1, 0, 0, 0.1, 0.3);
  cairo_set_source(cr, bevel);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_pattern_destroy(bevel);
  // Shine on the upper half.
  cairo_save(cr);
  ShapePath(c, look.shape, cx, cy, rx, ry);
  cairo_clip(cr);
  cairo_arc(cr, cx - rx * 0.2, cy - ry * 1.25, ry * 1.2, 0, 2 * M_PI);
  c.FillVertical({1, 1, 1, 0.42}, {1, 1, 1, 0.03}, cy - ry, cy);
  cairo_restore(cr);
  if (frozen) Frost(c, item, look.shape, cx, cy, rx, ry, true);
  if (strong) {
    // A double ring, white on a dark line, readable on every colour.
    ShapePath(c, look.shape, cx, cy, rx, ry);
    c.Stroke(palette::kInk, 6);
    ShapePath(c, look.shape, cx, cy, rx, ry);
    c.Stroke(palette::kWhite, 3.5);
    ShapePath(c, look.shape, cx, cy, rx - 4.5, ry - 4.5);
    c.Stroke(base.Lighter(0.7).With(0.9), 1.5);
  }
  // The symbol: a thick white sticker with a dark outline, so it reads on every colour (the
  // review report draws the tile without it, symbol=none, to measure its contrast).
  if (item.Param("symbol") != "none") {
    const double s = ry * 1.4;
    const Rgba top = frozen ? Rgba::Parse("#f4fbff") : palette::kWhite;
    const Rgba bottom = base.Lighter(0.82);
    if (!c.OutlinedIcon(look.icon, cx - s / 2, cy - s / 2 + 1, s, s, top, bottom,
                        base.Darker(0.86), 2.8, 0.3)) {
      DrawFallbackGlyph(c, kind, cx + 1, cy + 2, s * 0.8, base.Darker(0.6));
      DrawFallbackGlyph(c, kind, cx, cy, s * 0.8, palette::kWhite);
    }
  }
  if (frozen) Frost(c, item, look.shape, cx, cy, rx, ry, false);
  if (strong) {
    for (int i = 0; i < 3; ++i) {
      const double sx = cx + rx * (i == 0 ? 0.7 : i == 1 ? -0.75 : 0.5);
      const double sy = cy + ry * (i == 0 ? -0.65 : i == 1 ? 0.3 : 0.75);
      c.Star(4, sx, sy, 7 - i, 1.8, 0);
      c.Source(palette::kWhite);
      cairo_fill_preserve(cr);
      c.Stroke(palette::kInk.With(0.6), 1);
    }
  }
}

// The key's shimmer: a light band sweeping across and twinkles, over a transparent frame.
void KeyGlow(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  cairo_save(c.cr());
  ShapePath(c, 5, w / 2, h / 2, w / 2 - 5, h / 2 - 4);
  cairo_clip(c.cr());
  double x = -w * 0.4 + t * w * 1.6;
  cairo_move_to(c.cr(), x, 0);
  cairo_line_to(c.cr(), x + 16, 0);
  cairo_line_to(c.cr(), x - 8, h);
  cairo_line_to(c.cr(), x - 24, h);
  cairo_close_path(c.cr());
  c.Source({1, 1, 0.9, 0.55});
  cairo_fill(c.cr());
  cairo_restore(c.cr());
  const double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
  ShapePath(c, 5, w / 2, h / 2, w / 2 - 4, h / 2 - 3);
  c.Stroke(palette::kGoldLight.With(0.4 + 0.5 * pulse), 3);
  for (int i = 0; i < 2; ++i) {
    double a = t * 2 * M_PI + i * M_PI;
    double sx = w / 2 + std::cos(a) * w * 0.33, sy = h / 2 + std::sin(a) * h * 0.33;
    double r = 4 + 3 * std::fabs(std::sin(t * M_PI * 2 + i));
    c.Star(4, sx, sy, r, r * 0.25, 0);
    c.Source(palette::kWhite);
    cairo_fill(c.cr());
  }
}

void Blank(Canvas&, const Item&) {}

void ChainLock(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  if (!c.Icon("game-icons:padlock", 1, 2, w - 2, h - 2, "#3a2a10") ||
      !c.Icon("game-icons:padlock", 0, 0, w - 2, h - 2, "#ffd34d")) {
    c.RoundRect(w * 0.2, h * 0.45, w * 0.6, h * 0.45, 3);
    c.Source(palette::kGold);
    cairo_fill(c.cr());
    cairo_arc(c.cr(), w / 2, h * 0.45, w * 0.22, M_PI, 2 * M_PI);
    c.Stroke(palette::kGold, 3);
  }
}

// The board: a 6 by 6 grid of cells in two shades on a rounded violet tray with a gold rim.
// gridx, gridy place the grid's top-left corner in the picture so the cells meet the props.
void BoardBg(Canvas& c, const Item& item) {
  const double cw = 78, ch = 68;
  const double ox = item.Number("gridx", (c.width() - 6 * cw) / 2);
  const double oy = item.Number("gridy", (c.height() - 6 * ch) / 2);
  const double m = 11;
  const double x0 = ox - m, y0 = oy - m, w = 6 * cw + 2 * m, h = 6 * ch + 2 * m;
  c.RoundRect(x0 + 1, y0 + 4, w, h, 26);
  c.Source(palette::kInk.With(0.5));
  cairo_fill(c.cr());
  c.RoundRect(x0, y0, w, h, 26);
  c.FillVertical(Rgba::Parse("#3b2670"), Rgba::Parse("#24164a"), y0, y0 + h, true);
  c.Stroke(palette::kGold, 4);
  c.RoundRect(x0 + 6, y0 + 6, w - 12, h - 12, 20);
  c.Stroke(palette::kGoldLight.With(0.35), 1.5);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      c.RoundRect(ox + x * cw + 2, oy + y * ch + 2, cw - 4, ch - 4, 10);
      c.Source((x + y) % 2 ? Rgba::Parse("#4a3388").With(0.9) : Rgba::Parse("#5a3f9e").With(0.9));
      cairo_fill(c.cr());
    }
  }
}

void HintButton(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool pressed = item.Number("pressed") > 0;
  Rgba base = pressed ? Rgba::Parse("#6b6385") : Rgba::Parse("#2fb5a0");
  DrawGem(c, 3, 3, w - 6, h - 6, h * 0.4, base, palette::kGold);
  const double s = h * 0.6;
  if (!c.Icon("game-icons:fairy-wand", 10, (h - s) / 2, s, s, "#ffffff"))
    c.Star(5, 10 + s / 2, h / 2, s / 2, s / 4.5, 0), c.Source(palette::kWhite), cairo_fill(c.cr());
  c.Text("Auto", Font::kTitle, h * 0.32, w * 0.62, h * 0.36, palette::kWhite, palette::kInk, 3);
  DrawDiamond(c, w * 0.46 + h * 0.14, h * 0.7, h * 0.3);
  c.Text("20", Font::kNumber, h * 0.3, w * 0.72, h * 0.7, palette::kGoldLight, palette::kInk, 3);
}

void HpBar(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const std::string part = item.Param("part");
  if (part == "bg") {
    c.RoundRect(2, 2, w - 4, h - 4, h / 2 - 2);
    c.FillVertical(Rgba::Parse("#1a0f33"), Rgba::Parse("#2d1c55"), 0, h, true);
    c.Stroke(palette::kGold, 3);
  } else if (part == "segment") {
    const bool upper = item.Number("n0") > 0;
    Rgba col = upper ? Rgba::Parse("#5be36b") : Rgba::Parse("#ff4f6d");
    c.RoundRect(0, 0, w, h, h / 2);
    c.FillVertical(col.Lighter(0.35), col.Darker(0.2), 0, h);
    c.RoundRect(4, 2, w - 8, h * 0.35, h * 0.2);
    c.Source({1, 1, 1, 0.4});
    cairo_fill(c.cr());
  } else {
    c.RoundRect(10, 6, w - 20, h * 0.3, h * 0.15);
    c.FillVertical({1, 1, 1, 0.45}, {1, 1, 1, 0}, 6, 6 + h * 0.3);
    c.Star(4, w - 22, h / 2, 8, 2, 0);
    c.Source({1, 1, 1, 0.8});
    cairo_fill(c.cr());
  }
}

void SkillPlate(Canvas& c, const Item& item) {
  const double w = c.width(), cx = w / 2, cy = w / 2, r = w / 2 - 4;
  const std::string part = item.Param("part", "plate");
  if (part == "plate") {
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    c.FillRadial(Rgba::Parse("#5a3f9e"), Rgba::Parse("#1f1240"), cx, cy - r * 0.3, r * 1.3, true);
    c.Stroke(palette::kGold, 4);
    cairo_arc(c.cr(), cx, cy, r * 0.74, 0, 2 * M_PI);
    c.Stroke(palette::kGoldLight.With(0.4), 1.5);
    // While no skill is charged the plate shows a faint book, the ring's groove marked at each
    // third where a skill becomes ready: it reads as a gauge to fill, not an empty hole.
    c.Icon("game-icons:open-book", cx - r * 0.42, cy - r * 0.42, r * 0.84, r * 0.84, "#8a6ad6");
    for (int i = 0; i < 3; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 3, rr = r * 0.87;
      c.Star(4, cx + std::cos(a) * rr, cy + std::sin(a) * rr, 6, 2.2, a);
      c.Source(palette::kGoldLight);
      cairo_fill_preserve(c.cr());
      c.Stroke(palette::kInk.With(0.7), 1);
    }
  } else if (part == "cover") {
    cairo_arc(c.cr(), cx, cy - r * 0.35, r * 0.55, M_PI * 1.1, M_PI * 1.9);
    c.Stroke({1, 1, 1, 0.55}, 4);
  } else if (part == "ring") {
    // The ring of magic around the skill icon; the icon (84 pixels) fits inside it.
    cairo_arc(c.cr(), cx, cy, r - 4, 0, 2 * M_PI);
    cairo_arc_negative(c.cr(), cx, cy, r * 0.76, 2 * M_PI, 0);
    c.FillRadial(Rgba::Parse("#ffe27a"), Rgba::Parse("#ff9a1f"), cx, cy, r);
  } else {
    cairo_arc(c.cr(), cx, cy, r - 4, 0, 2 * M_PI);
    cairo_arc_negative(c.cr(), cx, cy, r * 0.76, 2 * M_PI, 0);
    c.Source({0.1, 0.05, 0.2, 0.75});
    cairo_fill(c.cr());
  }
}

}  // namespace

void AddPropRecipes(RecipeTable* t) {
  (*t)["prop"] = Prop;
  (*t)["keyglow"] = KeyGlow;
  (*t)["blank"] = Blank;
  (*t)["chainlock"] = ChainLock;
  (*t)["boardbg"] = BoardBg;
  (*t)["hintbutton"] = HintButton;
  (*t)["hpbar"] = HpBar;
  (*t)["skillplate"] = SkillPlate;
}

}  // namespace assetgen
