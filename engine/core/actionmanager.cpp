/*
 * Keeps a list of retained actions for each target node and steps them once per Update. Entries
 * sit in entries_ for their order and in index_ for lookup, and the two change together. A removal
 * only nulls a slot; Compact later erases the nulls, retires empty entries, joins pending
 * additions and releases targets. While updating_ is set, additions go to pending_ and Compact
 * returns at once, so the positions Update walks by stay valid.
 */
#include "engine/core/actionmanager.h"

#include <algorithm>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace engine {

// The actions of one target. The entry retains its target while it holds actions, so a node
// lives at least until its last action is done or removed.
struct ActionManager::Entry {
  // Null while the entry waits in free_entries_.
  Node* target = nullptr;
  std::vector<Action*> actions;  // removed slots are null until compaction
  bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  // This also moves emptied entries to free_entries_, so both lists are deleted afterwards.
  RemoveAllActions();
  for (Entry* e : entries_) delete e;
  for (Entry* e : free_entries_) delete e;
}

ActionManager::Entry* ActionManager::FindEntry(Node* target) {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

const ActionManager::Entry* ActionManager::FindEntry(Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

ActionManager::Entry* ActionManager::EntryFor(Node* target, bool paused) {
  // An existing entry keeps its own paused flag; the argument counts only for a new one.
  if (Entry* e = FindEntry(target)) return e;
  Entry* e;
  if (!free_entries_.empty()) {
    // A recycled entry has an empty action list that kept its capacity.
    e = free_entries_.back();
    free_entries_.pop_back();
  } else {
    e = new Entry();
  }
  e->target = target;
  e->paused = paused;
  // One reference per entry, not per action; Compact gives it back once the entry is empty.
  target->Retain();
  entries_.push_back(e);
  if (free_index_nodes_.empty()) {
    index_[target] = e;
  } else {
    // An extracted map node may have its key rewritten, so a new target goes in without allocating
    // a node.
    Index::node_type node = std::move(free_index_nodes_.back());
    free_index_nodes_.pop_back();
    node.key() = target;
    node.mapped() = e;
    index_.insert(std::move(node));
  }
  return e;
}

void ActionManager::AddAction(Action* action, Node* target, bool paused) {
  if (action == nullptr || target == nullptr) return;
  // This is the manager's own reference, given back by Detach. The action is started at once, even
  // when it has to wait in pending_.
  action->Retain();
  action->StartWithTarget(target);
  if (updating_) {
    // Joins on the next frame; the target is kept alive meanwhile.
    target->Retain();
    pending_.push_back(Pending{action, target, paused});
    return;
  }
  EntryFor(target, paused)->actions.push_back(action);
}

// Stops the action, then drops the manager's reference, which may delete it. Callers first clear
// the slot or pending record, so a call back into the manager no longer finds the action.
void ActionManager::Detach(Action* action) {
  action->Stop();
  action->Release();
}

void ActionManager::RemoveAction(Action* action) {
  if (action == nullptr) return;
  // A pending action is in no entry yet, so this list is searched first. Its record holds a
  // separate reference to the target, released here too.
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->action == action) {
      Node* target = it->target;
      pending_.erase(it);
      Detach(action);
      target->Release();
      return;
    }
  }
  Entry* e = FindEntry(action->original_target());
  if (e == nullptr) return;
  for (Action*& slot : e->actions) {
    if (slot == action) {
      slot = nullptr;
      needs_compact_ = true;
      Detach(action);
      break;
    }
  }
  Compact();
}

void ActionManager::RemoveActionByTag(int tag, Node* target) {
  if (Action* action = GetActionByTag(tag, target)) RemoveAction(action);
}

void ActionManager::RemoveAllActionsFromTarget(Node* target) {
  // The index moves on only past records that stay, because an erase shifts the next record into
  // position i.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].target == target) {
      Pending p = pending_[i];
      pending_.erase(pending_.begin() + static_cast<long>(i));
      Detach(p.action);
      p.target->Release();
    } else {
      ++i;
    }
  }
  Entry* e = FindEntry(target);
  if (e == nullptr) return;
  for (Action*& slot : e->actions) {
    if (slot == nullptr) continue;
    Action* action = slot;
    slot = nullptr;
    Detach(action);
  }
  needs_compact_ = true;
  Compact();
}

void ActionManager::RemoveAllActions() {
  // Targets are copied out first: each removal may compact entries_ and would upset a loop running
  // over it.
  std::vector<Node*> targets;
  for (const Entry* e : entries_) targets.push_back(e->target);
  for (const Pending& p : pending_) targets.push_back(p.target);
  for (Node* target : targets) RemoveAllActionsFromTarget(target);
}

Action* ActionManager::GetActionByTag(int tag, Node* target) const {
  if (const Entry* e = FindEntry(target)) {
    for (Action* action : e->actions) {
      if (action && action->tag() == tag) return action;
    }
  }
  for (const Pending& p : pending_) {
    if (p.target == target && p.action->tag() == tag) return p.action;
  }
  return nullptr;
}

// Pending actions count as well: slots A, null, B and one pending action give 3.
unsigned ActionManager::NumberOfRunningActionsInTarget(Node* target) const {
  unsigned count = 0;
  if (const Entry* e = FindEntry(target)) {
    for (Action* action : e->actions) count += action != nullptr;
  }
  for (const Pending& p : pending_) count += p.target == target;
  return count;
}

void ActionManager::PauseTarget(Node* target) {
  if (Entry* e = FindEntry(target)) e->paused = true;
  // Pending records are marked too; otherwise a target first given actions in this step would join
  // unpaused.
  for (Pending& p : pending_) {
    if (p.target == target) p.paused = true;
  }
}

void ActionManager::ResumeTarget(Node* target) {
  if (Entry* e = FindEntry(target)) e->paused = false;
  for (Pending& p : pending_) {
    if (p.target == target) p.paused = false;
  }
}

bool ActionManager::IsTargetPaused(Node* target) const {
  const Entry* e = FindEntry(target);
  return e != nullptr && e->paused;
}

void ActionManager::Update(float dt) {
  updating_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry* e = entries_[i];
    if (e->paused) continue;
    for (size_t j = 0; j < e->actions.size(); ++j) {
      Action* action = e->actions[j];
      if (action == nullptr) continue;
      action->Retain();  // a removal during its own step must not free it under us
      action->Step(dt);
      // The step may have removed the action itself, leaving the slot null and the action already
      // detached. Testing the slot prevents a second Detach.
      if (e->actions[j] == action && action->IsDone()) {
        e->actions[j] = nullptr;
        needs_compact_ = true;
        Detach(action);
      }
      action->Release();
      // The action just stepped may have paused its own target; the remaining ones then wait.
      if (e->paused) break;
    }
  }
  updating_ = false;
  // Only Compact joins pending additions, so it must run even when nothing was removed.
  if (!pending_.empty()) needs_compact_ = true;
  Compact();
}

// Squeezes the lists, then joins pending actions, then releases the targets of emptied entries.
// The releases come last because they may delete nodes, whose calls back here should meet finished
// lists.
void ActionManager::Compact() {
  if (updating_ || !needs_compact_) return;
  needs_compact_ = false;
  updating_ = true;  // releases below may come back here
  // Entries that stay slide down in order: X, an empty one, Y becomes X, Y with kept at 2.
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry* e = entries_[i];
    e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    if (e->actions.empty()) {
      // The target is the map key, so the extraction must come before it is cleared.
      free_index_nodes_.push_back(index_.extract(e->target));
      releasing_.push_back(e->target);
      e->target = nullptr;
      free_entries_.push_back(e);
    } else {
      entries_[kept++] = e;
    }
  }
  entries_.resize(kept);
  updating_ = false;
  while (!pending_.empty()) {
    // Taken from the front to keep the order of adding, and erased before any call that might come
    // back here.
    Pending p = pending_.front();
    pending_.erase(pending_.begin());
    p.action->JoinLate();
    // The entry holds its own reference to the target by the time the pending record's one is
    // released.
    EntryFor(p.target, p.paused)->actions.push_back(p.action);
    p.target->Release();
  }
  while (!releasing_.empty()) {
    Node* target = releasing_.back();
    // Popped before the release, which may re-enter Compact and drain this same list.
    releasing_.pop_back();
    target->Release();
  }
}

}  // namespace engine
