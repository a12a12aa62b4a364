/*
 * Runs its parts side by side on one clock that lasts as long as the longest part. Update turns
 * the overall progress into a time and from it works out each part's own progress. A part that
 * reaches its end is shown there, stopped and flagged as finished, so later updates and Stop()
 * pass over it. The spawn holds a reference to each part until it is destroyed.
 */
#include "engine/action/spawn.h"

#include <algorithm>

#include "engine/action/actiontiming.h"
#include "engine/action/delaytime.h"
#include "engine/action/sequence.h"
#include "engine/base/create.h"
#include "engine/base/log.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return InitAndAutoreleaseWith(new Spawn(), [&](Spawn* action) {
    return action->InitWithActions(actions.begin(), actions.end());
  });
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return InitAndAutoreleaseWith(new Spawn(), [&](Spawn* action) {
    return action->InitWithActions(actions.data(), actions.data() + actions.size());
  });
}

// Nulls are looked for before anything is retained, so a failed call leaves no part behind. An
// empty range gives a duration of 0.
bool Spawn::InitWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
  float longest = 0;
  for (FiniteTimeAction* const* a = first; a != last; ++a) {
    if (*a == nullptr) {
      Log(LogPriority::kError, "Spawn: an action is null");
      COVEN_ASSERT(false);
      return false;
    }
  }
  parts_.reserve(static_cast<size_t>(last - first));
  for (FiniteTimeAction* const* a = first; a != last; ++a) {
    (*a)->Retain();
    // Parts count as finished until StartWithTarget, so a Stop before the first run does not reach
    // parts that never started.
    parts_.push_back(Part{*a, true});
    longest = std::max(longest, (*a)->duration());
  }
  InitWithDuration(longest);
  return true;
}

Spawn::~Spawn() {
  for (const Part& part : parts_) part.action->Release();
}

Spawn* Spawn::Clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const Part& part : parts_) copies.push_back(part.action->Clone());
  return create(copies);
}

// Each part reversed and, when shorter than the whole, delayed so that it ends with it.
Spawn* Spawn::Reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (const Part& part : parts_) {
    FiniteTimeAction* a = part.action;
    FiniteTimeAction* r = a->Reverse();
    if (r == nullptr) return nullptr;
    // With parts of 1 and 3 seconds, the short one becomes a wait of 2 seconds followed by its
    // reverse, so it plays in the last second.
    if (a->duration() < duration_) {
      r = Sequence::create({DelayTime::create(duration_ - a->duration()), r});
    }
    reversed.push_back(r);
  }
  return create(reversed);
}

void Spawn::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  for (size_t i = 0; i < parts_.size(); ++i) {
    parts_[i].finished = false;
    parts_[i].action->StartWithTarget(target);
  }
}

void Spawn::Stop() {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (!parts_[i].finished) {
      // Flagged before the call, so a nested Stop() does not stop the same part twice.
      parts_[i].finished = true;
      parts_[i].action->Stop();
    }
  }
  ActionInterval::Stop();
}

void Spawn::Update(float t) {
  double now = t >= 1 ? duration_ : static_cast<double>(t) * duration_;
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (target_ == nullptr) return;  // a part stopped the whole
    if (parts_[i].finished) continue;
    FiniteTimeAction* a = parts_[i].action;
    double d = a->duration();
    // With parts of 1 and 3 seconds, t = 0.5 gives time 1.5: the first is finished and the second
    // gets 1.5 / 3 = 0.5. The tolerance absorbs rounding near the end.
    if (now + kActionTimeEpsilon >= d) {
      a->Update(1);
      // Update(1) may itself have stopped the spawn, in which case Stop() has already stopped this
      // part.
      if (parts_[i].finished) continue;
      parts_[i].finished = true;
      a->Stop();
    } else {
      a->Update(static_cast<float>(now / d));
    }
  }
}

}  // namespace engine
