// Any command line (the input split at NUL bytes into arguments): it is taken or refused with
// a message, and what is taken keeps the promises of the options.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/desktop/desktopoptions.h"

namespace {

void Expect(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"covenclash"};
  std::string word;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);

  engine::DesktopOptions options;
  std::string error;
  if (!engine::DesktopOptions::Parse(static_cast<int>(words.size()), argv.data(), &options,
                                     &error)) {
    Expect(!error.empty() && error.find('\n') == std::string::npos);
    return 0;
  }
  if (options.has_size()) {
    Expect(options.width() >= 1 && options.width() <= 8192);
    Expect(options.height() >= 1 && options.height() <= 8192);
  } else {
    Expect(options.width() == 0 && options.height() == 0);
  }
  Expect(options.frames() == -1 || options.frames() > 0);
  Expect(options.seconds() < 0.0 || options.seconds() > 0.0);
  Expect(options.frames() == -1 || options.seconds() < 0.0);
  const std::string& shot = options.screenshot();
  Expect(shot.empty() || shot.size() >= 5);
  return 0;
}
