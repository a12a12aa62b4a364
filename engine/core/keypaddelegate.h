/*
 * Key callbacks with empty defaults, so a receiver overrides only what it needs.
 */
#pragma once

namespace engine {

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void KeyBackClicked() {}
  virtual void KeyMenuClicked() {}
};

}  // namespace engine
