// The depth of the element tree the XML reader builds from a text, to hold the engine's nesting
// count against.
#pragma once

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The deepest element nesting of what the reader makes of text (a lone root is 1), or -1 when
// the reader refuses it. The reader recurses per level: give it only texts counted shallow.
inline int XmlReaderDepth(std::string text) {
  rapidxml::xml_document<> doc;
  try {
    doc.parse<0>(text.data());
  } catch (const rapidxml::parse_error&) {
    return -1;
  }
  int deepest = 0;
  std::vector<std::pair<const rapidxml::xml_node<>*, int>> open = {{&doc, 0}};
  while (!open.empty()) {
    auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    for (auto* child = node->first_node(); child; child = child->next_sibling()) {
      if (child->type() == rapidxml::node_element) open.push_back({child, depth + 1});
    }
  }
  return deepest;
}

}  // namespace testsupport
