// The configuration's Base64 decoders, plain and keyed, with every output capacity up to the
// size the text needs: they never write past their output and always agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/configencoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.c_str();  // a zero-terminated text
  int room = static_cast<int>(text.size() * 3 / 4 + 3);
  // Exactly sized heap buffers, so any write past the end is caught.
  int capacity = size > 0 ? data[0] % (room + 1) : 0;
  std::vector<char> exact(static_cast<size_t>(room));
  int full = config::Base64Decode(exact.data(), room, text.c_str());
  char* small = static_cast<char*>(std::malloc(capacity > 0 ? capacity : 1));
  int limited = config::Base64Decode(small, capacity, text.c_str(), config::kConfigKey);
  if (full >= 0 && full <= capacity && limited != full) std::abort();
  if (full >= 0 && full > capacity && limited != config::kBase64TooLong) std::abort();
  if (full < 0 && limited >= 0) std::abort();
  if (full >= 0) {
    // Re-encoding the decoded bytes and decoding again gives the same bytes.
    std::vector<char> encoded(config::Base64EncodedSize(full));
    config::Base64Encode(encoded.data(), exact.data(), full);
    std::vector<char> again(static_cast<size_t>(full) + 1);
    if (config::Base64Decode(again.data(), full, encoded.data()) != full ||
        std::memcmp(again.data(), exact.data(), static_cast<size_t>(full)) != 0) {
      std::abort();
    }
  }
  std::free(small);
  return 0;
}
