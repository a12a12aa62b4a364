#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Each frame it steps every running action of every unpaused
// target in the order the actions were added; finished actions are stopped and released.
// Actions added during a frame's step start on the next frame; removing during a step is safe.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void AddAction(Action* action, Node* target, bool paused);
  void RemoveAction(Action* action);
  void RemoveActionByTag(int tag, Node* target);
  void RemoveAllActionsFromTarget(Node* target);
  void RemoveAllActions();
  Action* GetActionByTag(int tag, Node* target) const;
  unsigned NumberOfRunningActionsInTarget(Node* target) const;

  void PauseTarget(Node* target);
  void ResumeTarget(Node* target);
  bool IsTargetPaused(Node* target) const;

  void Update(float dt);

 private:
  struct Entry;
  Entry* FindEntry(Node* target);
  const Entry* FindEntry(Node* target) const;
  void Compact();

  struct Pending {
    Action* action;
    Node* target;
    bool paused;
  };
  Entry* EntryFor(Node* target, bool paused);
  void Detach(Action* action);

  using Index = std::unordered_map<const Node*, Entry*>;
  std::vector<Entry*> entries_;
  std::vector<Entry*> free_entries_;
  Index index_;
  // Targets come and go every frame; their index nodes are kept here and reused so a steady
  // scene adds and drops targets without touching the heap.
  std::vector<Index::node_type> free_index_nodes_;
  std::vector<Pending> pending_;
  std::vector<Node*> releasing_;
  bool updating_ = false;
  bool needs_compact_ = false;
};

}  // namespace engine
