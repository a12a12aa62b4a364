#pragma once

#include <string>

namespace engine {

class LayoutOwner;
class Node;
class NodeLoaderLibrary;

// Builds a node tree from a layout file (engine/FORMATS.md): each element's node is made by the
// loader of its class, takes the common attributes, then its class's own, then its children in
// document order. `member` and `selector` bind to the owner: the nearest enclosing node of a
// custom class, or the reader's root owner. A custom node hears its loaded call once it and all
// its children are built, so inner custom nodes finish first.
//
// An element of an unknown class is logged and left out with everything inside it; a file that
// is missing or not a layout gives null.
class LayoutReader {
 public:
  explicit LayoutReader(const NodeLoaderLibrary* library) : library_(library) {}

  // The root node (autoreleased), or null.
  Node* ReadNodeGraphFromFile(const std::string& filename, LayoutOwner* owner) const;
  Node* ReadNodeGraphFromString(const std::string& xml, LayoutOwner* owner) const;

 private:
  Node* Read(const std::string& xml, const std::string& source, LayoutOwner* owner) const;

  const NodeLoaderLibrary* library_;
};

}  // namespace engine
