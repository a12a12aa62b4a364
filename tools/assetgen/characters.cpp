// The witches' opponents, the fourteen monsters, and the passive-skill icons.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

struct MonsterLook {
  const char* icon;  // the motif from the icon set, drawn in the game's outlined style
  const char* body;
  const char* aura;
  bool fire;
  const char* weapon = "";  // a weapon held beside the monster
};

const MonsterLook kMonsters[14] = {
    {"game-icons:imp-laugh", "#b8f070", "#3a8a2a", false},
    {"game-icons:ant", "#c8502a", "#7a2a10", false},
    {"game-icons:goblin-head", "#8ad05a", "#ff9a1f", false},
    {"game-icons:praying-mantis", "#6ad35a", "#1f6a2a", false},
    {"game-icons:spider-alt", "#6a5aa0", "#c040ff", false},
    {"game-icons:fox-head", "#ff8a2a", "#ff3a1f", false},
    {"game-icons:eagle-head", "#e8c890", "#ff3a1f", true},
    {"game-icons:moai", "#a8a0b8", "#5aa0ff", false},
    {"game-icons:boar", "#a86a4a", "#ff5a1f", true},
    {"game-icons:shambling-zombie", "#8ac86a", "#4aff6a", false},
    {"game-icons:ogre", "#e0506a", "#ff2a3a", false},
    {"game-icons:spiked-dragon-head", "#9a5ae0", "#ff3aa0", false},
    {"game-icons:centaur", "#e8a04a", "#ff5a1f", true},
    {"game-icons:orc-head", "#6a9a7a", "#a0ff5a", false, "game-icons:battle-axe"},
};

// A monster: a threatening aura, flames at its feet for the fiery ones, its body in the
// outlined style and, for some, a weapon; all inside the frame with room to spare.
void Monster(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int n = (static_cast<int>(item.Number("n0", 1)) + 13) % 14;
  const MonsterLook& m = kMonsters[n];
  const Rgba body = Rgba::Parse(m.body), aura = Rgba::Parse(m.aura);
  c.Glow(w / 2, h * 0.5, w * 0.48, aura.With(0.55));
  c.Glow(w / 2, h * 0.5, w * 0.3, palette::kNight.With(0.5));
  c.Ellipse(w / 2, h * 0.9, w * 0.32, h * 0.05);
  c.Source(palette::kInk.With(0.45));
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
  const double s = w * 0.74;
  const bool ok = DrawSticker(c, m.icon, (w - s) / 2, h * 0.1, s, s, body, 3.5);
  // Lit from below by its aura and shadowed above: a threat, not a mascot.
  if (ok)
    c.OutlinedIcon(m.icon, (w - s) / 2, h * 0.1, s, s, palette::kInk.With(0.2),
                   aura.Lighter(0.2).With(0.45), {0, 0, 0, 0}, 0, 0.5);
  if (*m.weapon) DrawSticker(c, m.weapon, w * 0.52, h * 0.28, w * 0.42, w * 0.42,
                             Rgba::Parse("#c8c0d8"), 3);
  if (!ok) {
    c.Ellipse(w / 2, h * 0.5, w * 0.3, h * 0.32);
    c.Source(body.Darker(0.3));
    cairo_fill(c.cr());
    c.Text(std::to_string(n + 1), Font::kTitle, h * 0.3, w / 2, h / 2, palette::kWhite,
           palette::kInk, 4);
  }
}

void PassiveIcon(Canvas& c, const Item& item) {
  const double w = c.width();
  static const char* kIcons[4] = {"game-icons:broadsword", "game-icons:open-book",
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
