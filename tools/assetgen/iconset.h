// Icons from the free icon sets installed with npm (iconify JSON files), as SVG documents.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace assetgen {

class IconSet {
 public:
  // `root` holds node_modules/@iconify-json/<set>/icons.json.
  static void SetRoot(const std::string& root);
  // "game-icons:bat" -> a complete SVG document, or "" when the set or icon is
  // missing (the caller then draws its own fallback). `color` replaces "currentColor".
  static std::string Svg(const std::string& ref, const std::string& color = "#ffffff");
  // Every icon reference asked for so far and whether it was found.
  static std::map<std::string, bool> Used();

 private:
  struct Set {
    bool loaded = false;
    std::string json;
    int width = 16, height = 16;
  };
  static Set* Load(const std::string& set);
};

}  // namespace assetgen
