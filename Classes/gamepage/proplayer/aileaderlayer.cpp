/*
 * Plays the opponent's board from scripted data. The starting props are copied from a fixed table,
 * and each column's new props come from refill_counts_, which init sets up afresh. OnEnter starts
 * listening for the attack notification and OnExit stops, so a request makes a move just while the
 * layer is on the stage.
 */
#include "gamepage/proplayer/aileaderlayer.h"

#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "shell/notificationnames.h"

AILeaderLayer* AILeaderLayer::create(const AILayerInfo& info) {
  return engine::InitAndAutorelease(new AILeaderLayer(), info);
}

bool AILeaderLayer::init(const AILayerInfo& info) {
  if (!AILayer::init(info)) return false;
  refill_counts_ = leadscript::Refill(leadscript::lead_ai_refill);
  return true;
}

void AILeaderLayer::GetValidArrange(int (*kinds)[kSize]) {
  leadscript::CopyBoard(leadscript::lead_ai_board, kinds);
}

void AILeaderLayer::MoveTogether() {
  MoveTogetherWith([this](int column) { return refill_counts_.Next(column); });
}

void AILeaderLayer::OnEnter() {
  // The board's own entering only: the opponent's move timer never runs in this battle.
  PropLayer::OnEnter();
  engine::NotificationCenter::SharedInstance()->AddObserver(this, &AILeaderLayer::StartAttack,
                                                            notify::kAIStartAttack);
}

void AILeaderLayer::OnExit() {
  engine::NotificationCenter::SharedInstance()->RemoveObserver(this, notify::kAIStartAttack);
  AILayer::OnExit();
}

void AILeaderLayer::StartAttack(uintptr_t) {
  // A requested move goes through the same entry point as a timer tick.
  AutoClear(-65535);
}
