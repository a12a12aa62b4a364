// The nesting count the XML readers check first, against the reader itself on any text: when
// the count is within the limit and the reader takes the text, the tree it builds is exactly as
// deep as counted (a count too low would let a deep text through to exhaust the stack).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resource/xmlnesting.h"
#include "tests/support/xmlreaderdepth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.c_str();  // what a reader sees: the text up to its first zero byte
  const int counted = engine::XmlNesting(text.c_str());
  if (counted > engine::kMaxXmlNesting) return 0;
  const int depth = testsupport::XmlReaderDepth(text);
  if (depth >= 0 && depth != counted) std::abort();
  return 0;
}
