// Full pictures: backgrounds of the battle, the main menu and the map strip, the logo, the
// loading screen's magic circle, help pages, the opening story panels and the closing story.
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "tools/assetgen/mappath.h"
#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

// The Vampire Queen of the story and her bats, in the game's drawn style.
const char* const kVampire = "game-icons:female-vampire";
const Rgba kVampireSkin{0.86, 0.78, 0.95, 1};
const Rgba kBat{0.36, 0.22, 0.5, 1};
// The Moon Gem of the story: not the diamonds the player earns, so not their picture.
const char* const kMoonGem = "game-icons:crystal-shine";
const Rgba kMoonGemColor{1.0, 0.94, 0.66, 1};

void Sky(Canvas& c, double w, double h, const Rgba& top, const Rgba& bottom,
         const std::string& seed, int stars) {
  cairo_rectangle(c.cr(), 0, 0, w, h);
  c.FillVertical(top, bottom, 0, h);
  Random rnd(seed);
  for (int i = 0; i < stars; ++i) {
    double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.7), s = rnd.Range(0.5, 2.0);
    if (s > 1.7) {
      c.Star(4, x, y, s * 2.5, s * 0.6, 0);
      c.Source(palette::kWhite.With(0.9));
    } else {
      cairo_arc(c.cr(), x, y, s, 0, 2 * M_PI);
      c.Source((i % 5 ? palette::kWhite : palette::kGoldLight).With(rnd.Range(0.4, 0.9)));
    }
    cairo_fill(c.cr());
  }
}

void Moon(Canvas& c, double x, double y, double r) {
  c.Glow(x, y, r * 2.6, palette::kGoldLight.With(0.35));
  cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
  c.FillRadial(palette::kCream, palette::kGoldLight, x - r * 0.3, y - r * 0.3, r * 1.3);
  cairo_arc(c.cr(), x + r * 0.3, y + r * 0.2, r * 0.18, 0, 2 * M_PI);
  cairo_arc(c.cr(), x - r * 0.35, y + r * 0.35, r * 0.12, 0, 2 * M_PI);
  c.Source(Rgba::Parse("#f0d890").With(0.7));
  cairo_fill(c.cr());
}

// Rolling hills across the width at `base` (from the top) with bumps of `amp`.
void Hills(Canvas& c, double w, double h, double base, double amp, double phase, const Rgba& col) {
  cairo_move_to(c.cr(), 0, h);
  for (int x = 0; x <= w; x += 8)
    cairo_line_to(
        c.cr(), x,
        base - amp * std::sin(x * 0.006 + phase) - amp * 0.4 * std::sin(x * 0.017 + phase * 2));
  cairo_line_to(c.cr(), w, h);
  cairo_close_path(c.cr());
  c.FillVertical(col.Lighter(0.1), col.Darker(0.3), base - amp, h);
}

void Castle(Canvas& c, double x, double base, double s, const Rgba& col) {
  c.Source(col);
  cairo_rectangle(c.cr(), x - s * 0.5, base - s * 0.6, s, s * 0.6);
  for (int i = -1; i <= 1; ++i) {
    double tx = x + i * s * 0.45, th = s * (i == 0 ? 1.1 : 0.85);
    cairo_rectangle(c.cr(), tx - s * 0.1, base - th, s * 0.2, th);
    cairo_move_to(c.cr(), tx - s * 0.14, base - th);
    cairo_line_to(c.cr(), tx, base - th - s * 0.3);
    cairo_line_to(c.cr(), tx + s * 0.14, base - th);
  }
  cairo_fill(c.cr());
  for (int i = -1; i <= 1; ++i) {
    cairo_rectangle(c.cr(), x + i * s * 0.45 - s * 0.03, base - s * 0.7 + (i == 0 ? -s * 0.2 : 0),
                    s * 0.06, s * 0.09);
  }
  c.Source(palette::kGoldLight);
  cairo_fill(c.cr());
}

void Tree(Canvas& c, double x, double base, double s, const Rgba& col) {
  c.Source(col);
  for (int i = 0; i < 3; ++i) {
    double y = base - s * (0.3 + i * 0.28);
    cairo_move_to(c.cr(), x - s * (0.35 - i * 0.08), y + s * 0.25);
    cairo_line_to(c.cr(), x, y - s * 0.25);
    cairo_line_to(c.cr(), x + s * (0.35 - i * 0.08), y + s * 0.25);
  }
  cairo_rectangle(c.cr(), x - s * 0.05, base - s * 0.12, s * 0.1, s * 0.12);
  cairo_fill(c.cr());
}

void BattleBg(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  Sky(c, w, h, Rgba::Parse("#1a0f3b"), Rgba::Parse("#6a3a8a"), item.name, 90);
  Moon(c, w / 2, 70, 34);
  Castle(c, w / 2, h * 0.62, 90, Rgba::Parse("#2a1a4a"));
  Hills(c, w, h, h * 0.68, 22, 0.5, Rgba::Parse("#3b2670"));
  Hills(c, w, h, h * 0.8, 16, 2.0, Rgba::Parse("#2a1a52"));
  for (int i = 0; i < 6; ++i)
    Tree(c, 30 + i * 150 + (i % 2) * 40, h * 0.82, 60 + (i % 3) * 15, Rgba::Parse("#1f1240"));
  cairo_rectangle(c.cr(), 0, 0, w, h);
  c.FillVertical({0, 0, 0, 0}, Rgba::Parse("#0a0518").With(0.5), h * 0.5, h);
}

void Danger(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_rectangle(c.cr(), 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.1, 0.2, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.1, 0.2, 0.75);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

// The sand bar fills upwards under the player's props, 7 units left of the seam between the
// third and fourth columns: the sand is a slim glowing stream in that seam (x 15 to 25 here),
// so it shows as one clean line between the tiles instead of poking out around them.
void SandBar(Canvas& c, const Item&) {
  const double h = c.height(), cx = 20, r = 5;
  c.GlowEllipse(cx, h / 2, 8, h / 2, palette::kGoldLight.With(0.45));
  c.RoundRect(cx - r, 1, 2 * r, h - 2, r);
  cairo_pattern_t* sand = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
  cairo_pattern_add_color_stop_rgb(sand, 0, 0.88, 0.56, 0.16);
  cairo_pattern_add_color_stop_rgb(sand, 0.4, 1, 0.93, 0.55);
  cairo_pattern_add_color_stop_rgb(sand, 1, 0.85, 0.5, 0.12);
  cairo_set_source(c.cr(), sand);
  cairo_fill_preserve(c.cr());
  cairo_pattern_destroy(sand);
  c.Stroke(Rgba::Parse("#6a3a0a"), 1.5);
  for (int i = 0; i < 24; ++i) {
    cairo_arc(c.cr(), cx - 2 + 4 * ((i * 7) % 5) / 4.0, h * (i + 0.5) / 24, 1.1, 0, 2 * M_PI);
    c.Source(palette::kWhite.With(0.75));
    cairo_fill(c.cr());
  }
}

void MenuBack(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  Sky(c, w, h, Rgba::Parse("#150a33"), Rgba::Parse("#8a4a9a"), item.name, 140);
  Moon(c, 600, 110, 60);
  // A witch on her broom crossing the moon.
  if (!c.Icon("game-icons:witch-flight", 540, 60, 90, 90, "#2a1a4a")) {
    cairo_move_to(c.cr(), 540, 120);
    cairo_line_to(c.cr(), 630, 100);
    c.Stroke(Rgba::Parse("#2a1a4a"), 4);
  }
  Hills(c, w, h, h * 0.62, 30, 1.0, Rgba::Parse("#4a2f7a"));
  Castle(c, 640, h * 0.6, 120, Rgba::Parse("#2a1a4a"));
}

void MenuFront(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  Hills(c, w, h, h * 0.82, 26, 3.0, Rgba::Parse("#24164a"));
  for (int i = 0; i < 5; ++i)
    Tree(c, 40 + i * 60, h * 0.84, 80 + 20 * (i % 2), Rgba::Parse("#140a2e"));
  for (int i = 0; i < 4; ++i)
    Tree(c, 590 + i * 60, h * 0.85, 70 + 25 * (i % 2), Rgba::Parse("#140a2e"));
  for (int i = 0; i < 12; ++i) {
    double x = 60 + i * 62, y = h * 0.72 + 20 * std::sin(i * 1.3);
    c.Glow(x, y, 6, Rgba::Parse("#d8ff8a").With(0.8));
  }
}

// Magic light turning in the menu's night corner: soft beams of two lengths that fade long
// before the picture's edge, over a small glow, so it reads as starlight and not as a sunburst.
void MoonGlow(Canvas& c, const Item&) {
  const double w = c.width(), cx = w / 2;
  c.Glow(cx, cx, cx * 0.45, palette::kLavender.With(0.5));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6, len = cx * (i % 2 ? 0.62 : 0.95), half = i % 2 ? 0.05 : 0.08;
    cairo_move_to(c.cr(), cx, cx);
    cairo_line_to(c.cr(), cx + len * std::cos(a - half), cx + len * std::sin(a - half));
    cairo_line_to(c.cr(), cx + len * std::cos(a + half), cx + len * std::sin(a + half));
    cairo_close_path(c.cr());
    c.FillRadial(palette::kGoldLight.With(0.32), palette::kLavender.With(0), cx, cx, len);
  }
}

void MagicFloor(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_save(c.cr());
  cairo_translate(c.cr(), w / 2, h / 2);
  cairo_scale(c.cr(), 1, h / w);
  const double R = w / 2 - 6;
  c.Glow(0, 0, R, palette::kLavender.With(0.4));
  for (double r : {R, R * 0.82, R * 0.5}) {
    cairo_arc(c.cr(), 0, 0, r, 0, 2 * M_PI);
    c.Stroke(palette::kGoldLight.With(0.8), 5);
  }
  c.Star(6, 0, 0, R * 0.8, R * 0.46, 0);
  c.Stroke(palette::kGoldLight.With(0.6), 4);
  cairo_restore(c.cr());
}

void Logo(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.GlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, palette::kLavender.With(0.45));
  const std::string text = "Coven Clash";
  double size = h * 0.5;
  double tw = c.TextWidth(text, Font::kTitle, size);
  if (tw > w - 30) size *= (w - 30) / tw;
  c.Text(text, Font::kTitle, size, w / 2, h * 0.56 + 5, palette::kInk, palette::kInk, size * 0.3);
  c.Text(text, Font::kTitle, size, w / 2, h * 0.56, palette::kWhite, Rgba::Parse("#4a1f7a"),
         size * 0.22);
  cairo_font_extents_t fe;
  cairo_font_extents(c.cr(), &fe);
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), w / 2 - c.TextWidth(text, Font::kTitle, size) / 2,
                h * 0.56 + (fe.ascent - fe.descent) / 2);
  cairo_text_path(c.cr(), text.c_str());
  c.FillVertical(palette::kGoldLight.Lighter(0.4), Rgba::Parse("#ff9a1f"), h * 0.3, h * 0.8);
  // A little witch hat tipped on the first letter, and stars.
  const double hx = w / 2 - c.TextWidth(text, Font::kTitle, size) / 2 + size * 0.42, hy = h * 0.3;
  cairo_move_to(c.cr(), hx - 34, hy + 14);
  cairo_line_to(c.cr(), hx + 4, hy - 40);
  cairo_line_to(c.cr(), hx + 30, hy + 10);
  cairo_close_path(c.cr());
  c.FillVertical(palette::kPlum, palette::kViolet, hy - 40, hy + 14, true);
  c.Stroke(palette::kInk, 3);
  cairo_move_to(c.cr(), hx - 44, hy + 16);
  cairo_line_to(c.cr(), hx + 40, hy + 8);
  c.Stroke(palette::kInk, 9);
  cairo_move_to(c.cr(), hx - 44, hy + 16);
  cairo_line_to(c.cr(), hx + 40, hy + 8);
  c.Stroke(palette::kPlum, 5);
  for (int i = 0; i < 4; ++i) {
    c.Star(4, w * (0.12 + 0.26 * i), h * (i % 2 ? 0.12 : 0.88), 9, 2.5, 0);
    c.Source(palette::kGoldLight);
    cairo_fill(c.cr());
  }
}

// The main menu's cloud: ten pictures "cloud0".."cloud9" played as a loop, so each one is a
// step of the puffs billowing (their number, not a frame count, gives the step).
void Cloud(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = item.Number("n0", 0) / 10.0;
  auto puffs = [&](double grow) {
    for (int i = 0; i < 5; ++i) {
      const double phase = t * 2 * M_PI + i * 1.3;
      const double x = w * (0.2 + 0.15 * i) + w * 0.015 * std::cos(phase);
      const double y = h * (0.6 - 0.15 * std::sin(i * 1.4)) - h * 0.03 * std::sin(phase);
      const double r = h * (0.26 + 0.05 * std::sin(phase)) + grow;
      cairo_new_sub_path(c.cr());
      cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    }
  };
  puffs(0);
  c.FillVertical(Rgba::Parse("#e8dcff").With(0.9), Rgba::Parse("#a890d8").With(0.85), 0, h);
  // A soft light on the upper side of the puffs.
  cairo_save(c.cr());
  puffs(0);
  cairo_clip(c.cr());
  cairo_translate(c.cr(), -w * 0.02, -h * 0.1);
  puffs(-h * 0.06);
  c.Source(palette::kWhite.With(0.3));
  cairo_fill(c.cr());
  cairo_restore(c.cr());
}

// Draws another recipe's picture (width x height, number n0) inside this one, its top-left
// corner at (x, y), scaled by s.
void DrawRecipeAt(Canvas& c, const char* recipe, int width, int height, int n0, double x,
                  double y, double s) {
  Item part;
  part.recipe = recipe;
  part.width = width;
  part.height = height;
  part.params["n0"] = std::to_string(n0);
  cairo_save(c.cr());
  cairo_translate(c.cr(), x, y);
  cairo_scale(c.cr(), s, s);
  Canvas sub(c.cr(), width, height);
  DrawItem(sub, part);
  cairo_restore(c.cr());
}

// A picture of a prop tile for help pages and story panels.
void PropTile(Canvas& c, int kind, double x, double y, double s) {
  DrawRecipeAt(c, "prop", 78, 68, kind, x, y, s / 78);
}

void HelpPage(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int page = static_cast<int>(item.Number("n0", 0));
  DrawPanelFrame(c, 5, 5, w - 10, h - 10, 30, palette::kCream, Rgba::Parse("#f0d8a8"));
  // The pages are wider than the window's view of them (it shows 755 units of a page at a
  // time), so what a page says stays within 40..740, where the first page reads whole at the
  // first look; the last page, scrolled to the end, shows from 98 on, so its content sits 60
  // further right.
  const double shift = page == 2 ? 60 : 0, mid = 390 + shift;
  static const char* kTitles[3] = {"Match three!", "What the props do", "Skills and witches"};
  c.Text(kTitles[page], Font::kTitle, 38, mid, 46, Rgba::Parse("#7b3ad6"), palette::kWhite, 5);
  const Rgba ink = palette::kInk;
  if (page == 0) {
    for (int i = 0; i < 3; ++i) PropTile(c, 3, 40 + i * 70, 104, 66);
    PropTile(c, 1, 258, 104, 66);
    c.Paragraph(
        "Swap two neighbouring props\nto line up three or more of\na kind. They vanish, and\n"
        "new ones drop in from above.",
        Font::kText, 19, 350, 108, 27, ink);
    PropTile(c, 6, 90, 235, 90);
    c.Paragraph(
        "Long lines make a golden key: tap it to\nstrike back and free your board!\n\n"
        "Your foe plays its own board.\nEmpty its health bar to win!",
        Font::kText, 19, 220, 262, 28, ink);
  } else if (page == 1) {
    static const char* kWhat[6] = {"Book: fills magic for skills",  "Potion: heals you",
                                   "Diamond: pays for upgrades",    "Knife: hurts the foe",
                                   "Handcuffs: freeze foe's props", "Key: strikes and unlocks"};
    static const int kKinds[6] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 6; ++i) {
      double x = 30 + (i % 2) * 380, y = 90 + (i / 2) * 96;
      PropTile(c, kKinds[i], x, y, 70);
      c.Paragraph(kWhat[i], Font::kText, 19, x + 84, y + 40, 26, ink);
    }
  } else {
    cairo_translate(c.cr(), shift, 0);
    c.Paragraph(
        "Fill the three rings of magic with books,\nthen tap the plate to cast your witch's "
        "skill.\n\n"
        "Four combos in a row unleash an Anger Attack!\n\nWin witch levels to call new witches to\n"
        "your coven, and spend diamonds to upgrade\nthem after every battle.",
        Font::kText, 19, 300, 110, 30, ink);
    Item plate;
    plate.recipe = "skillplate";
    plate.width = plate.height = 130;
    cairo_save(c.cr());
    cairo_translate(c.cr(), 80, 120);
    cairo_scale(c.cr(), 1.2, 1.2);
    Canvas sub(c.cr(), 130, 130);
    DrawItem(sub, plate);
    plate.params["part"] = "ring";
    DrawItem(sub, plate);
    cairo_restore(c.cr());
    c.Icon("game-icons:open-book", 123, 163, 70, 70, "#ffffff");
  }
}

// One of the five witches' laughing pictures, its top-left corner at (x, y), scaled by s.
void WitchAt(Canvas& c, int n, double x, double y, double s) {
  DrawRecipeAt(c, "witch", 240, 300, n, x, y, s);
}

// Four-pointed twinkles, white with a gold glow and a dark edge: {x, y, radius} each.
void Twinkles(Canvas& c, std::initializer_list<std::array<double, 3>> stars) {
  for (const auto& t : stars) {
    c.Glow(t[0], t[1], t[2] * 1.8, palette::kGoldLight.With(0.5));
    c.Star(4, t[0], t[1], t[2], t[2] * 0.28, 0);
    c.Source(palette::kWhite);
    cairo_fill_preserve(c.cr());
    c.Stroke(palette::kInk.With(0.6), 1.2);
  }
}

// The seven panels of the opening story, each a scene with a caption. The story lays them out
// overlapping, some partly beyond the window's edge: each panel's card and caption sit where
// they stay in sight once the later panels have landed on it.
struct StoryCard {
  double x, y, w, h;  // the card inside the picture
  double caption_y;   // top of the caption box, in the card
  bool one_line;      // a one-line caption (a narrow strip of the card is left in sight)
};

void Story(Canvas& c, const Item& item) {
  const int n = static_cast<int>(item.Number("n0", 1));
  static const char* kText[7] = {"Five witches kept\nthe night bright...",
                                 "...until the Vampire\nQueen came.",
                                 "She stole the Moon Gem!",
                                 "Monsters spread over the land.",
                                 "But little Cirno\nwould not give up.",
                                 "Match magic,\nmake friends...",
                                 "...and bring back\nthe light!"};
  static const char* kSky[7] = {"#3b2670", "#2a0f3a", "#1a0f3b", "#3a1f2a",
                                "#2a4a8a", "#4a2f8a", "#8a4a9a"};
  // Panel 2 rests 20 units above the window's top, 4 with its lower 50 below the bottom,
  // 7 with 100 above the top and 15 beyond the right edge; 2, 3 and 4 end mostly covered by
  // the next panels, with their upper or lower strip in sight.
  static const StoryCard kCards[7] = {
      {3, 3, 254, 294, 208, false}, {3, 23, 254, 274, 6, false},
      {3, 3, 254, 294, 6, true},    {3, 3, 254, 246, 204, true},
      {3, 3, 254, 294, 208, false}, {3, 3, 254, 294, 208, false},
      {3, 103, 236, 194, 116, false}};
  const StoryCard& card = kCards[n - 1];
  cairo_t* cr = c.cr();
  cairo_translate(cr, card.x, card.y);
  const double w = card.w, h = card.h;
  c.RoundRect(0, 0, w, h, 14);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Sky(c, w, h, Rgba::Parse(kSky[n - 1]), Rgba::Parse(kSky[n - 1]).Lighter(0.3), item.name, 30);
  const double cap_h = card.one_line ? 38 : 72;
  switch (n) {
    case 1:
      // The whole coven together under the moon: three at the back, two in front.
      Moon(c, w / 2, h * 0.17, 34);
      for (int i = 0; i < 3; ++i) WitchAt(c, 2 + i, 13 + i * 77, 59, 0.3);
      WitchAt(c, 0, 45, 101, 0.34);
      WitchAt(c, 1, 127, 101, 0.34);
      break;
    case 2: {
      // Her face below the caption, towards the left, which stays uncovered longest.
      const double s = 160, x = 14, y = 92;
      c.Glow(x + s / 2, y + s / 2, s * 0.6, Rgba::Parse("#ff2a5a").With(0.45));
      DrawSticker(c, kVampire, x, y, s, s, kVampireSkin, 3.5);
      break;
    }
    case 3: {
      const double s = 120, x = w / 2 - s / 2, y = 110;
      c.Glow(w / 2, y + s / 2, s * 0.75, kMoonGemColor.With(0.6));
      DrawSticker(c, kMoonGem, x, y, s, s, kMoonGemColor);
      DrawSticker(c, "game-icons:bat", 8, 58, 70, 70, kBat);
      DrawSticker(c, "game-icons:bat", w - 78, 200, 70, 70, kBat);
      break;
    }
    case 4:
      // The spider keeps to the left strip that stays in sight.
      DrawRecipeAt(c, "monster", 240, 240, 11, w - 140, 10, 0.55);
      DrawRecipeAt(c, "monster", 240, 240, 10, w / 2 - 60, 66, 0.55);
      DrawRecipeAt(c, "monster", 240, 240, 5, -8, 40, 0.55);
      break;
    case 5:
      WitchAt(c, 0, w / 2 - 96, 13, 0.7);
      break;
    case 6:
      // Below the part that panel 7 covers.
      for (int i = 0; i < 3; ++i) PropTile(c, i, 20 + i * 76, 114, 66);
      Twinkles(c, {{70, 106, 12}, {160, 186, 9}, {236, 104, 10}, {16, 190, 7}});
      break;
    default:
      // Cirno sends the Moon Gem home and the moon shines again.
      c.Glow(w * 0.7, 40, 70, palette::kGoldLight.With(0.6));
      Moon(c, w * 0.7, 40, 30);
      DrawSticker(c, kMoonGem, w * 0.7 - 15, 25, 30, 30, kMoonGemColor, 2);
      Twinkles(c, {{104, 92, 9}, {128, 66, 7}, {150, 44, 6}});
      WitchAt(c, 0, 0, card.caption_y - 112, 0.38);
      break;
  }
  cairo_restore(cr);
  c.RoundRect(7, card.caption_y, w - 14, cap_h, 12);
  c.Source(palette::kCream.With(0.95));
  cairo_fill(cr);
  if (card.one_line) {
    c.Text(kText[n - 1], Font::kText, 17, w / 2, card.caption_y + cap_h / 2, palette::kInk,
           palette::kInk, 0, w - 26);
  } else {
    c.Paragraph(kText[n - 1], Font::kText, 19, 19, card.caption_y + 30, 26, palette::kInk);
  }
  c.RoundRect(0, 0, w, h, 14);
  c.Stroke(palette::kGold, 5);
}

// The closing story: the coven celebrating, and the beaten vampire.
void Ending(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool hero = item.Param("part") == "hero";
  c.RoundRect(3, 3, w - 6, h - 6, 20);
  cairo_save(c.cr());
  cairo_clip_preserve(c.cr());
  Sky(c, w, h, Rgba::Parse(hero ? "#4a2f8a" : "#1a0f3b"), Rgba::Parse(hero ? "#ffb07a" : "#4a2f7a"),
      item.name, 40);
  cairo_restore(c.cr());
  if (hero) {
    Moon(c, w * 0.7, 90, 50);
    for (int i = 1; i <= 5; ++i) {
      const int n = i % 5;  // the four friends at the back, the hero in front
      const double s = n == 0 ? 0.95 : 0.45;
      const double x = n == 0 ? w / 2 - 120 * s : 12 + (n - 1) * (w - 24) / 4;
      const double y = n == 0 ? h - 300 * s - 8 : 150 + (n % 2) * 20;
      WitchAt(c, n, x, y, s);
    }
  } else {
    DrawSticker(c, kVampire, w * 0.15, h * 0.25, w * 0.7, w * 0.7, kVampireSkin, 3.5);
    // Her sobbing shown as a thought bubble beside her head, not stuck on it.
    const double bx = w * 0.8, by = h * 0.2;
    cairo_arc(c.cr(), bx, by, 50, 0, 2 * M_PI);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), bx - 48, by + 56, 12, 0, 2 * M_PI);
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), bx - 66, by + 80, 7, 0, 2 * M_PI);
    c.Source(palette::kCream.With(0.95));
    cairo_fill_preserve(c.cr());
    c.Stroke(palette::kGold, 3);
    DrawSticker(c, kVampire, bx - 34, by - 38, 68, 68, kVampireSkin, 2);
    for (int s = -1; s <= 1; s += 2) {  // her tears, big enough to read in the bubble
      cairo_move_to(c.cr(), bx + s * 9, by - 8);
      cairo_curve_to(c.cr(), bx + s * 16, by + 6, bx + s * 6, by + 14, bx + s * 12, by + 30);
      c.Stroke(Rgba::Parse("#6fc8ff"), 5);
    }
    for (int i = 0; i < 3; ++i)
      DrawSticker(c, "game-icons:bat", 20 + i * 95, 30 + (i % 2) * 40, 70, 70, kBat);
  }
  c.RoundRect(3, 3, w - 6, h - 6, 20);
  c.Stroke(palette::kGold, 6);
}

// One 800-wide piece of the map strip: a landscape with the golden trail between the levels.
void MapTile(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int tile = static_cast<int>(item.Number("n0", 0));
  const double x0 = tile * kMapTileWidth;
  const double tiles = static_cast<double>(kMapWidth) / kMapTileWidth;
  const double t0 = tile / tiles, t1 = (tile + 1) / tiles;
  const Rgba a = Rgba::Parse("#4a2f8a"), b = Rgba::Parse("#1a0f3b");
  // The sky darkens along the strip; both edges of a tile match its neighbours.
  cairo_rectangle(c.cr(), 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  Rgba l = a.Mix(b, t0), r = a.Mix(b, t1);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 1, r.r, r.g, r.b);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  Random rnd(item.name);
  for (int i = 0; i < 70; ++i) {
    cairo_arc(c.cr(), rnd.Range(0, w), rnd.Range(0, h * 0.5), rnd.Range(0.5, 1.8), 0, 2 * M_PI);
    c.Source(palette::kWhite.With(rnd.Range(0.3, 0.9)));
    cairo_fill(c.cr());
  }
  // Ground: meadows whose shape continues across tiles (computed in strip coordinates).
  auto ground = [&](double base, double amp, double ph, const Rgba& col) {
    cairo_move_to(c.cr(), 0, h);
    for (int x = 0; x <= w; x += 8) {
      double sx = x0 + x;
      cairo_line_to(c.cr(), x,
                    base - amp * std::sin(sx * 0.004 + ph) - amp * 0.5 * std::sin(sx * 0.011 + ph));
    }
    cairo_line_to(c.cr(), w, h);
    cairo_close_path(c.cr());
    c.Source(col);
    cairo_fill(c.cr());
  };
  ground(h * 0.55, 30, 0, Rgba::Parse("#3b2a6a"));
  ground(h * 0.7, 24, 2, Rgba::Parse("#2f5a5a"));
  ground(h * 0.86, 18, 4, Rgba::Parse("#24404a"));
  // The trail: dots along the path, taken from one level to the next.
  for (double i = -1; i < kMapLevels; i += 0.125) {
    double px, py;
    MapPoint(i, &px, &py);
    double x = px - x0, y = h - py;
    if (x < -10 || x > w + 10) continue;
    cairo_arc(c.cr(), x, y + 2, 4.5, 0, 2 * M_PI);
    c.Source(palette::kInk.With(0.4));
    cairo_fill(c.cr());
    cairo_arc(c.cr(), x, y, 4, 0, 2 * M_PI);
    c.Source(palette::kGoldLight.With(0.85));
    cairo_fill(c.cr());
  }
}

void MapDeco(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  static const char* kIcons[8] = {
      "game-icons:castle",     "game-icons:spotted-mushroom", "game-icons:pine-tree",
      "game-icons:crystal-ball", "game-icons:pumpkin-lantern", "game-icons:oak",
      "game-icons:pagoda",     "game-icons:galaxy"};
  static const char* kColors[8] = {"#b8a8d8", "#ff6a5a", "#3fa86a", "#8fd8ff",
                                   "#ff9a2a", "#6ac04a", "#e05a4a", "#c8a0ff"};
  const int k = static_cast<int>(item.Number("n0", 0)) % 8;
  c.GlowEllipse(w / 2, h * 0.86, w * 0.4, h * 0.12, palette::kInk.With(0.45));
  if (!DrawSticker(c, kIcons[k], 10, 10, w - 20, h - 20, Rgba::Parse(kColors[k])))
    Tree(c, w / 2, h - 8, h * 0.9, Rgba::Parse("#1f3a3a"));
}

void LeadPage(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  DrawPanelFrame(c, 5, 5, w - 10, h - 10, 26, Rgba::Parse("#4a2f8a").With(0.95),
                 Rgba::Parse("#24164a").With(0.95));
  const bool click = item.Param("page") == "click";
  const int n = static_cast<int>(item.Number("n0", 0));
  if (click) {
    c.Text("Welcome, little witch!", Font::kTitle, 28, w / 2, 44, palette::kGoldLight,
           palette::kInk, 5, w - 30);
    c.Paragraph("Tap level 1 on the left\nto start your very first battle.", Font::kText, 18, 30,
                100, 28, palette::kCream);
    return;
  }
  static const char* kTitles[3] = {"Unlock more witches", "Upgrade your skills", "Energy"};
  static const char* kText[3] = {
      "Win the witch levels to call\nnew witches to your coven.",
      "Diamonds buy upgrades for attack,\nmagic, healing and health.",
      "Each battle costs one drop of energy.\nOne drop comes back every 10 minutes."};
  c.Text(kTitles[n], Font::kTitle, 34, w / 2, 56, palette::kGoldLight, palette::kInk, 6);
  c.Paragraph(kText[n], Font::kText, 21, 50, 240, 32, palette::kCream);
  if (n == 0) {
    for (int i = 0; i < 4; ++i) DrawRecipeAt(c, "witchicon", 90, 90, i, 70 + i * 120, 100, 1);
  } else if (n == 1) {
    for (int i = 0; i < 4; ++i) DrawRecipeAt(c, "passiveicon", 80, 80, i, 90 + i * 115, 105, 1);
  } else {
    DrawRecipeAt(c, "drop", 90, 108, 0, w / 2 - 45, 92, 1);
  }
}

void MagicGlow(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_save(c.cr());
  cairo_translate(c.cr(), w / 2, h / 2);
  cairo_scale(c.cr(), 1, h / w);
  c.Glow(0, 0, w / 2, palette::kLavender.With(0.8));
  cairo_arc(c.cr(), 0, 0, w * 0.42, 0, 2 * M_PI);
  c.Stroke(palette::kGoldLight.With(0.8), 6);
  cairo_restore(c.cr());
}

void MagicCircle(Canvas& c, const Item& item) {
  Item ring = item;
  ring.recipe = "runering";
  ring.params["color"] = "#c8b0ff";
  DrawItem(c, ring);
}

void SplashTitle(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.GlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, palette::kGoldLight.With(0.5));
  c.Text("Coven Clash", Font::kTitle, h * 0.42, w / 2, h / 2, palette::kGoldLight, palette::kInk,
         8);
}

// The loading gauge: a gold band between the two rings of the magic circle it lies on. The game
// uncovers it as a sweep, so it holds nothing but the band (a shape inside would show cut).
void MagicGauge(Canvas& c, const Item&) {
  const double w = c.width(), cx = w / 2, R = cx - 3;
  cairo_arc(c.cr(), cx, cx, R, 0, 2 * M_PI);
  cairo_arc_negative(c.cr(), cx, cx, R * 0.8, 2 * M_PI, 0);
  c.FillRadial(palette::kWhite.With(0.85), palette::kGold.With(0.85), cx, cx, cx);
}

}  // namespace

void AddSceneRecipes(RecipeTable* t) {
  (*t)["battlebg"] = BattleBg;
  (*t)["danger"] = Danger;
  (*t)["sandbar"] = SandBar;
  (*t)["menuback"] = MenuBack;
  (*t)["menufront"] = MenuFront;
  (*t)["moonglow"] = MoonGlow;
  (*t)["magicfloor"] = MagicFloor;
  (*t)["logo"] = Logo;
  (*t)["cloud"] = Cloud;
  (*t)["helppage"] = HelpPage;
  (*t)["story"] = Story;
  (*t)["ending"] = Ending;
  (*t)["maptile"] = MapTile;
  (*t)["mapdeco"] = MapDeco;
  (*t)["leadpage"] = LeadPage;
  (*t)["magicglow"] = MagicGlow;
  (*t)["magiccircle"] = MagicCircle;
  (*t)["splashtitle"] = SplashTitle;
  (*t)["magicgauge"] = MagicGauge;
}

}  // namespace assetgen
