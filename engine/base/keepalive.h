#pragma once

#include "engine/base/ref.h"

namespace engine {

// Retains an object for a scope when it is an engine object (a Ref), so that a handler called
// through an interface may remove and free itself before the call returns.
class KeepAlive {
 public:
  template <class T>
  explicit KeepAlive(T* object) : ref_(dynamic_cast<Ref*>(object)) {
    if (ref_) ref_->Retain();
  }
  ~KeepAlive() {
    if (ref_) ref_->Release();
  }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

 private:
  Ref* ref_;
};

}  // namespace engine
