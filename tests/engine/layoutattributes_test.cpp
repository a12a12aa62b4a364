#include <gtest/gtest.h>

#include <string>

#include "engine/layout/layoutattributes.h"

namespace engine {
namespace {

// Numbers of the layout file: plain decimals with an optional sign and exponent; anything else
// (blanks inside, a second sign, hexadecimal, a value out of range) gives the fallback.
TEST(LayoutAttributesTest, FloatsAreReadAsPlainDecimalsOnly) {
  const struct {
    const char* text;
    float expected;
  } cases[] = {
      {"1.5", 1.5f},   {" 2", 2.0f},   {"+3", 3.0f},    {"-0.25", -0.25f}, {"1e2", 100.0f},
      {"", -7.0f},     {"abc", -7.0f}, {"1.5x", -7.0f}, {"0x10", -7.0f},   {"++1", -7.0f},
      {"\t1", -7.0f},  {"1 ", -7.0f},  {"1e99", -7.0f},
  };
  for (const auto& c : cases) {
    LayoutAttributes attributes;
    attributes.Add("v", c.text);
    EXPECT_EQ(attributes.Float("v", -7.0f), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace engine
