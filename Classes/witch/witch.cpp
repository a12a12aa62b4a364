/*
 * Holds what the witches share: sending a skill index to its method, the knife combo, hurting the
 * opponent, raising a board and delaying calls. Delayed calls carry the battle number they were
 * made in, and ForgetLastBattle changes that number to cancel them.
 */
#include "witch/witch.h"

#include <string>
#include <utility>

#include "data/config.h"
#include "engine/action/callbacks.h"
#include "engine/action/delaytime.h"
#include "engine/action/sequence.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/proplayer.h"
#include "util/musicutil.h"
#include "util/windowutil.h"

// Notes hold the skill index plus one, so 3 runs skill 2, while 0 becomes -1, which UseActiveSkill
// ignores.
void Witch::ImFree() {
  RunNotedSkill(unfinished_self_skill_, unfinished_self_value_);
}

void Witch::OppoIsFree() {
  RunNotedSkill(unfinished_oppo_skill_, unfinished_oppo_value_);
}

void Witch::UseActiveSkill(int index, int force) {
  if (index >= 0 && index < kActiveSkillCount) {
    const bool left = prop_layer_ && prop_layer_->center_position(3, 3).x < WindowUtil::width / 2;
    engine::Log(engine::LogPriority::kDebug,
                "___Witch::UseActiveSkill witch %d skill %d force %d on the %s board at %.2f s", id_,
                index, force, left ? "left" : "right",
                engine::Director::SharedInstance()->total_time());
  }
  switch (index) {
    case 0:
      UseActiveSkillOne(force);
      break;
    case 1:
      UseActiveSkillTwo(force);
      break;
    case 2:
      UseActiveSkillThree(force);
      break;
    default:
      break;
  }
}

// `amount` is read during the call and not kept, so it may point to a local.
void Witch::SubOppoHP(engine::Node* node, void* amount) {
  (void)node;
  if (!prop_layer_ || !amount || prop_layer_->is_end_game()) return;
  if (PropLayer* oppo = prop_layer_->oppo_layer()) oppo->LoseHP(*static_cast<int*>(amount));
}

// The total is shown at once, 4 knives of force 5 as 20, while the HP goes knife by knife in the
// animations' call-backs.
void Witch::UseComboSkill() {
  MusicUtil::PlayEffectMusic("music/0/skill_1.ogg");
  MusicUtil::PlayEffectMusic("music/cm/block_attack.ogg");
  ResetUnfinishedNote();
  PropLayer* board = prop_layer_;
  if (!board) return;
  const int force = config::GetPassiveForceValue(id_, 0, passive_skill_[0]);
  PropHandler* handler = board->prop_handler();
  int count = 0;
  for (int x = 0; x < PropLayer::kSize; ++x) {
    for (int y = 0; y < PropLayer::kSize; ++y) {
      const Prop* prop = board->prop_at(x, y);
      if (prop->kind() != kKnife || board->is_marked(x, y)) continue;
      board->MarkForSkill(x, y);
      ++count;
      if (handler) {
        handler->RunKnifeAnimation(board->center_position(x, y), ThisBattle([this, force] {
                                     int amount = force;
                                     SubOppoHP(nullptr, &amount);
                                   }));
      }
    }
  }
  board->displaySkillHurt(count * force);
  board->RemoveSkillMarked();
}

// A call made in battle 3 is dropped once the count is 4. The witch must outlive the returned
// function, which holds a plain `this`.
std::function<void()> Witch::ThisBattle(std::function<void()> call) {
  const int battle = battle_;
  return [this, battle, call = std::move(call)] {
    if (battle == battle_) call();
  };
}

// With neither a running scene nor a board the call is dropped.
void Witch::After(float seconds, std::function<void()> call) {
  engine::Node* runner = engine::Director::SharedInstance()->running_scene();
  if (!runner) runner = prop_layer_;
  if (!runner) return;
  runner->RunAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(ThisBattle(std::move(call)))}));
}

void Witch::ResetUnfinishedNote() {
  unfinished_self_skill_ = 0;
  unfinished_oppo_skill_ = 0;
}

void Witch::RunNotedSkill(int skill, int force) {
  UseActiveSkill(skill - 1, force);
}

void Witch::ForgetLastBattle() {
  ++battle_;
  is_weaking_ = false;
  // Cancelled calls will not lower the board, so their raises are forgotten here.
  raise_count_ = 0;
}

void Witch::PlaySkillSounds(int voice, int skill) {
  MusicUtil::PlayEffectMusic("music/cm/block_skill.ogg");
  MusicUtil::PlayEffectMusic("music/" + std::to_string(voice) + "/skill_" +
                             std::to_string(skill) + ".ogg");
}

int Witch::HurtOppo(int amount) {
  if (!prop_layer_ || prop_layer_->is_end_game()) return 0;
  PropLayer* oppo = prop_layer_->oppo_layer();
  const int taken = oppo ? oppo->LoseHP(amount) : 0;
  prop_layer_->displaySkillHurt(taken);
  return taken;
}

void Witch::RaiseBoard(int above) {
  PropLayer* oppo = prop_layer_ ? prop_layer_->oppo_layer() : nullptr;
  if (!oppo) return;
  // Overlapping skills raise more than once; saving only at the first keeps the board's own order
  // instead of a raised one.
  if (raise_count_++ == 0) saved_z_order_ = prop_layer_->z_order();
  prop_layer_->set_z_order(oppo->z_order() + above);
}

void Witch::LowerBoard() {
  // Only the last lowering restores the order; a zero count means no raise took place.
  if (raise_count_ == 0 || --raise_count_ > 0) return;
  prop_layer_->set_z_order(saved_z_order_);
}
