#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of a screen: the window's size, anchored at its centre, placed by its lower-left
// corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
