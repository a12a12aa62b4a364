#include "engine/action/spawn.h"

#include <algorithm>

#include "engine/action/actiontiming.h"
#include "engine/action/delaytime.h"
#include "engine/action/sequence.h"
#include "engine/base/create.h"
#include "engine/base/log.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return InitAndAutoreleaseWith(new Spawn(),
                                [&](Spawn* action) { return action->InitWithActions(actions); });
}

bool Spawn::InitWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (a == nullptr) {
      Log(LogPriority::kError, "Spawn: an action is null");
      COVEN_ASSERT(false);
      return false;
    }
  }
  for (FiniteTimeAction* a : actions) {
    a->Retain();
    actions_.push_back(a);
    longest = std::max(longest, a->duration());
  }
  finished_.assign(actions_.size(), true);
  InitWithDuration(longest);
  return true;
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : actions_) a->Release();
}

Spawn* Spawn::Clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->Clone());
  return create(copies);
}

// Each part reversed and, when shorter than the whole, delayed so that it ends with it.
Spawn* Spawn::Reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (FiniteTimeAction* a : actions_) {
    FiniteTimeAction* r = a->Reverse();
    if (r == nullptr) return nullptr;
    if (a->duration() < duration_) {
      r = Sequence::create({DelayTime::create(duration_ - a->duration()), r});
    }
    reversed.push_back(r);
  }
  return create(reversed);
}

void Spawn::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  for (size_t i = 0; i < actions_.size(); ++i) {
    finished_[i] = false;
    actions_[i]->StartWithTarget(target);
  }
}

void Spawn::Stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) {
      finished_[i] = true;
      actions_[i]->Stop();
    }
  }
  ActionInterval::Stop();
}

void Spawn::Update(float t) {
  double now = t >= 1 ? duration_ : static_cast<double>(t) * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (target_ == nullptr) return;  // a part stopped the whole
    if (finished_[i]) continue;
    FiniteTimeAction* a = actions_[i];
    double d = a->duration();
    if (now + kActionTimeEpsilon >= d) {
      a->Update(1);
      if (finished_[i]) continue;
      finished_[i] = true;
      a->Stop();
    } else {
      a->Update(static_cast<float>(now / d));
    }
  }
}

}  // namespace engine
