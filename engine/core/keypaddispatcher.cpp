/*
 * Keeps plain delegate pointers in order and calls them by index for each key. While dispatching_
 * is above zero a removal only nulls its slot, so positions hold; the outermost Dispatch erases
 * the nulls as it ends.
 */
#include "engine/core/keypaddispatcher.h"

#include <algorithm>

#include "engine/base/keepalive.h"
#include "engine/core/keypaddelegate.h"

namespace engine {

void KeypadDispatcher::AddDelegate(KeypadDelegate* delegate) {
  // Null is refused because a null slot marks a removed delegate.
  if (delegate == nullptr || HasDelegate(delegate)) return;
  delegates_.push_back(delegate);
}

void KeypadDispatcher::RemoveDelegate(KeypadDelegate* delegate) {
  auto it = std::find(delegates_.begin(), delegates_.end(), delegate);
  if (it == delegates_.end()) return;
  if (dispatching_ > 0) {
    *it = nullptr;
    needs_compact_ = true;
  } else {
    delegates_.erase(it);
  }
}

void KeypadDispatcher::RemoveAllDelegates() {
  if (dispatching_ > 0) {
    std::fill(delegates_.begin(), delegates_.end(), nullptr);
    needs_compact_ = true;
  } else {
    delegates_.clear();
  }
}

bool KeypadDispatcher::HasDelegate(const KeypadDelegate* delegate) const {
  return delegate != nullptr &&
         std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::DispatchBackClicked() {
  Dispatch(true);
}
void KeypadDispatcher::DispatchMenuClicked() {
  Dispatch(false);
}

void KeypadDispatcher::Dispatch(bool back) {
  // A counter and not a flag, since a callback may dispatch another key.
  ++dispatching_;
  // Fixed before the loop: with two delegates, one added by a callback lands at index 2 and is not
  // reached.
  size_t count = delegates_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read afresh by index, as an addition may move the vector's storage.
    KeypadDelegate* delegate = delegates_[i];
    if (delegate == nullptr) continue;
    KeepAlive keep(delegate);
    if (back) {
      delegate->KeyBackClicked();
    } else {
      delegate->KeyMenuClicked();
    }
  }
  if (--dispatching_ == 0 && needs_compact_) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), nullptr), delegates_.end());
    needs_compact_ = false;
  }
}

}  // namespace engine
