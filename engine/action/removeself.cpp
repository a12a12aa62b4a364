/*
 * Takes the target out of its parent on Update. The removal is not undone by Reverse, which gives
 * another RemoveSelf.
 */
#include "engine/action/removeself.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() {
  RemoveSelf* action = new RemoveSelf();
  return Autoreleased(action);
}

RemoveSelf* RemoveSelf::Clone() const {
  return create();
}
ActionInstant* RemoveSelf::Reverse() const {
  return create();
}

void RemoveSelf::Update(float t) {
  (void)t;
  if (target_) target_->RemoveFromParent(true);
}

}  // namespace engine
