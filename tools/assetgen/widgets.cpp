// Larger interface pictures: the level buttons, chests, difficulty cards, the greeting's
// scroll, the results board, the open spell book, pointers and badges of the battle.
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

// The star's radii and the letter size come from the height alone, so a wide picture keeps a
// regular burst with free room at its sides: at a height of 100 the points reach out 50 and the
// notches 36.
void VsBadge(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.Star(10, w / 2, h / 2, h * 0.5, h * 0.36, 0);
  c.FillVertical(Rgba::Parse("#ff5a3a"), Rgba::Parse("#a01f3a"), 0, h, true);
  c.Stroke(palette::kGold, 3);
  c.Text("VS", Font::kTitle, h * 0.5, w / 2, h / 2, palette::kGoldLight, palette::kInk, 5);
}

void Selector(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // The inset of 4 is half the width of the soft stroke, so the glow just reaches the picture's
  // edge without being cut.
  c.RoundRect(4, 4, w - 8, h - 8, 16);
  c.Stroke(palette::kGoldLight.With(0.5), 8);
  // The first stroke has used up the path, so the same shape is laid again for the crisp line
  // along the middle of the glow.
  c.RoundRect(4, 4, w - 8, h - 8, 16);
  c.Stroke(palette::kWhite, 3);
}

void Hand(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // The motif points down to the right; turned so the finger points straight up.
  cairo_save(c.cr());
  // The origin goes to the centre first, so that the turn keeps the motif in the middle. Cairo's y
  // axis points down and positive angles run clockwise on the screen: down to the right is 45
  // degrees, and 45 - 135 = -90 is straight up.
  cairo_translate(c.cr(), w / 2, h / 2);
  cairo_rotate(c.cr(), -0.75 * M_PI);
  const double s = std::fmin(w, h) - 8;
  const bool drawn = DrawSticker(c, "game-icons:pointing", -s / 2, -s / 2, s, s,
                                 Rgba::Parse("#ffe0c8"));
  // Restoring before the early return balances the save on both ways out, and lets the fallback
  // shapes below be laid out upright in picture coordinates.
  cairo_restore(c.cr());
  if (drawn) return;
  c.RoundRect(w * 0.38, 4, w * 0.22, h * 0.6, w * 0.11);
  c.RoundRect(w * 0.2, h * 0.45, w * 0.6, h * 0.5, w * 0.2);
  c.FillVertical(Rgba::Parse("#ffe0c8"), Rgba::Parse("#f0b890"), 0, h, true);
  c.Stroke(palette::kInk, 2.5);
}

void OpenBook(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.GlowEllipse(w / 2, h / 2, w * 0.5, h * 0.5, palette::kGoldLight.With(0.5));
  // `s` mirrors one page outline about the spine at w / 2. At a width of 400 the outer edges fall
  // at 16 and 384, and both pages meet at 200.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(c.cr(), w / 2, h * 0.18);
    cairo_curve_to(c.cr(), w / 2 + s * w * 0.2, h * 0.08, w / 2 + s * w * 0.35, h * 0.1,
                   w / 2 + s * w * 0.46, h * 0.14);
    cairo_line_to(c.cr(), w / 2 + s * w * 0.46, h * 0.86);
    cairo_curve_to(c.cr(), w / 2 + s * w * 0.35, h * 0.82, w / 2 + s * w * 0.2, h * 0.8, w / 2,
                   h * 0.9);
    cairo_close_path(c.cr());
    // A spellbook's deep violet pages: the banner writes the skill's name in gold on them,
    // which a pale page would swallow.
    c.FillVertical(Rgba::Parse("#4a2f8a"), Rgba::Parse("#1f1240"), 0, h, true);
    // The path is kept so that the thinner gold line runs along the middle of the ink, leaving
    // 1.75 of dark edge on either side of it.
    c.Stroke(palette::kInk, 7, true);
    c.Stroke(palette::kGold, 3.5);
  }
  // The spine comes after both pages because it has to cover the seam where their outlines meet.
  cairo_move_to(c.cr(), w / 2, h * 0.18);
  cairo_line_to(c.cr(), w / 2, h * 0.9);
  c.Stroke(palette::kGold.Darker(0.3), 2.5);
  // Four lines of writing on the right page, at 60, 66, 72 and 78 percent of the height, gathered
  // in one path for a single stroke.
  for (int i = 0; i < 4; ++i) {
    double y = h * (0.6 + i * 0.06);
    cairo_move_to(c.cr(), w * 0.58, y);
    cairo_line_to(c.cr(), w * 0.88, y);
  }
  c.Stroke(palette::kGoldLight.With(0.35), 2);
  Random rnd("openbook");
  for (int i = 0; i < 14; ++i) {
    // Odd sparkles go to the right page and even ones to the left, seven each, and neither range
    // enters the strip from 44 to 56 percent around the spine. Position and size are drawn from
    // one generator in turn, so an extra draw here would move the sparkles that follow.
    const double sx = w * (i % 2 ? rnd.Range(0.56, 0.9) : rnd.Range(0.1, 0.44));
    const double sy = h * rnd.Range(0.22, 0.8), sr = rnd.Range(2.5, 5);
    c.Star(4, sx, sy, sr, sr * 0.3, 0);
    c.Source(palette::kGoldLight.With(0.45));
    cairo_fill(c.cr());
  }
}

// Gold straps across a chest piece already set as the clip: two side bands and a bottom rim.
void ChestStraps(Canvas& c, double w, double y0, double y1) {
  // The bands are plain rectangles, 10 percent of the width each: at 200 wide they cover 38 to 58
  // and 142 to 162. The caller's clip is what trims them to the domed or rounded outline.
  for (double x : {w * 0.24, w * 0.76}) {
    cairo_rectangle(c.cr(), x - w * 0.05, y0, w * 0.1, y1 - y0);
    c.FillVertical(palette::kGoldLight, palette::kGold.Darker(0.15), y0, y1);
  }
  cairo_rectangle(c.cr(), 0, y1 - 6, w, 6);
  c.Source(palette::kGold.Darker(0.1));
  cairo_fill(c.cr());
}

// A treasure chest drawn as a domed lid over a planked box with gold straps and a lock plate;
// "lid" and "bottom" draw one piece over the whole picture, "open" lifts the lid off a glow.
void ChestPart(Canvas& c, double w, double h, const std::string& part) {
  const Rgba wood = Rgba::Parse("#b0642a");
  const double lid_h = h * 0.45;
  if (part == "whole" || part == "lid" || part == "open") {
    // `y0` and `y1` bound the lid. With a height of 100 the closed lid runs from 4 to 45 and meets
    // the box there, a separate lid from 2 to 98, and the open one from 0 to 22.5, which leaves a
    // gap above the box for the glow.
    double y0 = part == "lid" ? 2 : 4, y1 = part == "lid" ? h - 2 : lid_h;
    if (part == "open") {
      c.GlowEllipse(w / 2, lid_h, w * 0.5, lid_h, palette::kGoldLight.With(0.9));
      y0 = 0;
      y1 = lid_h * 0.5;
    }
    const double l = 4, r = w - 4, dome = (y1 - y0) * 0.5;
    cairo_move_to(c.cr(), l, y1);
    cairo_line_to(c.cr(), l, y0 + dome);
    // The control points lie above `y0` because the curve does not reach them: its middle is a
    // quarter of the end height plus three quarters of the control height, here y0 + 0.025 * dome,
    // so the crown just touches the top of the lid's range.
    cairo_curve_to(c.cr(), l, y0 - dome * 0.3, r, y0 - dome * 0.3, r, y0 + dome);
    cairo_line_to(c.cr(), r, y1);
    cairo_close_path(c.cr());
    c.FillVertical(wood.Lighter(0.25), wood.Darker(0.15), y0, y1, true);
    cairo_save(c.cr());
    cairo_clip_preserve(c.cr());
    // The clip keeps the outline as the current path; dropping it stops the next stroke from
    // tracing the outline along with the plank line.
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), l, y0 + dome * 1.2);
    cairo_line_to(c.cr(), r, y0 + dome * 1.2);
    c.Stroke(wood.Darker(0.35), 1.5);
    ChestStraps(c, w, y0, y1);
    cairo_restore(c.cr());
    // The straps' fills have consumed the path, so the outline is laid again. It is stroked after
    // the restore because the clip would cut away the outer half of the line.
    cairo_move_to(c.cr(), l, y1);
    cairo_line_to(c.cr(), l, y0 + dome);
    cairo_curve_to(c.cr(), l, y0 - dome * 0.3, r, y0 - dome * 0.3, r, y0 + dome);
    cairo_line_to(c.cr(), r, y1);
    cairo_close_path(c.cr());
    c.Stroke(palette::kInk, 2.5);
  }
  if (part == "whole" || part == "bottom" || part == "open") {
    // The box starts where the closed lid ends. Drawn alone it takes the whole height instead, so
    // its planks and straps are spread over the full picture.
    double y0 = part == "bottom" ? 2 : lid_h, y1 = h - 3;
    c.RoundRect(6, y0, w - 12, y1 - y0, 6);
    c.FillVertical(wood, wood.Darker(0.35), y0, y1, true);
    cairo_save(c.cr());
    cairo_clip_preserve(c.cr());
    cairo_new_path(c.cr());
    for (double f : {0.36, 0.68}) {
      cairo_move_to(c.cr(), 6, y0 + (y1 - y0) * f);
      cairo_line_to(c.cr(), w - 6, y0 + (y1 - y0) * f);
    }
    c.Stroke(wood.Darker(0.45), 1.5);
    ChestStraps(c, w, y0, y1);
    cairo_restore(c.cr());
    c.RoundRect(6, y0, w - 12, y1 - y0, 6);
    c.Stroke(palette::kInk, 2.5);
    // The plate straddles the joint, 0.4 * s above it and 0.7 * s below. It comes after the lid
    // and the box so that it covers both outlines, and is left off a lone bottom piece, which has
    // no joint.
    if (part != "bottom") {
      // The lock plate over the seam, with its keyhole.
      const double s = std::fmin(w, h) * 0.2;
      c.RoundRect(w / 2 - s / 2, y0 - s * 0.4, s, s * 1.1, s * 0.2);
      c.FillVertical(palette::kGoldLight, palette::kGold, y0 - s * 0.4, y0 + s * 0.7, true);
      c.Stroke(palette::kInk, 1.5);
      cairo_arc(c.cr(), w / 2, y0 + s * 0.05, s * 0.13, 0, 2 * M_PI);
      cairo_rectangle(c.cr(), w / 2 - s * 0.05, y0 + s * 0.05, s * 0.1, s * 0.35);
      c.Source(palette::kInk);
      cairo_fill(c.cr());
    }
  }
}

void Chest(Canvas& c, const Item& item) {
  ChestPart(c, c.width(), c.height(), item.Param("part", "whole"));
}

// A closed chest rocking and glinting, looping.
void ChestShake(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height(), t = Progress(item);
  cairo_save(c.cr());
  // The pivot is the middle of the bottom edge, so the chest rocks on its base.
  cairo_translate(c.cr(), w / 2, h);
  // Two full swings as t runs from 0 to 1, up to 0.08 radians or about 4.6 degrees each way; the
  // first peak is at t = 0.125. The angle is zero at both ends, so the last frame leads into the
  // first.
  cairo_rotate(c.cr(), 0.08 * std::sin(t * 2 * M_PI * 2));
  // Seen from the pivot, this puts the chest between 10 and 90 percent of the width and 15 and 95
  // percent of the height, which leaves room for the swing.
  cairo_translate(c.cr(), -w * 0.4, -h * 0.85);
  ChestPart(c, w * 0.8, h * 0.8, "whole");
  cairo_restore(c.cr());
  // The glint swells once per loop and is fully transparent at both ends. It is drawn after the
  // restore, so it stays still while the chest rocks.
  double a = std::sin(M_PI * t);
  c.Star(4, w * 0.75, h * 0.2, 8 * a + 1, 2, 0);
  c.Source(palette::kWhite.With(a));
  cairo_fill(c.cr());
}

// A level button: a round gem on the trail; locked is grey, the witch level a crowned gem.
void LevelButton(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool pressed = item.Number("pressed") > 0, locked = item.Number("locked") > 0;
  const bool witch = item.Number("witch") > 0;
  Rgba base = witch ? Rgba::Parse("#d6336c") : Rgba::Parse("#7b5cd6");
  // Locked is tested after witch and so wins the colour, while the witch's face further down is
  // still drawn. Pressed comes last and darkens whichever colour was chosen.
  if (locked) base = Rgba::Parse("#5a5470");
  if (pressed) base = base.Darker(0.25);
  // A shadow that shows below the gem: in a 100 by 100 picture it reaches down to 99 and the gem
  // to 94.
  cairo_arc(c.cr(), w / 2, h / 2 + 3, w / 2 - 4, 0, 2 * M_PI);
  c.Source(palette::kInk.With(0.5));
  cairo_fill(c.cr());
  DrawGem(c, 4, 2, w - 8, h - 8, (w - 8) / 2, base,
          locked ? Rgba::Parse("#a8a0b8") : palette::kGold);
  if (locked) {
    // A small padlock in the lower corner says "not yet" without covering the level number.
    Item lock;
    lock.recipe = "padlock";
    // At a width of 100 the padlock is 34 wide and about 40 high, with its left edge at 65. The
    // sub-canvas shares this context, so the translation is what places it.
    const double lw = w * 0.34, lh = lw * 1.19;
    cairo_save(c.cr());
    cairo_translate(c.cr(), w - lw - 1, h - lh - 1);
    Canvas sub(c.cr(), static_cast<int>(lw), static_cast<int>(lh));
    DrawItem(sub, lock);
    cairo_restore(c.cr());
  }
  if (witch) {
    if (!c.Icon("game-icons:witch-face", w * 0.22, h * 0.2, w * 0.56, h * 0.56, "#ffffff")) {
      c.Star(5, w / 2, h / 2, w * 0.28, w * 0.12, 0);
      c.Source(palette::kWhite);
      cairo_fill(c.cr());
    }
  }
}

void Difficulty(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int n = static_cast<int>(item.Number("n0", 1));
  const bool locked = item.Number("locked") > 0;
  static const char* kNames[3] = {"Easy", "Normal", "Hard"};
  static const char* kColors[3] = {"#3fa86a", "#e0a02a", "#d6336c"};
  // The level counts from 1, so n + 2 modulo 3 turns 1, 2, 3 into the indexes 0, 1, 2 for both
  // colour and name.
  Rgba base = locked ? Rgba::Parse("#5a5470") : Rgba::Parse(kColors[(n + 2) % 3]);
  c.RoundRect(4, 4, w - 8, h - 8, 26);
  c.FillVertical(base.Lighter(0.25), base.Darker(0.35), 0, h, true);
  c.Stroke(locked ? Rgba::Parse("#a8a0b8") : palette::kGold, 5);
  for (int i = 0; i < n; ++i) {
    // The row is centred for any count: at a width of 200 three stars stand at 56, 100 and 144,
    // two at 78 and 122. The step of 44 leaves a gap of 4 between stars of radius 20.
    double x = w / 2 + (i - (n - 1) / 2.0) * 44;
    c.Star(5, x, h * 0.42, 20, 9, 0);
    c.FillVertical(locked ? Rgba::Parse("#8a84a0") : palette::kGoldLight,
                   locked ? Rgba::Parse("#5a5470") : palette::kGold, h * 0.3, h * 0.55, true);
    c.Stroke(palette::kInk, 2);
  }
  c.Text(kNames[(n + 2) % 3], Font::kTitle, h * 0.14, w / 2, h * 0.76, palette::kWhite,
         palette::kInk, 5, w - 30);
  if (!locked) c.Icon("game-icons:crossed-swords", w * 0.35, h * 0.08, w * 0.3, w * 0.3, "#ffffff");
}

void PassivePanel(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(3, 3, w - 6, h - 6, 16);
  c.FillVertical(Rgba::Parse("#2a1a52").With(0.92), Rgba::Parse("#140a2e").With(0.92), 0, h, true);
  c.Stroke(palette::kGold, 3);
  static const char* kIcons[4] = {"game-icons:broadsword", "game-icons:open-book",
                                  "game-icons:heart-plus", "game-icons:crowned-heart"};
  static const char* kColors[4] = {"#ff9a6a", "#9aa2ff", "#ff8fb8", "#7be08a"};
  // Fixed pixel centres that do not follow the picture's size. Icons, colours and positions share
  // one index, so they have to be reordered together.
  const double pos[4][2] = {{30, 35}, {140, 35}, {30, 80}, {140, 80}};
  for (int i = 0; i < 4; ++i) {
    // An icon that cannot be drawn gives way to a dot of the same colour on the same centre.
    if (!c.Icon(kIcons[i], pos[i][0] - 14, pos[i][1] - 14, 28, 28, kColors[i])) {
      cairo_arc(c.cr(), pos[i][0], pos[i][1], 10, 0, 2 * M_PI);
      c.Source(Rgba::Parse(kColors[i]));
      cairo_fill(c.cr());
    }
  }
}

void Scroll(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(0, 6, w, h - 12, 8);
  c.FillVertical(palette::kCream, Rgba::Parse("#e8c890"), 6, h - 6, true);
  c.Stroke(Rgba::Parse("#8a5a2a"), 3);
  cairo_move_to(c.cr(), 12, 16);
  cairo_line_to(c.cr(), w - 12, 16);
  cairo_move_to(c.cr(), 12, h - 16);
  cairo_line_to(c.cr(), w - 12, h - 16);
  c.Stroke(palette::kGold, 2);
}

void Roller(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // The rod starts 6 in from each end, so the 14 high caps drawn after it hide its ends.
  c.RoundRect(w * 0.15, 6, w * 0.7, h - 12, w * 0.3);
  c.FillVertical(Rgba::Parse("#c8803a"), Rgba::Parse("#6a3a1a"), 0, h, true);
  c.Stroke(palette::kInk, 2);
  for (int e = 0; e < 2; ++e) {
    c.RoundRect(0, e ? h - 14 : 0, w, 14, 6);
    c.FillVertical(palette::kGoldLight, palette::kGold, 0, 14, true);
    c.Stroke(palette::kInk, 1.5);
  }
}

void ResultBoard(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  DrawPanelFrame(c, 5, 30, w - 10, h - 35, 30, Rgba::Parse("#4a2f8a"), Rgba::Parse("#1f1240"));
  for (int i = 0; i < 3; ++i) {
    // The centres lie 215, 143.5 and 72 above the bottom edge; the strips are 52 high, which
    // leaves 19.5 between them. These are pixels, so a change of the picture's height moves the
    // rows with the bottom edge.
    double y = 215 - 71.5 * i;  // rows of the results, counted from the bottom
    c.RoundRect(70, h - y - 26, w - 110, 52, 26);
    c.Source(palette::kInk.With(0.4));
    cairo_fill(c.cr());
  }
}

void Pointer(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // Runs clockwise from the tip at the bottom. The corners stay 4 to 6 inside the picture to leave
  // room for the outline.
  cairo_move_to(c.cr(), w / 2, h - 4);
  cairo_line_to(c.cr(), w - 6, h * 0.45);
  cairo_line_to(c.cr(), w * 0.68, h * 0.45);
  cairo_line_to(c.cr(), w * 0.68, 4);
  cairo_line_to(c.cr(), w * 0.32, 4);
  cairo_line_to(c.cr(), w * 0.32, h * 0.45);
  cairo_line_to(c.cr(), 6, h * 0.45);
  cairo_close_path(c.cr());
  c.FillVertical(palette::kGoldLight, Rgba::Parse("#ff9a1f"), 0, h, true);
  c.Stroke(palette::kInk, 3);
}

void NextArrow(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_move_to(c.cr(), 4, h * 0.3);
  cairo_line_to(c.cr(), w * 0.55, h * 0.3);
  cairo_line_to(c.cr(), w * 0.55, 4);
  cairo_line_to(c.cr(), w - 4, h / 2);
  cairo_line_to(c.cr(), w * 0.55, h - 4);
  cairo_line_to(c.cr(), w * 0.55, h * 0.7);
  cairo_line_to(c.cr(), 4, h * 0.7);
  cairo_close_path(c.cr());
  c.FillVertical(palette::kGoldLight, Rgba::Parse("#ff9a1f"), 0, h, true);
  c.Stroke(palette::kInk, 3);
}

void LeadBar(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  // The top 10 pixels stay empty, and the gradient starts at 10 as well so that its full range
  // falls on the bar.
  c.RoundRect(0, 10, w, h - 10, 20);
  c.FillVertical(Rgba::Parse("#2a1a52").With(0.95), Rgba::Parse("#140a2e").With(0.95), 10, h, true);
  c.Stroke(palette::kGold, 3);
}

}  // namespace

// The drawing functions are local to this file, so these entries are how the rest of the program
// reaches them. The key is the recipe name that an item carries, as with the padlock in
// LevelButton; a new picture needs its entry here, and reusing a name replaces the earlier
// function.
void AddWidgetRecipes(RecipeTable* t) {
  (*t)["vsbadge"] = VsBadge;
  (*t)["selector"] = Selector;
  (*t)["hand"] = Hand;
  (*t)["openbook"] = OpenBook;
  (*t)["chest"] = Chest;
  (*t)["chestshake"] = ChestShake;
  (*t)["levelbutton"] = LevelButton;
  (*t)["difficulty"] = Difficulty;
  (*t)["passivepanel"] = PassivePanel;
  (*t)["scroll"] = Scroll;
  (*t)["roller"] = Roller;
  (*t)["resultboard"] = ResultBoard;
  (*t)["pointer"] = Pointer;
  (*t)["nextarrow"] = NextArrow;
  (*t)["leadbar"] = LeadBar;
}

}  // namespace assetgen
