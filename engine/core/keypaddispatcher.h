#pragma once

#include <vector>

namespace engine {

class KeypadDelegate;

// Delivers the back (and menu) key to every registered delegate in order of registration.
// Delegates may be added or removed while a key is delivered: a removed one is not called after
// its removal, an added one first hears the next key.
class KeypadDispatcher {
 public:
  void AddDelegate(KeypadDelegate* delegate);
  void RemoveDelegate(KeypadDelegate* delegate);
  void RemoveAllDelegates();
  bool HasDelegate(const KeypadDelegate* delegate) const;

  void DispatchBackClicked();
  void DispatchMenuClicked();

 private:
  void Dispatch(bool back);

  std::vector<KeypadDelegate*> delegates_;
  int dispatching_ = 0;
  bool needs_compact_ = false;
};

}  // namespace engine
