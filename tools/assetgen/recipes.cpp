/*
 * Turns a manifest item into a picture by looking its recipe name up in one table and running the
 * function found there. DrawItem is the way in: it finds the recipe, shifts and shrinks the canvas
 * by the item's margins and hands it over, or draws a labelled box when the name is unknown. The
 * remaining functions are pieces that recipes share, drawn on the caller's cairo context. They
 * lean on one habit: a fill whose last argument is true keeps the path, so the stroke or clip
 * after it reuses the same outline.
 */
#include "tools/assetgen/recipes.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

const RecipeTable& Table() {
  static const RecipeTable table = [] {
    RecipeTable t;
    AddPropRecipes(&t);
    AddEffectRecipes(&t);
    AddBlastRecipes(&t);
    AddElementRecipes(&t);
    AddCharacterRecipes(&t);
    AddWitchRecipes(&t);
    AddInterfaceRecipes(&t);
    AddWidgetRecipes(&t);
    AddSceneRecipes(&t);
    return t;
  }();
  return table;
}

void DrawStandIn(Canvas& c, const Item& item) {
  const double w = item.width, h = item.height;
  c.RoundRect(1, 1, w - 2, h - 2, std::fmin(w, h) * 0.2);
  c.FillVertical(palette::kPlum, palette::kViolet, 0, h, true);
  c.Stroke(palette::kGold, 2);
  // The label is the part after the last slash, so "board/key" shows "key"; a name without a slash
  // is shown whole.
  std::string label = item.name;
  size_t slash = label.rfind('/');
  if (slash != std::string::npos) label = label.substr(slash + 1);
  c.Text(label, Font::kText, std::fmin(h * 0.3, 18), w / 2, h / 2, palette::kCream, palette::kInk,
         2, w - 6);
}

}  // namespace

DrawFn FindRecipe(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

bool DrawItem(Canvas& canvas, const Item& item) {
  DrawFn fn = FindRecipe(item.recipe);
  if (!fn) {
    DrawStandIn(canvas, item);
    return false;
  }
  // `clear=LEFT,TOP,RIGHT,BOTTOM` leaves those margins of the picture empty and draws the
  // recipe in the rest: for pictures the screens place partly beyond the window's edge.
  double clear[4] = {0, 0, 0, 0};
  // Fields that are missing or do not parse keep their 0, so "10" alone clears only the left
  // margin.
  std::sscanf(item.Param("clear", "0,0,0,0").c_str(), "%lf,%lf,%lf,%lf", &clear[0], &clear[1],
              &clear[2], &clear[3]);
  cairo_save(canvas.cr());
  // The path is not part of what cairo_save stores, so leftovers from earlier drawing are dropped
  // here, or they would join the recipe's first shape.
  cairo_new_path(canvas.cr());
  cairo_translate(canvas.cr(), clear[0], clear[1]);
  // Recipes lay themselves out from the canvas size, so the margins come off here: a 200 pixel
  // wide item with clear=10,0,20,0 gives a canvas 170 wide starting at x = 10. No clip is set, so
  // a recipe must stay within its width and height to leave the margins empty.
  Canvas inner(canvas.cr(), canvas.width() - static_cast<int>(clear[0] + clear[2]),
               canvas.height() - static_cast<int>(clear[1] + clear[3]));
  fn(inner, item);
  // Undoes the shift together with any clip or transform the recipe left behind.
  cairo_restore(canvas.cr());
  return true;
}

Rgba ParamColor(const Item& item, const std::string& key, const Rgba& fallback) {
  std::string v = item.Param(key);
  return v.empty() ? fallback : Rgba::Parse(v);
}

void DrawGem(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
             const Rgba& rim) {
  c.RoundRect(x, y, w, h, radius);
  c.FillVertical(base.Lighter(0.25), base.Darker(0.25), y, y + h, true);
  // The rim is 5% of the shorter side, 3 pixels for a side of 60, and stays at 1.5 for sides under
  // 30.
  c.Stroke(rim, std::fmax(1.5, std::fmin(w, h) * 0.05));
  c.RoundRect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.36, radius * 0.7);
  c.FillVertical({1, 1, 1, 0.55}, {1, 1, 1, 0.0}, y + h * 0.07, y + h * 0.43);
}

// Draws the icon twice: first a flat pale silhouette with a wider outline, then the shaded icon
// with its ink outline on top. With an outline of 3 the first pass uses 3 + 2.1 = 5.1, so about
// 2.1 pixels of pale rim remain visible.
bool DrawSticker(Canvas& c, const std::string& icon, double x, double y, double w, double h,
                 const Rgba& color, double outline) {
  const Rgba rim = color.Lighter(0.65).With(0.85);
  const double thicken = std::fmin(0.5, w * 0.01);
  if (!c.OutlinedIcon(icon, x, y, w, h, rim, rim, rim, outline + std::fmax(1.5, outline * 0.7),
                      thicken))
    return false;
  return c.OutlinedIcon(icon, x, y, w, h, color.Lighter(0.35), color.Darker(0.35), palette::kInk,
                        outline, thicken);
}

void DrawPanelFrame(Canvas& c, double x, double y, double w, double h, double radius,
                    const Rgba& top, const Rgba& bottom) {
  cairo_t* cr = c.cr();
  // The channels sum to 3 for white, so a panel counts as light when its top colour averages above
  // two thirds; dust, gloss and inner line all follow this.
  const bool light = top.r + top.g + top.b > 2.0;
  c.RoundRect(x, y, w, h, radius);
  c.FillVertical(top, bottom, y, y + h, true);
  cairo_save(cr);
  // Clipping to the body keeps stars and gloss inside the rounded corners. It also uses up the
  // path, which is why the outline is built again after the restore.
  cairo_clip(cr);
  // A scatter of small stars, dark on a light panel and light on a dark one.
  Random rnd(static_cast<unsigned>(w * 131 + h));
  const Rgba dust = light ? Rgba{0.55, 0.35, 0.15, 0.12} : Rgba{1, 0.9, 0.6, 0.1};
  const int count = static_cast<int>(w * h / 2200);
  for (int i = 0; i < count; ++i) {
    const double sx = x + rnd.Range(0, w), sy = y + rnd.Range(0, h), sr = rnd.Range(2, 5);
    c.Star(4, sx, sy, sr, sr * 0.3, 0);
    c.Source(dust);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x, y, w, h * 0.4);
  c.FillVertical({1, 1, 1, light ? 0.35 : 0.12}, {1, 1, 1, 0}, y, y + h * 0.4);
  cairo_restore(cr);
  c.RoundRect(x, y, w, h, radius);
  // The 7 pixel ink line lies under the 4 pixel gold one, leaving 1.5 pixels of dark edge on each
  // side; the outer half reaches 3.5 pixels beyond the given box.
  c.Stroke(palette::kInk, 7);
  c.RoundRect(x, y, w, h, radius);
  c.Stroke(palette::kGold, 4);
  const double in = std::fmin(7.0, std::fmin(w, h) * 0.06);
  c.RoundRect(x + in, y + in, w - 2 * in, h - 2 * in, std::fmax(2.0, radius - in));
  c.Stroke(palette::kGoldLight.With(light ? 0.7 : 0.4), 1.5);
  // A gold rosette in each corner: three petals fanning inwards from a bead.
  const double s = std::fmin(24.0, std::fmin(w, h) * 0.16);
  // Reached when the shorter side is under 50 pixels; such panels get neither rosettes nor jewels.
  if (s < 8) return;
  for (int k = 0; k < 4; ++k) {
    // The low bit of k picks right over left and the high bit bottom over top; sx and sy point
    // into the panel, so k = 3, the bottom right corner, has both at -1.
    const double sx = k % 2 ? -1 : 1, sy = k / 2 ? -1 : 1;
    const double inset = in + radius * 0.35;
    const double cx = (k % 2 ? x + w : x) + sx * inset;
    const double cy = (k / 2 ? y + h : y) + sy * inset;
    for (int p = 0; p < 3; ++p) {
      // Petals lie at 0, 45 and 90 degrees from the horizontal edge, the middle one longest.
      const double a = p * M_PI / 4;
      const double dx = sx * std::cos(a), dy = sy * std::sin(a);
      const double len = p == 1 ? s : s * 0.8, wid = s * 0.22;
      cairo_move_to(cr, cx, cy);
      // (-dy, dx) is perpendicular to the petal, so this curve bulges to one side on its way to
      // the tip and the next one returns along the other side.
      cairo_curve_to(cr, cx + dx * len * 0.4 - dy * wid, cy + dy * len * 0.4 + dx * wid,
                     cx + dx * len - dy * wid * 0.3, cy + dy * len + dx * wid * 0.3, cx + dx * len,
                     cy + dy * len);
      cairo_curve_to(cr, cx + dx * len + dy * wid * 0.3, cy + dy * len - dx * wid * 0.3,
                     cx + dx * len * 0.4 + dy * wid, cy + dy * len * 0.4 - dx * wid, cx, cy);
      c.FillVertical(palette::kGoldLight, palette::kGold, cy - s, cy + s, true);
      c.Stroke(palette::kInk, 1.5);
    }
    // The bead comes last to cover the point where the three petals meet.
    cairo_arc(cr, cx, cy, s * 0.18, 0, 2 * M_PI);
    c.Source(Rgba::Parse("#ff7aa8"));
    cairo_fill_preserve(cr);
    c.Stroke(palette::kInk, 1.5);
  }
  // Small text panels keep their edges free: a tip may run close to them.
  if (w < 160 || h < 100) return;
  for (int e = 0; e < 2; ++e) {
    const double gx = x + w / 2, gy = e ? y + h : y;
    c.Polygon(4, gx, gy, 7, 0);
    c.FillVertical(Rgba::Parse("#ff7aa8"), Rgba::Parse("#a01f5a"), gy - 7, gy + 7, true);
    c.Stroke(palette::kInk, 2);
  }
}

void DrawDiamond(Canvas& c, double cx, double cy, double size) {
  // A brilliant cut drawn line by line, so its facets read at any size.
  const Rgba ice = Rgba::Parse("#8ff3ff");
  const double S = size, y0 = cy - 0.36 * S, y1 = cy - 0.1 * S, y2 = cy + 0.42 * S;
  cairo_t* cr = c.cr();
  // Filling uses up the path and the facets need paths of their own, so the outline is kept as a
  // lambda and traced twice. The second time is last, putting the ink edge over the ends of the
  // facet lines.
  auto outline = [&] {
    cairo_move_to(cr, cx - 0.28 * S, y0);
    cairo_line_to(cr, cx + 0.28 * S, y0);
    cairo_line_to(cr, cx + 0.47 * S, y1);
    cairo_line_to(cr, cx, y2);
    cairo_line_to(cr, cx - 0.47 * S, y1);
    cairo_close_path(cr);
  };
  outline();
  c.FillVertical(ice.Lighter(0.55), ice.Darker(0.35), y0, y2);
  // Open lines gathered into a single stroke: the widest level, the zigzag of the crown above it,
  // then the two lines running down to the tip.
  cairo_move_to(cr, cx - 0.47 * S, y1);
  cairo_line_to(cr, cx + 0.47 * S, y1);
  cairo_move_to(cr, cx - 0.28 * S, y0);
  cairo_line_to(cr, cx - 0.14 * S, y1);
  cairo_line_to(cr, cx, y0);
  cairo_line_to(cr, cx + 0.14 * S, y1);
  cairo_line_to(cr, cx + 0.28 * S, y0);
  cairo_move_to(cr, cx - 0.14 * S, y1);
  cairo_line_to(cr, cx, y2);
  cairo_line_to(cr, cx + 0.14 * S, y1);
  c.Stroke(ice.Darker(0.55), std::fmax(0.8, S * 0.035));
  cairo_move_to(cr, cx - 0.25 * S, y0 + 0.03 * S);
  cairo_line_to(cr, cx - 0.05 * S, y0 + 0.03 * S);
  cairo_line_to(cr, cx - 0.15 * S, y1 - 0.03 * S);
  cairo_close_path(cr);
  c.Source({1, 1, 1, 0.8});
  cairo_fill(cr);
  outline();
  c.Stroke(palette::kInk, std::fmax(1.0, S * 0.06));
}

void DrawEnergy(Canvas& c, double cx, double cy, double size) {
  const double top = cy - size * 0.45, r = size * 0.3, by = cy + size * 0.15;
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + r * 0.4, by - r * 1.2, cx + r, by - r * 0.5, cx + r, by);
  // With y pointing down, the arc from 0 to pi runs through the bottom. It starts where the first
  // curve ended and stops where the mirrored one begins, so the sides join without a step.
  cairo_arc(cr, cx, by, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, by - r * 0.5, cx - r * 0.4, by - r * 1.2, cx, top);
  cairo_close_path(cr);
  c.FillVertical(Rgba::Parse("#c8ffd8"), Rgba::Parse("#22a85a"), top, by + r, true);
  c.Stroke(palette::kInk, std::fmax(1.2, size * 0.06));
  c.Ellipse(cx - r * 0.35, by - r * 0.2, r * 0.18, r * 0.32);
  c.Source({1, 1, 1, 0.75});
  cairo_fill(cr);
}

// Eight frames give 0, 0.125 and so on up to 0.875; 1 is left out because it would repeat frame 0
// in a loop. A count of 1 or less gives 0, which also avoids dividing by zero.
double Progress(const Item& item) {
  // frame / count: loops close seamlessly and one-shot effects end nearly faded, not empty.
  return item.count > 1 ? static_cast<double>(item.frame) / item.count : 0.0;
}

}  // namespace assetgen
