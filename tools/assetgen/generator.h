// Turns the manifest into the runtime asset root: groups the items into outputs (one texture
// and frame list per atlas, one file per picture, sound, font, ...), skips the outputs whose
// inputs are unchanged since the last run, and makes the rest on several threads.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace assetgen {

class Generator {
 public:
  struct Options {
    std::string manifest;  // assets/manifest.txt
    std::string out;       // Resources/
    std::string stamps;    // where the input hash of every output is kept; default <out>.stamps
    int threads = 2;
    bool force = false;  // redraw everything
  };
  struct Output {
    std::string path;  // the file written (a frame list for an atlas)
    std::vector<const Item*> items;
  };

  explicit Generator(const Options& options) : options_(options) {}
  // Returns false when the manifest is bad or an output could not be written.
  bool Run();
  // The outputs of a loaded manifest, in the order they are made.
  static std::vector<Output> Plan(const Manifest& manifest);

 private:
  bool Make(const Output& output, int* stand_ins);
  // The icons drawn so far that a credits file of the manifest (credits=SET) does not name
  // with their author; each is reported. Returns how many.
  static int CheckCredits(const Manifest& manifest);
  Options options_;
};

// Draws one picture item into a new image surface (never null).
cairo_surface_t* RenderItem(const Item& item, int* stand_ins);

}  // namespace assetgen
