#pragma once

#include <functional>

namespace engine {

class LayoutAttributes;
class LayoutOwner;
class Node;

// How the layout reader makes the nodes of one class.
struct NodeLoader {
  using Create = std::function<Node*(const LayoutAttributes& attributes)>;
  using Apply =
      std::function<void(Node* node, const LayoutAttributes& attributes, LayoutOwner* owner)>;
  using AddChild = std::function<void(Node* parent, Node* child, int index)>;

  // Makes the node (autoreleased); null when it cannot.
  Create create;
  // Applies the class's own attributes, after the common ones; `owner` resolves selectors.
  // May be empty.
  Apply apply;
  // Puts the built child number `index` (from 0, document order) into the node; empty: AddChild
  // with the child's z-order and tag.
  AddChild add_child;
  // A game class: its node owns the bindings inside it and hears the loaded call.
  bool custom = false;
};

}  // namespace engine
