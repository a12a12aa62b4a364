// The people of the game: the five witches (laughing and crying portraits, map icons, skill
// icons) and the fourteen monsters.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

struct WitchLook {
  const char* hair;
  const char* robe;
  const char* hat;
  const char* emblem;  // icon on the hat band
  const char* skills[3];
};

const WitchLook kWitches[5] = {
    {"#bfe8ff",
     "#3f8cff",
     "#2a5fc8",
     "game-icons:snowflake-2",
     {"game-icons:frozen-arrow", "game-icons:broken-shield", "game-icons:arrow-cluster"}},
    {"#ffcf5a",
     "#ff5ca8",
     "#b02a7a",
     "game-icons:muscle-up",
     {"game-icons:heart-plus", "game-icons:muscle-up", "game-icons:heart-bottle"}},
    {"#7be08a",
     "#2fae7a",
     "#1f6a4a",
     "game-icons:death-skull",
     {"game-icons:death-skull", "game-icons:skull-bolt", "game-icons:poison-cloud"}},
    {"#ff5a3a",
     "#ff9a1f",
     "#b0301f",
     "game-icons:fireball",
     {"game-icons:fireball", "game-icons:fire", "game-icons:meteor-impact"}},
    {"#5a2a8a",
     "#8a3ad6",
     "#2a1245",
     "game-icons:bat",
     {"game-icons:bat", "game-icons:bleeding-heart", "game-icons:magic-swirl"}},
};

int WitchOf(const Item& item) {
  return static_cast<int>(item.Number("n0", 0)) % 5;
}

void Ellipse(Canvas& c, double cx, double cy, double rx, double ry) {
  cairo_save(c.cr());
  cairo_translate(c.cr(), cx, cy);
  cairo_scale(c.cr(), rx, ry);
  cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(c.cr());
}

// A witch drawn in a 240 by 300 box; the caller scales the context for other sizes.
void DrawWitch(Canvas& c, int n, bool laugh, bool glow) {
  const WitchLook& look = kWitches[n];
  const Rgba hair = Rgba::Parse(look.hair), robe = Rgba::Parse(look.robe),
             hat = Rgba::Parse(look.hat);
  const Rgba skin = Rgba::Parse("#ffe0c8"), ink = palette::kInk;
  cairo_t* cr = c.cr();
  if (glow) c.Glow(120, 170, 130, palette::kGoldLight.With(0.8));
  // Hair behind: each witch her own style (long, bob, braids, wild, flowing).
  switch (n) {
    case 1:
      cairo_move_to(cr, 64, 130);
      cairo_curve_to(cr, 52, 170, 60, 205, 78, 212);
      cairo_line_to(cr, 162, 212);
      cairo_curve_to(cr, 180, 205, 188, 170, 176, 130);
      cairo_close_path(cr);
      break;
    case 2:
      cairo_move_to(cr, 64, 130);
      cairo_curve_to(cr, 54, 170, 62, 200, 80, 206);
      cairo_line_to(cr, 160, 206);
      cairo_curve_to(cr, 178, 200, 186, 170, 176, 130);
      cairo_close_path(cr);
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 3; ++k) Ellipse(c, 120 + s * 58, 200 + k * 26, 14 - k * 2, 15);
      break;
    case 3:
      cairo_move_to(cr, 60, 128);
      for (int k = 0; k <= 8; ++k) {
        double a = M_PI * (1.05 - k / 8.0 * 1.1);
        double r = k % 2 ? 70 : 96;
        cairo_line_to(cr, 120 + r * std::cos(a),
                      150 + r * 0.9 * std::sin(M_PI - a) * 0.2 + (k % 2 ? 60 : 100));
      }
      cairo_line_to(cr, 180, 128);
      cairo_close_path(cr);
      break;
    case 4:
      cairo_move_to(cr, 62, 130);
      cairo_curve_to(cr, 30, 210, 40, 270, 56, 298);
      cairo_line_to(cr, 184, 298);
      cairo_curve_to(cr, 200, 270, 210, 210, 178, 130);
      cairo_close_path(cr);
      break;
    default:
      cairo_move_to(cr, 62, 130);
      cairo_curve_to(cr, 40, 200, 50, 240, 70, 255);
      cairo_line_to(cr, 170, 255);
      cairo_curve_to(cr, 190, 240, 200, 200, 178, 130);
      cairo_close_path(cr);
  }
  c.FillVertical(hair.Lighter(0.2), hair.Darker(0.2), 120, 290, true);
  c.Stroke(ink, 3);
  // Robe with a gold collar.
  cairo_move_to(cr, 120, 200);
  cairo_curve_to(cr, 70, 210, 40, 250, 30, 300);
  cairo_line_to(cr, 210, 300);
  cairo_curve_to(cr, 200, 250, 170, 210, 120, 200);
  c.FillVertical(robe.Lighter(0.2), robe.Darker(0.3), 200, 300, true);
  c.Stroke(ink, 3);
  cairo_move_to(cr, 88, 214);
  cairo_line_to(cr, 120, 246);
  cairo_line_to(cr, 152, 214);
  c.Stroke(palette::kGold, 6);
  c.Star(5, 120, 262, 11, 5, 0);
  c.Source(palette::kGoldLight);
  cairo_fill(cr);
  // Head.
  Ellipse(c, 120, 160, 52, 56);
  c.FillVertical(skin, skin.Darker(0.06), 104, 216, true);
  c.Stroke(ink, 3);
  // Bangs.
  cairo_move_to(cr, 66, 150);
  cairo_curve_to(cr, 70, 110, 100, 100, 120, 102);
  cairo_curve_to(cr, 140, 100, 172, 110, 174, 150);
  cairo_curve_to(cr, 160, 128, 150, 140, 140, 126);
  cairo_curve_to(cr, 132, 140, 112, 140, 104, 124);
  cairo_curve_to(cr, 94, 140, 80, 132, 66, 150);
  c.FillVertical(hair.Lighter(0.25), hair, 100, 150, true);
  c.Stroke(ink, 3);
  // Face.
  if (laugh) {
    for (int s = -1; s <= 1; s += 2) {
      cairo_arc(cr, 120 + s * 21, 166, 9, M_PI * 1.1, M_PI * 1.9);
      c.Stroke(ink, 4);
    }
    cairo_move_to(cr, 104, 185);
    cairo_curve_to(cr, 108, 204, 132, 204, 136, 185);
    cairo_close_path(cr);
    c.Source(Rgba::Parse("#c8324a"));
    cairo_fill_preserve(cr);
    c.Stroke(ink, 2.5);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      Ellipse(c, 120 + s * 21, 166, 7, 9);
      c.Source(ink);
      cairo_fill(cr);
      cairo_arc(cr, 120 + s * 21 + 2, 163, 2.5, 0, 2 * M_PI);
      c.Source(palette::kWhite);
      cairo_fill(cr);
      cairo_move_to(cr, 120 + s * 30, 156);
      cairo_line_to(cr, 120 + s * 12, 148);
      c.Stroke(ink, 3);
      // Tears.
      cairo_move_to(cr, 120 + s * 24, 176);
      cairo_curve_to(cr, 120 + s * 30, 186, 120 + s * 22, 196, 120 + s * 26, 206);
      c.Stroke(Rgba::Parse("#6fc8ff"), 5);
    }
    cairo_move_to(cr, 106, 196);
    cairo_curve_to(cr, 112, 186, 128, 186, 134, 196);
    c.Stroke(ink, 3);
  }
  for (int s = -1; s <= 1; s += 2) c.Glow(120 + s * 34, 184, 10, Rgba::Parse("#ff7a9a").With(0.6));
  // Hat: brim, cone with a bent tip, gold band with the witch's emblem.
  Ellipse(c, 120, 108, 86, 16);
  c.FillVertical(hat.Lighter(0.2), hat.Darker(0.3), 92, 124, true);
  c.Stroke(ink, 3);
  cairo_move_to(cr, 72, 106);
  cairo_curve_to(cr, 90, 70, 100, 40, 128, 14);
  cairo_curve_to(cr, 150, 4, 168, 14, 176, 30);
  cairo_curve_to(cr, 160, 26, 150, 30, 146, 44);
  cairo_curve_to(cr, 150, 70, 160, 90, 168, 106);
  cairo_close_path(cr);
  c.FillVertical(hat.Lighter(0.25), hat.Darker(0.2), 10, 106, true);
  c.Stroke(ink, 3);
  cairo_move_to(cr, 80, 94);
  cairo_curve_to(cr, 110, 102, 134, 102, 162, 94);
  c.Stroke(palette::kGold, 9);
  if (!c.Icon(look.emblem, 104, 56, 32, 32, palette::kGoldLight.Hex())) {
    c.Star(5, 120, 72, 14, 6, 0);
    c.Source(palette::kGoldLight);
    cairo_fill(cr);
  }
  c.Star(4, 176, 30, 8, 2, 0);
  c.Source(palette::kGoldLight);
  cairo_fill(cr);
}

void Witch(Canvas& c, const Item& item) {
  cairo_scale(c.cr(), c.width() / 240.0, c.height() / 300.0);
  DrawWitch(c, WitchOf(item), item.Param("mood", "laugh") == "laugh", item.Number("glow") > 0);
}

// Map icon: the witch's face in a gold-rimmed medallion.
void WitchIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  const int n = WitchOf(item);
  cairo_arc(c.cr(), w / 2, w / 2, w / 2 - 3, 0, 2 * M_PI);
  c.FillRadial(Rgba::Parse(kWitches[n].robe).Lighter(0.4),
               Rgba::Parse(kWitches[n].robe).Darker(0.4), w / 2, w / 2, w / 2, true);
  cairo_save(c.cr());
  cairo_clip(c.cr());
  const double s = w / 200.0;
  cairo_translate(c.cr(), w / 2 - 120 * s, w / 2 - 125 * s);
  cairo_scale(c.cr(), s, s);
  DrawWitch(c, n, true, false);
  cairo_restore(c.cr());
  cairo_arc(c.cr(), w / 2, w / 2, w / 2 - 3, 0, 2 * M_PI);
  c.Stroke(palette::kGold, 4);
}

void SkillIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  const int n = WitchOf(item), k = static_cast<int>(item.Number("n1", 0)) % 3;
  const bool grey = item.Number("grey") > 0;
  Rgba base = Rgba::Parse(kWitches[n].robe);
  Rgba rim = palette::kGold;
  if (grey) {
    double l = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
    base = Rgba{l, l, l, 1}.Mix(Rgba::Parse("#6b6385"), 0.5);
    rim = Rgba::Parse("#a8a0b8");
  }
  DrawGem(c, 3, 3, w - 6, w - 6, w * 0.25, base, rim);
  const double s = w * 0.62;
  const std::string face = grey ? "#d8d4e0" : "#ffffff";
  if (!c.Icon(kWitches[n].skills[k], (w - s) / 2 + 1.5, (w - s) / 2 + 2.5, s, s,
              base.Darker(0.6).Hex()) ||
      !c.Icon(kWitches[n].skills[k], (w - s) / 2, (w - s) / 2, s, s, face)) {
    c.Text(std::to_string(k + 1), Font::kTitle, w * 0.5, w / 2, w / 2, Rgba::Parse(face),
           palette::kInk, 3);
  }
}

struct MonsterLook {
  const char* icon;
  const char* tint;  // for single-colour icons
  const char* bg;
  bool fire;
  const char* weapon = "";  // a game-icons weapon held beside the monster
};

const MonsterLook kMonsters[14] = {
    {"noto:fairy", "", "#7be08a", false},
    {"noto:ant", "", "#c8925a", false},
    {"noto:goblin", "", "#ffb03a", false},
    {"game-icons:praying-mantis", "#5ad36a", "#2f8a4a", false},
    {"noto:spider", "", "#9b6bd6", false},
    {"noto:fox", "", "#ff9a3c", false},
    {"noto:eagle", "", "#ff5a3a", true},
    {"noto:moai", "", "#a8a0b8", false},
    {"noto:boar", "", "#ff7a2a", true},
    {"noto:zombie", "", "#6fbf5a", false},
    {"noto:ogre", "", "#d6336c", false},
    {"noto:dragon", "", "#8a3ad6", false},
    {"game-icons:centaur", "#ffb03a", "#ff5a1f", true},
    {"noto:woman-zombie", "", "#4a7a3a", false, "game-icons:battle-axe"},
};

void Monster(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int n = (static_cast<int>(item.Number("n0", 1)) + 13) % 14;
  const MonsterLook& m = kMonsters[n];
  const Rgba bg = Rgba::Parse(m.bg);
  c.Glow(w / 2, h * 0.5, w * 0.5, bg.With(0.75));
  Ellipse(c, w / 2, h * 0.9, w * 0.32, h * 0.05);
  c.Source(palette::kInk.With(0.35));
  cairo_fill(c.cr());
  if (m.fire) {
    for (int i = 0; i < 5; ++i) {
      double x = w * (0.2 + 0.15 * i), fh = h * (0.3 + 0.12 * (i % 2));
      cairo_move_to(c.cr(), x - 18, h * 0.88);
      cairo_curve_to(c.cr(), x - 18, h * 0.88 - fh * 0.6, x, h * 0.88 - fh * 0.8, x, h * 0.88 - fh);
      cairo_curve_to(c.cr(), x, h * 0.88 - fh * 0.8, x + 18, h * 0.88 - fh * 0.6, x + 18, h * 0.88);
      c.FillVertical(Rgba::Parse("#ffe27a"), Rgba::Parse("#ff3a1f").With(0.8), h * 0.5, h * 0.88);
    }
  }
  const double s = w * 0.78;
  bool ok;
  if (*m.tint) {
    c.Icon(m.icon, (w - s) / 2 + 3, h * 0.1 + 4, s, s, palette::kInk.Hex());
    ok = c.Icon(m.icon, (w - s) / 2, h * 0.1, s, s, m.tint);
  } else {
    ok = c.Icon(m.icon, (w - s) / 2, h * 0.1, s, s);
  }
  if (*m.weapon) {
    c.Icon(m.weapon, w * 0.56 + 2, h * 0.3 + 3, w * 0.42, w * 0.42, palette::kInk.Hex());
    c.Icon(m.weapon, w * 0.56, h * 0.3, w * 0.42, w * 0.42, "#d8d0e8");
  }
  if (!ok) {
    Ellipse(c, w / 2, h * 0.5, w * 0.3, h * 0.32);
    c.Source(bg.Darker(0.3));
    cairo_fill(c.cr());
    c.Text(std::to_string(n + 1), Font::kTitle, h * 0.3, w / 2, h / 2, palette::kWhite,
           palette::kInk, 4);
  }
}

void PassiveIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  static const char* kIcons[4] = {"game-icons:broadsword", "game-icons:spell-book",
                                  "game-icons:heart-plus", "game-icons:crowned-heart"};
  static const char* kColors[4] = {"#ff6b3a", "#6a72ff", "#ff4f86", "#3fc46a"};
  const int i = static_cast<int>(item.Number("n0", 0)) % 4;
  DrawGem(c, 2, 2, w - 4, w - 4, w * 0.3, Rgba::Parse(kColors[i]), palette::kGold);
  const double s = w * 0.62;
  if (!c.Icon(kIcons[i], (w - s) / 2, (w - s) / 2, s, s))
    c.Text(std::to_string(i + 1), Font::kTitle, w * 0.5, w / 2, w / 2, palette::kWhite,
           palette::kInk, 3);
}

}  // namespace

void AddCharacterRecipes(RecipeTable* t) {
  (*t)["witch"] = Witch;
  (*t)["witchicon"] = WitchIcon;
  (*t)["skillicon"] = SkillIcon;
  (*t)["monster"] = Monster;
  (*t)["passiveicon"] = PassiveIcon;
}

}  // namespace assetgen
