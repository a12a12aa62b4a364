// The witches' opponents, the fourteen monsters, and the passive-skill icons.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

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
  c.Ellipse(w / 2, h * 0.9, w * 0.32, h * 0.05);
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
    c.Ellipse(w / 2, h * 0.5, w * 0.3, h * 0.32);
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
  (*t)["monster"] = Monster;
  (*t)["passiveicon"] = PassiveIcon;
}

}  // namespace assetgen
