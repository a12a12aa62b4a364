#include "engine/resource/xmlnesting.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The reader's character classes. Element names take anything but blanks, '/', '>', '?' and the
// end (quotes and '<' included); attribute names also stop at '!', '<' and '='.
bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool NameChar(char c) {
  return c != '\0' && !Blank(c) && c != '/' && c != '>' && c != '?';
}
bool AttributeNameChar(char c) {
  return NameChar(c) && c != '!' && c != '<' && c != '=';
}

const char* SkipBlanks(const char* p) {
  while (Blank(*p)) ++p;
  return p;
}

// Just past the next `marker`, or nullptr when the text ends first.
const char* Past(const char* p, const char* marker) {
  const char* at = std::strstr(p, marker);
  return at ? at + std::strlen(marker) : nullptr;
}

// A document type declaration after "<!DOCTYPE ": up to its '>', passing over bracketed parts.
const char* PastDoctype(const char* p) {
  while (*p != '>') {
    if (*p == '\0') return nullptr;
    if (*p++ != '[') continue;
    for (int brackets = 1; brackets > 0; ++p) {
      if (*p == '\0') return nullptr;
      if (*p == '[') ++brackets;
      if (*p == ']') --brackets;
    }
  }
  return p + 1;
}

// A node other than an element, p just after its '<' ('?' or '!'): just past it, or nullptr
// where the reader would stop.
const char* PastSpecialNode(const char* p) {
  if (*p == '?') return Past(p + 1, "?>");  // declaration or processing instruction
  if (std::strncmp(p, "!--", 3) == 0) return Past(p + 3, "-->");
  if (std::strncmp(p, "![CDATA[", 8) == 0) return Past(p + 8, "]]>");
  if (std::strncmp(p, "!DOCTYPE", 8) == 0 && Blank(p[8])) return PastDoctype(p + 9);
  const char* end = std::strchr(p + 1, '>');  // any other "<!...>"
  return end ? end + 1 : nullptr;
}

// An element's attributes: just past the last one, or nullptr where the reader would stop.
// Entities in values are not looked at: they never end a value, and a bad one only makes the
// reader stop sooner.
const char* PastAttributes(const char* p) {
  while (AttributeNameChar(*p)) {
    while (AttributeNameChar(*p)) ++p;
    p = SkipBlanks(p);
    if (*p++ != '=') return nullptr;
    p = SkipBlanks(p);
    const char quote = *p++;
    if (quote != '"' && quote != '\'') return nullptr;
    p = std::strchr(p, quote);
    if (p == nullptr) return nullptr;
    p = SkipBlanks(p + 1);
  }
  return p;
}

}  // namespace

int XmlNesting(const char* text, int limit) {
  const char* p = text;
  if (std::strncmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
  int depth = 0;  // elements open around p
  int deepest = 0;
  while (p != nullptr) {
    p = SkipBlanks(p);
    if (depth == 0) {
      // Between top-level nodes only blanks may stand.
      if (*p != '<') return deepest;
    } else if (*p == '\0') {
      return deepest;
    } else if (*p != '<') {
      p = std::strchr(p, '<');  // character data
      continue;
    } else if (p[1] == '/') {
      // An end tag closes the innermost element whatever name it gives.
      p += 2;
      while (NameChar(*p)) ++p;
      p = SkipBlanks(p);
      if (*p != '>') return deepest;
      ++p;
      --depth;
      continue;
    }
    ++p;  // past '<'
    if (*p == '?' || *p == '!') {
      p = PastSpecialNode(p);
      continue;
    }
    const char* name = p;
    while (NameChar(*p)) ++p;
    if (p == name) return deepest;
    deepest = std::max(deepest, depth + 1);
    if (deepest > limit) return deepest;
    p = PastAttributes(SkipBlanks(p));
    if (p == nullptr) return deepest;
    if (*p == '>') {
      ++depth;
      ++p;
    } else if (p[0] == '/' && p[1] == '>') {
      p += 2;
    } else {
      return deepest;
    }
  }
  return deepest;
}

}  // namespace engine
