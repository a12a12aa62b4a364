#include "tools/assetgen/recipes.h"

#include <cmath>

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
  cairo_save(canvas.cr());
  cairo_new_path(canvas.cr());
  fn(canvas, item);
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
  c.Stroke(rim, std::fmax(1.5, std::fmin(w, h) * 0.05));
  c.RoundRect(x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.36, radius * 0.7);
  c.FillVertical({1, 1, 1, 0.55}, {1, 1, 1, 0.0}, y + h * 0.07, y + h * 0.43);
}

bool DrawSticker(Canvas& c, const std::string& icon, double x, double y, double w, double h,
                 const Rgba& color, double outline) {
  const Rgba rim = color.Lighter(0.65).With(0.85);
  if (!c.OutlinedIcon(icon, x, y, w, h, rim, rim, rim, outline + 2.5, 0.5)) return false;
  return c.OutlinedIcon(icon, x, y, w, h, color.Lighter(0.35), color.Darker(0.35), palette::kInk,
                        outline, 0.5);
}

double Progress(const Item& item) {
  // frame / count: loops close seamlessly and one-shot effects end nearly faded, not empty.
  return item.count > 1 ? static_cast<double>(item.frame) / item.count : 0.0;
}

}  // namespace assetgen
