// The configuration loader on arbitrary files and arbitrary decoded documents: it refuses or
// accepts, and never reads or writes outside its buffers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/config.h"
#include "data/configencoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  if (size > 0 && data[0] & 1) {
    // As an encoded file.
    config::LoadConfigFile(text + 1, size - 1, config::kConfigKey);
  } else {
    // As the inner document, and wrapped the way the writer wraps it.
    std::string document(text, size);
    config::LoadConfigDocument(document.data(), document.size());
    std::string file = config::BuildConfigFile(document, config::kConfigKey);
    config::LoadConfigFile(file.data(), file.size(), config::kConfigKey);
  }
  return 0;
}
