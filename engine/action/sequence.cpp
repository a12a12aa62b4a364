/*
 * Plays its parts one after another by mapping the progress of the whole to a time and giving the
 * part at that time its own progress. Creation lays the parts out on one time line; Update then
 * walks forward from the current part, finishing and stopping each one it passes before it starts
 * the next. The walk goes forward only, so a new run needs StartWithTarget first. The sequence
 * holds a reference to each part until it is destroyed.
 */
#include "engine/action/sequence.h"

#include <algorithm>

#include "engine/action/actiontiming.h"
#include "engine/base/create.h"
#include "engine/base/log.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return InitAndAutoreleaseWith(new Sequence(), [&](Sequence* action) {
    return action->InitWithActions(actions.begin(), actions.end());
  });
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return InitAndAutoreleaseWith(new Sequence(), [&](Sequence* action) {
    return action->InitWithActions(actions.data(), actions.data() + actions.size());
  });
}

// Nulls are looked for before anything is retained, so a failed call leaves no part behind. An
// empty range is accepted and gives a duration of 0.
bool Sequence::InitWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
  float total = 0;
  for (FiniteTimeAction* const* a = first; a != last; ++a) {
    if (*a == nullptr) {
      Log(LogPriority::kError, "Sequence: an action is null");
      COVEN_ASSERT(false);
      return false;
    }
  }
  parts_.reserve(static_cast<size_t>(last - first));
  for (FiniteTimeAction* const* a = first; a != last; ++a) {
    (*a)->Retain();
    // Each part starts at the sum of the durations before it: durations 1, 0 and 2 give starts 0,
    // 1 and 1 and a total of 3.
    parts_.push_back(Part{*a, total});
    total += (*a)->duration();
  }
  InitWithDuration(total);
  return true;
}

Sequence::~Sequence() {
  for (const Part& part : parts_) part.action->Release();
}

Sequence* Sequence::Clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const Part& part : parts_) copies.push_back(part.action->Clone());
  return create(copies);
}

// Reverses each part and their order. One part without a reverse makes the whole result null.
Sequence* Sequence::Reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    FiniteTimeAction* r = it->action->Reverse();
    if (r == nullptr) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}

void Sequence::StartWithTarget(Node* target) {
  ActionInterval::StartWithTarget(target);
  // No part is started yet; the first Update does that, so a Stop before it has no part to stop.
  current_ = -1;
  current_finished_ = false;
}

void Sequence::Stop() {
  if (current_ >= 0 && !current_stopped_) parts_[static_cast<size_t>(current_)].action->Stop();
  current_ = -1;
  ActionInterval::Stop();
}

void Sequence::Update(float t) {
  if (parts_.empty() || target_ == nullptr) return;
  double now = t >= 1 ? duration_ : static_cast<double>(t) * duration_;
  const int last = static_cast<int>(parts_.size()) - 1;
  Node* target = target_;
  if (current_ < 0) {
    current_ = 0;
    current_finished_ = false;
    current_stopped_ = false;
    parts_[0].action->StartWithTarget(target);
  }
  // Finish every action whose end has been reached and start the next, so instant actions run
  // in the frame they are reached and each finished action shows its exact end state.
  while (true) {
    FiniteTimeAction* a = parts_[static_cast<size_t>(current_)].action;
    double start = parts_[static_cast<size_t>(current_)].start;
    double end = start + a->duration();
    // The tolerance lets a part end although rounding left the time a little short. With durations
    // 1, 0 and 2, t = 0.5 gives time 1.5: the first two parts get Update(1) in this call and the
    // third gets 0.5 / 2 = 0.25.
    bool reached_end = now + kActionTimeEpsilon >= end;
    if (reached_end && current_ < last) {
      if (!current_finished_) a->Update(1);
      if (target_ == nullptr) return;  // the call stopped this sequence
      current_stopped_ = true;
      a->Stop();
      ++current_;
      current_finished_ = false;
      current_stopped_ = false;
      parts_[static_cast<size_t>(current_)].action->StartWithTarget(target);
      continue;
    }
    if (reached_end) {
      if (!current_finished_) {
        // Set before the call so that further updates do not show the end again. The last part is
        // not stopped here; Stop() does that.
        current_finished_ = true;
        a->Update(1);
      }
    } else {
      double d = a->duration();
      // The clamp gives 0 when the time lies just before this part's start, as it can when the
      // tolerance ended the part before it early.
      a->Update(static_cast<float>(std::clamp((now - start) / d, 0.0, 1.0)));
    }
    return;
  }
}

}  // namespace engine
