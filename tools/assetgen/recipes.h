// The drawing recipes the manifest names. A recipe draws one picture of item.width by
// item.height pixels onto a cleared, transparent canvas; animation recipes use item.frame and
// item.count so that every frame moves.
#pragma once

#include <map>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/manifest.h"

namespace assetgen {

using DrawFn = void (*)(Canvas&, const Item&);
using RecipeTable = std::map<std::string, DrawFn>;

// Each family of pictures adds its recipes to the table.
void AddPropRecipes(RecipeTable* table);
void AddEffectRecipes(RecipeTable* table);
void AddBlastRecipes(RecipeTable* table);
void AddElementRecipes(RecipeTable* table);
void AddCharacterRecipes(RecipeTable* table);
void AddWitchRecipes(RecipeTable* table);
void AddInterfaceRecipes(RecipeTable* table);
void AddWidgetRecipes(RecipeTable* table);
void AddSceneRecipes(RecipeTable* table);

// The recipe of that name, or null.
DrawFn FindRecipe(const std::string& name);
// Draws `item` with its recipe; an unknown recipe draws a labelled stand-in so that no
// picture is ever missing. Returns false when the stand-in was used.
bool DrawItem(Canvas& canvas, const Item& item);

// Small shared pieces the families use.
Rgba ParamColor(const Item& item, const std::string& key, const Rgba& fallback);
// A glossy jewel-like badge: rounded body, rim, top highlight.
void DrawGem(Canvas& c, double x, double y, double w, double h, double radius, const Rgba& base,
             const Rgba& rim);
// An icon of the sets as a character in the game's drawn style: its silhouette in `color`
// shaded from light to dark, an ink outline and a pale rim outside that so it stands out on
// the dark panels; false when the icon is missing.
bool DrawSticker(Canvas& c, const std::string& icon, double x, double y, double w, double h,
                 const Rgba& color, double outline = 3);
// A panel of the interface: the body shaded from `top` to `bottom` with a faint pattern of
// stars and a gloss, a gold rim with a dark edge and a thin inner line, scrollwork in the
// corners and a small jewel at the middle of the top and bottom edges when there is room.
void DrawPanelFrame(Canvas& c, double x, double y, double w, double h, double radius,
                    const Rgba& top, const Rgba& bottom);
// The one diamond (the currency) and the one drop of energy every picture shows, centred on
// (cx, cy) and `size` pixels tall.
void DrawDiamond(Canvas& c, double cx, double cy, double size);
void DrawEnergy(Canvas& c, double cx, double cy, double size);
// Frame progress of an animation item, from 0 for the first frame towards 1.
double Progress(const Item& item);

}  // namespace assetgen
