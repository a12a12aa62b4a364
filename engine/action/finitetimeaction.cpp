/*
 * Gives actions without an opposite a default Reverse that returns null.
 */
#include "engine/action/finitetimeaction.h"

namespace engine {

FiniteTimeAction* FiniteTimeAction::Reverse() const {
  Action::Reverse();
  return nullptr;
}

}  // namespace engine
