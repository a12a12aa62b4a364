// The asset manifest: every name the game asks for, where it lives and how it is made.
//
// One entry a line, blank lines and lines starting with '#' ignored. Columns by kind:
//   frame    NAME          ATLAS  WxH   RECIPE key=value...   a frame of the frame list ATLAS
//   anim     PREFIX COUNT  ATLAS  WxH   RECIPE key=value...   frames PREFIX0.png ..
//   PREFIX<COUNT-1>.png image    NAME                 WxH   RECIPE key=value...   a picture file
//   sound    NAME                 SECS  RECIPE key=value...   an .ogg or .mp3 file
//   font     NAME                 SOURCE                      a font file copied from SOURCE
//   file     NAME                 SOURCE key=value...         any other file copied as it is
//   (a SOURCE not starting with '/' is relative to the manifest's folder; credits=SET on a
//   file says it names the author of every icon of that set the pictures use)
//   charmap  NAME                 WxH   RECIPE key=value...   a character-map font, WxH per glyph
//   particle NAME                       RECIPE key=value...   a particle system file
//   layout   NAME                       RECIPE key=value...   a layout file
// NAME may hold ranges in braces, "prop/{0..4,6}.png"; each range number reaches the recipe as
// the parameter n0 (first range), n1 (second range). Values may hold spaces written as '_'.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

enum class Kind { kFrame, kImage, kSound, kFont, kFile, kCharMap, kParticle, kLayout };

// One concrete asset after range and animation expansion.
struct Item {
  Kind kind = Kind::kFrame;
  std::string name;   // the asset path or frame name the game asks for
  std::string atlas;  // frame list path for frames ("prop.plist"), empty otherwise
  int width = 0;      // picture size in pixels (glyph cell for character maps)
  int height = 0;
  double seconds = 0;  // sound length
  std::string source;  // font source file
  std::string recipe;
  std::map<std::string, std::string> params;
  int frame = 0;  // animation frame index and count (0 and 1 for still pictures)
  int count = 1;
  int line = 0;      // manifest line, for messages
  std::string text;  // the manifest line the item came from

  std::string Param(const std::string& key, const std::string& fallback = "") const;
  double Number(const std::string& key, double fallback = 0) const;
};

class Manifest {
 public:
  // Reads and expands the manifest; false (with a message in error()) on the first bad line.
  bool Load(const std::string& path);
  bool Parse(const std::string& text);

  const std::vector<Item>& items() const { return items_; }
  const std::string& error() const { return error_; }

  // The texture a frame list packs into: the list's path with ".plist" replaced by ".png".
  static std::string TextureOf(const std::string& atlas);
  // Expands "a{0..2,5}b{1..2}" into every name with the range numbers used for each.
  static bool ExpandName(const std::string& pattern,
                         std::vector<std::pair<std::string, std::vector<int>>>* out);

 private:
  bool ParseLine(const std::string& line, int number);

  std::vector<Item> items_;
  std::string error_;
};

}  // namespace assetgen
