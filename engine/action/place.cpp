/*
 * Puts the target at a stored position on Update, with no steps between; without a target it does
 * nothing.
 */
#include "engine/action/place.h"

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

Place* Place::create(const Point& position) {
  Place* action = new Place();
  action->position_ = position;
  return Autoreleased(action);
}

Place* Place::Clone() const {
  return create(position_);
}

void Place::Update(float t) {
  (void)t;
  if (target_) target_->set_position(position_);
}

}  // namespace engine
