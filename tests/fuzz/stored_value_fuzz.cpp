// The stored-value decoding of the saved progress and the settings file reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/readerwriter.h"
#include "data/textnumber.h"
#include "engine/storage/filestoragebackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string decoded = ReaderWriter::Decode(text);
  data::ParseLeadingInt(decoded.c_str());
  std::strtod(decoded.c_str(), nullptr);
  // Whatever text decodes to, encoding it gives a value that decodes back to the same text.
  if (ReaderWriter::Decode(ReaderWriter::Encode(decoded)) != decoded) std::abort();

  engine::StorageBackend::Values values;
  if (engine::FileStorageBackend::Parse(text, &values)) {
    engine::StorageBackend::Values again;
    if (!engine::FileStorageBackend::Parse(engine::FileStorageBackend::Serialize(values), &again) ||
        again != values) {
      std::abort();
    }
  }
  return 0;
}
