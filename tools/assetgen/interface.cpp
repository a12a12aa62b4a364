// Interface pieces: buttons with their words drawn in, round icon buttons, panels, badges,
// counters, locks and the small decorations of dialogs.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/recipes.h"

namespace assetgen {

namespace {

bool Pressed(const Item& item) {
  return item.Number("pressed") > 0;
}

// Simple vector glyphs for round buttons.
void Glyph(Canvas& c, const std::string& name, double cx, double cy, double s, const Rgba& col) {
  cairo_t* cr = c.cr();
  if (name == "pause") {
    c.RoundRect(cx - s * 0.35, cy - s * 0.4, s * 0.25, s * 0.8, 3);
    c.RoundRect(cx + s * 0.1, cy - s * 0.4, s * 0.25, s * 0.8, 3);
    c.Source(col);
    cairo_fill(cr);
  } else if (name == "gear") {
    c.Star(8, cx, cy, s * 0.48, s * 0.36, 0);
    c.Source(col);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, s * 0.16, 0, 2 * M_PI);
    c.Source(palette::kInk.With(0.7));
    cairo_fill(cr);
  } else if (name == "star") {
    c.Star(5, cx, cy + s * 0.04, s * 0.5, s * 0.22, 0);
    c.Source(col);
    cairo_fill(cr);
  } else if (name == "close") {
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
    cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
    c.Stroke(col, s * 0.18);
  } else {
    // Arrows: back (left with a tail), right, up.
    double rot = name == "right" ? 0 : name == "up" ? -M_PI / 2 : M_PI;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rot);
    cairo_move_to(cr, -s * 0.35, 0);
    cairo_line_to(cr, s * 0.3, 0);
    cairo_move_to(cr, s * 0.05, -s * 0.3);
    cairo_line_to(cr, s * 0.35, 0);
    cairo_line_to(cr, s * 0.05, s * 0.3);
    cairo_restore(cr);
    c.Stroke(col, s * 0.16);
  }
}

// A pill-shaped button with a word, in the button's hue; pressed looks darker and sunk.
void Button(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool pressed = Pressed(item);
  Rgba hue = ParamColor(item, "hue", palette::kPlum);
  if (pressed) hue = hue.Darker(0.25);
  const double sink = pressed ? 2 : 0;
  c.RoundRect(3, 5, w - 6, h - 7, (h - 7) / 2);
  c.Source(palette::kInk.With(0.5));
  cairo_fill(c.cr());
  DrawGem(c, 3, 2 + sink, w - 6, h - 8, (h - 8) / 2, hue, palette::kGold);
  const double size = h * (item.Number("big") > 0 ? 0.5 : 0.46);
  c.Text(item.Param("text"), Font::kTitle, size, w / 2, h / 2 + sink - 1,
         pressed ? palette::kCream.Darker(0.1) : palette::kWhite, palette::kInk, size * 0.22,
         w - h * 0.6);
}

void RoundButton(Canvas& c, const Item& item) {
  const double w = c.width();
  const bool pressed = Pressed(item);
  Rgba hue = ParamColor(item, "hue", palette::kPlum);
  if (pressed) hue = hue.Darker(0.25);
  cairo_arc(c.cr(), w / 2, w / 2 + 2, w / 2 - 3, 0, 2 * M_PI);
  c.Source(palette::kInk.With(0.5));
  cairo_fill(c.cr());
  DrawGem(c, 3, 2 + (pressed ? 2 : 0), w - 6, w - 6, w / 2, hue, palette::kGold);
  Glyph(c, item.Param("icon"), w / 2, w / 2 + (pressed ? 2 : 0), w * 0.5, palette::kWhite);
}

// A dialog panel: deep violet with a gold frame; tone selects lighter variants.
void Panel(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const std::string tone = item.Param("tone", "violet");
  Rgba top = Rgba::Parse("#4a2f8a"), bottom = Rgba::Parse("#24164a");
  if (tone == "cream") top = Rgba::Parse("#fff6dc"), bottom = Rgba::Parse("#f0d8a8");
  if (tone == "dark")
    top = Rgba::Parse("#2a1a52").With(0.92), bottom = Rgba::Parse("#140a2e").With(0.92);
  if (tone == "row") top = Rgba::Parse("#5a3f9e"), bottom = Rgba::Parse("#3b2670");
  const double r = std::fmin(24, std::fmin(w, h) * 0.25);
  if (item.Number("plain") > 0) {
    // A backing the screens stretch to hug a label, 7 units clear of its words: the body runs
    // to the edge under a thin rim, with no ornament for the stretch to distort.
    c.RoundRect(1, 1, w - 2, h - 2, r);
    c.FillVertical(top, bottom, 0, h, true);
    c.Stroke(palette::kGold, 2.5);
    c.RoundRect(4, 4, w - 8, h - 8, r - 3);
    c.Stroke(palette::kGoldLight.With(0.3), 1);
    return;
  }
  DrawPanelFrame(c, 4, 4, w - 8, h - 8, r, top, bottom);
  const std::string title = item.Param("title");
  if (!title.empty()) {
    c.RoundRect(w * 0.25, 10, w * 0.5, 44, 22);
    c.FillVertical(Rgba::Parse("#d6336c"), Rgba::Parse("#8a1f4a"), 10, 54, true);
    c.Stroke(palette::kGold, 3);
    c.Text(title, Font::kTitle, 26, w / 2, 32, palette::kWhite, palette::kInk, 5, w * 0.45);
  }
}

// A word in the game's title font with a gradient face and a dark outline.
void TextPic(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const std::string text = item.Param("text");
  const Rgba top = ParamColor(item, "top", palette::kWhite);
  const Rgba bottom = ParamColor(item, "bottom", palette::kGold);
  double size = h * 0.72;
  double tw = c.TextWidth(text, Font::kTitle, size);
  if (tw > w - h * 0.3) size *= (w - h * 0.3) / tw;
  c.Text(text, Font::kTitle, size, w / 2, h / 2 + 2, palette::kInk, palette::kInk, size * 0.25);
  c.Text(text, Font::kTitle, size, w / 2, h / 2, palette::kWhite, palette::kInk, size * 0.18);
  cairo_font_extents_t fe;
  cairo_font_extents(c.cr(), &fe);
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), w / 2 - c.TextWidth(text, Font::kTitle, size) / 2,
                h / 2 + (fe.ascent - fe.descent) / 2);
  cairo_text_path(c.cr(), text.c_str());
  c.FillVertical(top, bottom, h * 0.2, h * 0.8);
}

void Caption(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool gold = item.Number("gold") > 0;
  c.RoundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
  c.FillVertical(gold ? palette::kGoldLight : palette::kCream,
                 gold ? palette::kGold : Rgba::Parse("#f0d8a8"), 0, h, true);
  c.Stroke(palette::kInk, 3);
  c.Text(item.Param("text"), Font::kTitle, h * 0.36, w / 2, h / 2, palette::kInk, palette::kWhite,
         0, w - h * 0.5);
}

void Toggle(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const bool on = item.Number("on") > 0;
  c.RoundRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  c.FillVertical(on ? Rgba::Parse("#5be36b") : Rgba::Parse("#6b6385"),
                 on ? Rgba::Parse("#2f9a4a") : Rgba::Parse("#3b3552"), 0, h, true);
  c.Stroke(palette::kGold, 3);
  const double kx = on ? w - h / 2 : h / 2;
  cairo_arc(c.cr(), kx, h / 2, h / 2 - 6, 0, 2 * M_PI);
  c.FillVertical(palette::kWhite, palette::kCream.Darker(0.1), 0, h, true);
  c.Stroke(palette::kInk.With(0.5), 1.5);
  c.Text(on ? "ON" : "OFF", Font::kTitle, h * 0.4, on ? h * 0.75 : w - h * 0.8, h / 2,
         palette::kWhite, palette::kInk, 3);
}

void LevelBadge(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  c.RoundRect(1, 1, w - 2, h - 2, h / 2 - 1);
  c.FillVertical(Rgba::Parse("#d6336c"), Rgba::Parse("#8a1f4a"), 0, h, true);
  c.Stroke(palette::kGold, 2);
  std::string n = item.Param("n0");
  if (!n.empty()) {
    c.Text("Lv" + std::to_string(std::atoi(n.c_str()) + 1), Font::kTitle, h * 0.62, w / 2, h / 2,
           palette::kWhite, palette::kInk, 2.5);
  }
}

void IconPic(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const std::string icon = item.Param("icon");
  if (icon == "diamond") {
    DrawDiamond(c, w / 2, h / 2, h * 0.95);
  } else if (icon == "energy") {
    DrawEnergy(c, w / 2, h / 2, h * 0.95);
  } else if (icon == "star") {
    c.Star(5, w / 2, h / 2 + 1, w * 0.48, w * 0.21, 0);
    c.FillVertical(palette::kGoldLight, palette::kGold, 0, h, true);
    c.Stroke(Rgba::Parse("#a0600a"), std::fmax(1, w * 0.05));
  } else if (!c.Icon("game-icons:broadsword", 2, 2, w - 4, h - 4, "#ffb03a")) {
    cairo_move_to(c.cr(), w * 0.2, h * 0.8);
    cairo_line_to(c.cr(), w * 0.8, h * 0.2);
    c.Stroke(palette::kGold, w * 0.15);
  }
}

// A counter plate with its icon on the left (diamonds, energy, stars on the map).
void Counter(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  c.RoundRect(h * 0.4, 4, w - h * 0.4 - 3, h - 8, (h - 8) / 2);
  c.FillVertical(Rgba::Parse("#1a0f33").With(0.9), Rgba::Parse("#3b2670").With(0.9), 0, h, true);
  c.Stroke(palette::kGold, 2.5);
  Item icon = item;
  icon.width = icon.height = static_cast<int>(h);
  cairo_save(c.cr());
  Canvas sub(c.cr(), static_cast<int>(h), static_cast<int>(h));
  IconPic(sub, icon);
  cairo_restore(c.cr());
}

void StarBar(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(1, 1, w - 2, h - 2, h / 2 - 1);
  c.Source(palette::kInk.With(0.75));
  cairo_fill_preserve(c.cr());
  c.Stroke(palette::kGold.With(0.8), 1.5);
  for (int i = -1; i <= 1; ++i) {
    c.Star(5, w / 2 + i * 18, h / 2 + 1, 7, 3, 0);
    c.Source(Rgba::Parse("#5a4a7a"));
    cairo_fill(c.cr());
  }
}

void Bubble(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(2, 2, w - 4, h - 12, 12);
  cairo_move_to(c.cr(), w / 2 - 8, h - 11);
  cairo_line_to(c.cr(), w / 2, h - 2);
  cairo_line_to(c.cr(), w / 2 + 8, h - 11);
  c.FillVertical(palette::kCream, Rgba::Parse("#f0d8a8"), 0, h, true);
  c.Stroke(palette::kInk, 2);
}

void Pill(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(1, 1, w - 2, h - 2, h / 2 - 1);
  c.Source(palette::kInk.With(0.8));
  cairo_fill_preserve(c.cr());
  c.Stroke(palette::kGold.With(0.8), 2);
}

void Padlock(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_arc(c.cr(), w / 2, h * 0.42, w * 0.28, M_PI, 2 * M_PI);
  cairo_line_to(c.cr(), w / 2 + w * 0.28, h * 0.5);
  cairo_move_to(c.cr(), w / 2 - w * 0.28, h * 0.5);
  cairo_line_to(c.cr(), w / 2 - w * 0.28, h * 0.42);
  c.Stroke(Rgba::Parse("#c8c0d8"), w * 0.12);
  c.RoundRect(w * 0.12, h * 0.45, w * 0.76, h * 0.5, w * 0.12);
  c.FillVertical(palette::kGoldLight, Rgba::Parse("#d08a1a"), h * 0.45, h * 0.95, true);
  c.Stroke(palette::kInk, 2);
  cairo_arc(c.cr(), w / 2, h * 0.66, w * 0.08, 0, 2 * M_PI);
  cairo_rectangle(c.cr(), w / 2 - w * 0.03, h * 0.68, w * 0.06, h * 0.14);
  c.Source(palette::kInk);
  cairo_fill(c.cr());
}

void LockCover(Canvas& c, const Item& item) {
  const double w = c.width();
  c.RoundRect(2, 2, w - 4, w - 4, w * 0.25);
  c.Source({0.08, 0.04, 0.16, 0.7});
  cairo_fill(c.cr());
  cairo_save(c.cr());
  cairo_translate(c.cr(), w * 0.25, w * 0.2);
  cairo_scale(c.cr(), 0.5, 0.5);
  Canvas sub(c.cr(), static_cast<int>(w), static_cast<int>(w * 1.2));
  Padlock(sub, item);
  cairo_restore(c.cr());
}

// The upgrade page's mark of an active skill's row. The skill's name is written across it, so
// it carries no word of its own and stays pale under the name's dark letters.
void Tag(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  cairo_move_to(c.cr(), 2, 2);
  cairo_line_to(c.cr(), w - 2, 2);
  cairo_line_to(c.cr(), w - 12, h / 2);
  cairo_line_to(c.cr(), w - 2, h - 2);
  cairo_line_to(c.cr(), 2, h - 2);
  cairo_close_path(c.cr());
  c.FillVertical(Rgba::Parse("#e4f5ff"), Rgba::Parse("#9fd4ff"), 0, h, true);
  c.Stroke(Rgba::Parse("#2a6fd6"), 1.5);
}

void Slot(Canvas& c, const Item&) {
  const double w = c.width();
  c.RoundRect(3, 3, w - 6, w - 6, w * 0.22);
  c.FillVertical(Rgba::Parse("#1a0f33"), Rgba::Parse("#3b2670"), 0, w, true);
  c.Stroke(palette::kGold, 3);
}

void NamePlate(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(3, 3, w - 6, h - 6, 12);
  c.FillVertical(Rgba::Parse("#d6336c"), Rgba::Parse("#8a1f4a"), 0, h, true);
  c.Stroke(palette::kGold, 3);
  for (int s = -1; s <= 1; s += 2) {
    c.Star(4, w / 2 + s * (w / 2 - 16), h / 2, 7, 2, 0);
    c.Source(palette::kGoldLight);
    cairo_fill(c.cr());
  }
}

void Clasp(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  c.RoundRect(2, 4, w - 4, h - 8, 10);
  c.FillVertical(palette::kGoldLight, Rgba::Parse("#c0801a"), 0, h, true);
  c.Stroke(palette::kInk, 2);
  c.Star(5, w / 2, h / 2, h * 0.3, h * 0.13, 0);
  c.Source(Rgba::Parse("#d6336c"));
  cairo_fill(c.cr());
}

void Ribbon(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const Rgba col = ParamColor(item, "color", Rgba::Parse("#d6336c"));
  for (int s = -1; s <= 1; s += 2) {
    double x = s < 0 ? 4 : w - 4;
    cairo_move_to(c.cr(), x, h * 0.25);
    cairo_line_to(c.cr(), x + s * -50, h * 0.25);
    cairo_line_to(c.cr(), x + s * -50, h * 0.95);
    cairo_line_to(c.cr(), x, h * 0.95);
    cairo_line_to(c.cr(), x + s * -16, h * 0.6);
    cairo_close_path(c.cr());
    c.Source(col.Darker(0.35));
    cairo_fill(c.cr());
  }
  c.RoundRect(36, 4, w - 72, h * 0.72, 10);
  c.FillVertical(col.Lighter(0.2), col.Darker(0.15), 0, h * 0.76, true);
  c.Stroke(palette::kGold, 3);
}

void Stamp(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  cairo_save(c.cr());
  cairo_translate(c.cr(), w / 2, h / 2);
  cairo_rotate(c.cr(), -0.18);
  c.RoundRect(-w / 2 + 6, -h / 2 + 10, w - 12, h - 20, 10);
  c.Stroke(Rgba::Parse("#ff3a4a"), 4);
  c.Text(item.Param("text"), Font::kTitle, h * 0.36, 0, 0, Rgba::Parse("#ff3a4a"), palette::kWhite,
         3, w - 24);
  cairo_restore(c.cr());
}

// A gold chain lying along the picture: face-on links (open loops) alternate with edge-on links
// (flat bars) that thread through them, each overlapping its neighbours so the chain reads as one
// piece rather than a row of loose rings.
void Chain(Canvas& c, const Item&) {
  const double w = c.width(), h = c.height();
  const double pitch = h * 0.95, length = pitch * 1.45;
  const int links = std::max(1, static_cast<int>((w - length) / pitch) + 1);
  const double x0 = (w - (links - 1) * pitch) / 2;
  auto stadium = [&](double cx, double len, double tall) {
    const double r = tall / 2;
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx - len / 2 + r, h / 2, r, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(c.cr(), cx + len / 2 - r, h / 2, r, -M_PI / 2, M_PI / 2);
    cairo_close_path(c.cr());
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = pass; i < links; i += 2) {
      const double cx = x0 + i * pitch;
      if (pass == 0) {
        stadium(cx, length, h * 0.62);
        c.Stroke(palette::kInk, h * 0.2, true);
        c.Stroke(palette::kGold, h * 0.13, true);
        cairo_new_path(c.cr());
        stadium(cx, length - h * 0.08, h * 0.54);
        c.Stroke(palette::kGoldLight.With(0.8), h * 0.04);
      } else {
        stadium(cx, length, h * 0.24);
        c.FillVertical(palette::kGoldLight, palette::kGold.Darker(0.2), h * 0.38, h * 0.62, true);
        c.Stroke(palette::kInk, h * 0.05);
      }
    }
  }
}

void DayPlate(Canvas& c, const Item& item) {
  const double w = c.width(), h = c.height();
  const int day = static_cast<int>(item.Number("n0", 1));
  c.RoundRect(3, 3, w - 6, h - 6, 14);
  c.FillVertical(Rgba::Parse("#5a3f9e"), Rgba::Parse("#3b2670"), 0, h, true);
  c.Stroke(palette::kGold, 2.5);
  c.Text("Day " + std::to_string(day), Font::kTitle, h * 0.4, w * 0.3, h / 2, palette::kWhite,
         palette::kInk, 3, w * 0.46);
  // One more diamond for every day of the streak, clear of the words and inside the rim
  // however long the streak is; a lone diamond sits on the middle line.
  const double r = h * 0.15, x0 = w * 0.63, x1 = w - 9 - r;
  const double step = day > 1 ? std::fmin(12.0, (x1 - x0) / (day - 1)) : 0;
  const double first = day > 1 ? x0 : (x0 + x1) / 2;
  for (int i = 0; i < day; ++i) {
    const double dy = day > 1 ? (i % 2 ? 5 : -5) : 0;
    DrawDiamond(c, first + i * step, h / 2 + dy, r * 2.2);
  }
}

void Shade(Canvas& c, const Item&) {
  c.RoundRect(3, 3, c.width() - 6, c.height() - 6, 14);
  c.Source({0.05, 0.02, 0.12, 0.6});
  cairo_fill(c.cr());
}

}  // namespace

void AddInterfaceRecipes(RecipeTable* t) {
  (*t)["button"] = Button;
  (*t)["roundbutton"] = RoundButton;
  (*t)["panel"] = Panel;
  (*t)["textpic"] = TextPic;
  (*t)["caption"] = Caption;
  (*t)["toggle"] = Toggle;
  (*t)["levelbadge"] = LevelBadge;
  (*t)["iconpic"] = IconPic;
  (*t)["counter"] = Counter;
  (*t)["starbar"] = StarBar;
  (*t)["bubble"] = Bubble;
  (*t)["pill"] = Pill;
  (*t)["padlock"] = Padlock;
  (*t)["lockcover"] = LockCover;
  (*t)["tag"] = Tag;
  (*t)["slot"] = Slot;
  (*t)["nameplate"] = NamePlate;
  (*t)["clasp"] = Clasp;
  (*t)["ribbon"] = Ribbon;
  (*t)["stamp"] = Stamp;
  (*t)["chain"] = Chain;
  (*t)["dayplate"] = DayPlate;
  (*t)["shade"] = Shade;
}

}  // namespace assetgen
