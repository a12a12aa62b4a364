#pragma once

namespace engine {

// The XML reader descends one call per element level, so a text nested deep enough exhausts the
// stack. No file of the game nests more than a few levels; every reader of XML refuses a text
// nested deeper than this before reading it.
constexpr int kMaxXmlNesting = 64;

// The deepest element nesting the XML reader (rapidxml, with the flags every reader here uses)
// reaches on a zero-terminated text, a lone root element being 1. It is counted without
// recursion by taking the same steps through the text as the reader: the count agrees with the
// reader on every text it reads, and on a text it refuses it is never less than the depth the
// reader reaches before giving up. Counting stops as soon as the depth passes `limit`.
int XmlNesting(const char* text, int limit = kMaxXmlNesting);

}  // namespace engine
