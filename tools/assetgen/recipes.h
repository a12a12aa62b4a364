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
void AddElementRecipes(RecipeTable* table);
void AddCharacterRecipes(RecipeTable* table);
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
// Frame progress of an animation item, from 0 for the first frame towards 1.
double Progress(const Item& item);

}  // namespace assetgen
