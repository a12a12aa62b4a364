#pragma once

#include <string>

#include "engine/scene/controlbutton.h"
#include "engine/scene/menuitem.h"

namespace engine {

class Node;

// What a layout file binds to: the reader's root owner, and every node of a custom class (a class
// registered with NodeLoaderLibrary::RegisterCustomClass) for the nodes inside it.
//
// For a node with `member="Name"` the owner is asked to take it; for a menu item or control
// button with `selector="Name"` it is asked for the callback (null: the item gets none). A custom
// node hears OnLayoutLoaded once it and everything inside it are built.
class LayoutOwner {
 public:
  virtual ~LayoutOwner() = default;
  // True when the owner took the node.
  virtual bool AssignLayoutMember(const std::string& /*name*/, Node* /*node*/) { return false; }
  virtual MenuItem::Callback ResolveMenuSelector(const std::string& /*name*/) { return nullptr; }
  virtual ControlButton::Callback ResolveControlSelector(const std::string& /*name*/) {
    return nullptr;
  }
  virtual void OnLayoutLoaded() {}
};

}  // namespace engine
