// assetgen: makes the game's runtime asset root from the manifest and recipes in assets/.
//
//   assetgen --manifest assets/manifest.txt --out build/Resources [--stamps DIR] [--jobs N]
//   [--force]
// Outputs whose inputs (manifest lines, font files, the generator itself) are unchanged since
// the last run are kept as they are; --force makes everything again.
//   assetgen --manifest assets/manifest.txt --out build/Resources --contact-sheet DIR
//   assetgen --manifest assets/manifest.txt --out build/Resources --report
// --report prints the review figures (prop contrast, sound loudness) of the generated root.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "tools/assetgen/contactsheet.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/report.h"

namespace {

constexpr char kUsage[] =
    "usage: assetgen --manifest FILE --out DIR [--stamps DIR] [--jobs N] [--force] "
    "[--contact-sheet DIR] [--report]\n";

}  // namespace

int main(int argc, char** argv) {
  assetgen::Generator::Options options;
  // The machine is shared with other builds: four threads unless told otherwise.
  options.threads = std::min(4, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  std::string sheets;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](const char* flag) -> const char* {
      if (std::strcmp(argv[i], flag) != 0 || i + 1 >= argc) return nullptr;
      return argv[++i];
    };
    if (const char* v = value("--manifest")) {
      options.manifest = v;
    } else if (const char* v = value("--out")) {
      options.out = v;
    } else if (const char* v = value("--stamps")) {
      options.stamps = v;
    } else if (const char* v = value("--jobs")) {
      options.threads = std::max(1, std::atoi(v));
    } else if (const char* v = value("--contact-sheet")) {
      sheets = v;
    } else if (std::strcmp(argv[i], "--force") == 0) {
      options.force = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (std::strcmp(argv[i], "--report") == 0) {
      report = true;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (options.manifest.empty() || options.out.empty()) {
    std::fprintf(stderr, "assetgen: --manifest and --out are required\n");
    return 2;
  }
  assetgen::Generator generator(options);
  if (!generator.Run()) return 1;
  if (!sheets.empty() && !assetgen::WriteContactSheets(options.manifest, options.out, sheets))
    return 1;
  if (report && !assetgen::WriteReport(options.manifest, options.out)) return 1;
  return 0;
}
