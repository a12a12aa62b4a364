/*
 * Runs a battle board from a script, one step at a time. ShowShadow opens a step by placing the
 * tip, the shadows and the hand and by setting awaiting_move_; a touch that fits the step goes
 * through FinishStep, which closes input and schedules ShowShadow for the next one. The last step
 * ends in UseActiveSkill instead, which sets free_play_. From then on touches, falling props and
 * skills are handed to PlayerLayer. The script tables are indexed by step_, so it has to stay
 * within 0 to kSkillStep.
 */
#include "gamepage/proplayer/playerleadlayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/touch.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "gamepage/proplayer/threesection.h"
#include "shell/notificationnames.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

using leadscript::kKeyStep;
using leadscript::kSkillStep;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kHandSeconds = 0.2666667f;
// Subtracted from a cell's centre, this gives the corner with the smaller x and y, from which the
// window edges are measured.
const engine::Point kCornerOffset(39, 34);

// The two distances must add up to 1: (2,3) and (2,4) pass, the diagonal (2,3) and (3,4) gives 2
// and fails, and a cell is not adjacent to itself.
bool Adjacent(const PropLayer::Cell& a, const PropLayer::Cell& b) {
  return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
}

bool OnBoard(const PropLayer::Cell& cell) {
  return cell.first >= 0 && cell.first < PropLayer::kSize && cell.second >= 0 &&
         cell.second < PropLayer::kSize;
}

engine::Point Corner(const leadscript::Cell& cell) {
  return Prop::GetCenterPosition(cell.first, cell.second) - kCornerOffset;
}

}  // namespace

PlayerLeadLayer* PlayerLeadLayer::create(const PlayerLayerInfo& info) {
  return engine::InitAndAutorelease(new PlayerLeadLayer(), info);
}

bool PlayerLeadLayer::init(const PlayerLayerInfo& info) {
  if (!PlayerLayer::init(info)) return false;
  step_ = 0;
  refill_counts_ = leadscript::Refill(leadscript::lead_player_refill);
  // Created with no size; ShowShadow sizes and places them for each step.
  for (engine::LayerColor*& shadow : shadows_) {
    shadow = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), 0, 0);
    shadow->set_visible(false);
    wood_rect()->AddChild(shadow, kShadowZ);
  }
  const float bs = WindowUtil::button_scale;
  tip_strip_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), WindowUtil::width,
                                          80 * WindowUtil::scale_y);
  tip_strip_->set_visible(false);
  tip_label_ = engine::LabelTTF::create("", "font/fzzzh.ttf", 22);
  tip_label_->set_horizontal_alignment(engine::TextAlignment::kLeft);
  tip_label_->set_scale(bs);
  tip_label_->set_visible(false);
  tip_icon_ = SpriteUtil::GetSprite("ls/icon0.png");
  tip_icon_->set_scale(bs);
  tip_icon_->set_visible(false);
  // Without a parent the tip is held by this layer itself.
  engine::Node* scene = info.parent ? info.parent : this;
  scene->AddChild(tip_strip_, kTipZ);
  scene->AddChild(tip_label_, kTipZ);
  scene->AddChild(tip_icon_, kTipZ);
  // Timers of the side wait while the greeting keeps it paused: step 0 follows the greeting.
  ScheduleOnce(&PlayerLeadLayer::StartShowShadow, 0);
  return true;
}

void PlayerLeadLayer::GetValidArrange(int (*kinds)[kSize]) {
  leadscript::CopyBoard(leadscript::lead_player_board, kinds);
}

// Until free play the kinds that fill a column come from refill_counts_, so the board after a
// scripted swap holds what the next step's cells expect.
void PlayerLeadLayer::MoveTogether() {
  if (free_play_) {
    PlayerLayer::MoveTogether();
    return;
  }
  MoveTogetherWith([this](int column) { return refill_counts_.Next(column); });
}

// Empty in free play too, so the base class's hint does not run; ShowShadow is what places the
// hand here.
void PlayerLeadLayer::DoHelp(float) {}

// A node that is null or has no parent is skipped. The z-order counts among the node's siblings.
void PlayerLeadLayer::PutAt(engine::Node* node, int z) {
  if (node && node->parent()) node->parent()->ReorderChild(node, z);
}

void PlayerLeadLayer::StartShowShadow(float) {
  PutAt(three_section(), kBelowBoardZ);
  PutAt(tip_menu(), kBelowBoardZ);
  PutAt(coin_label(), kBelowBoardZ);
  ShowShadow(0);
}

// Also runs as a timer callback, so the battle may have ended since it was scheduled; then nothing
// is shown and input stays closed.
void PlayerLeadLayer::ShowShadow(float) {
  if (is_end_game() || free_play_) return;
  const int s = std::min(step_, kSkillStep);
  const float sx = WindowUtil::scale_x;
  const float sy = WindowUtil::scale_y;
  const float width = WindowUtil::width;
  const float height = WindowUtil::height;
  // Opens the input for this step. FinishStep clears it, so touches made during the delay between
  // two steps are ignored.
  awaiting_move_ = true;
  tip_label_->set_string(leadscript::tip_text[s]);
  // Step 0 slides in from below and the others from above. The label's centre goes from -40 to 40,
  // or from height + 40 to height - 40 (scaled by sy), which is the middle of the 80-high strip
  // both times.
  const float start_y = s == 0 ? -40 * sy : height + 40 * sy;
  const engine::Point slide(0, s == 0 ? 80 * sy : -80 * sy);
  // A slide still running would add its remaining movement to the new position, so it is stopped
  // first.
  tip_label_->StopAllActions();
  tip_label_->set_position(width / 2, start_y);
  tip_label_->set_visible(true);
  tip_label_->RunAction(engine::MoveBy::create(kSlideSeconds, slide));
  tip_strip_->StopAllActions();
  tip_strip_->set_position(0, s == 0 ? -80 * sy : height);
  tip_strip_->set_visible(true);
  tip_strip_->RunAction(engine::MoveBy::create(kSlideSeconds, slide));
  // Measured after the new text is set, because the icon stands to the left of the text's edge,
  // half the label's width plus 53 scaled units from its centre.
  const float label_width = tip_label_->bounding_box().size.width;
  tip_icon_->StopAllActions();
  tip_icon_->set_position(tip_label_->position() - engine::Point(label_width / 2 + 53 * sx, 0));
  tip_icon_->set_visible(true);
  tip_icon_->RunAction(engine::MoveBy::create(kSlideSeconds, slide));
  // At the skill step one shadow covers the whole 800 x 480 area and the other three are hidden.
  // The sections are raised above it so that they stay bright while they receive their points.
  if (s == kSkillStep) {
    shadows_[0]->set_content_size(engine::Size(800, 480));
    shadows_[0]->set_position(0, 0);
    shadows_[0]->set_visible(true);
    for (int i = 1; i < 4; ++i) shadows_[i]->set_visible(false);
    PutAt(three_section(), kAboveShadowZ);
    if (three_section()) three_section()->AddSkillValue(kSkillPoints);
    return;
  }
  // Three corners describe the window: a gives its left and bottom edges, b its right edge and c
  // its top edge.
  const engine::Point a = Corner(leadscript::lead_windows[s][0]);
  const engine::Point b = Corner(leadscript::lead_windows[s][1]);
  const engine::Point c = Corner(leadscript::lead_windows[s][2]);
  // Left and right take the full height, below and above only the window's width, so no two
  // overlap and darken twice. With a = (200, 100), b.x = 360 and c.y = 240 the boxes leave x 200
  // to 360 and y 100 to 240 uncovered.
  const engine::Rect boxes[4] = {{0, 0, a.x, 480},
                                 {b.x, 0, 800 - b.x, 480},
                                 {a.x, 0, b.x - a.x, a.y},
                                 {a.x, c.y, b.x - a.x, 480 - c.y}};
  for (int i = 0; i < 4; ++i) {
    shadows_[i]->set_position(boxes[i].origin);
    shadows_[i]->set_content_size(boxes[i].size);
    shadows_[i]->set_visible(true);
  }
  // The key step asks for a touch instead of a swap, so the hand is not placed.
  if (s == kKeyStep) return;
  const Cell& from = leadscript::lead_cells[s][0];
  const Cell& to = leadscript::lead_cells[s][1];
  engine::Sprite* hand = help_sprite();
  hand->StopAllActions();
  hand->set_visible(true);
  hand->set_rotation(static_cast<float>(leadscript::lead_hand_rotation[s]));
  hand->set_position((Prop::GetCenterPosition(from.first, from.second) +
                      Prop::GetCenterPosition(to.first, to.second)) *
                     0.5f);
  // The hand starts midway between the two cells and sways along x when they share their second
  // index, otherwise along y. The reversed move brings it back, so it does not drift.
  const engine::Point sway =
      from.second == to.second ? engine::Point(10 * sx, 0) : engine::Point(0, 10 * sy);
  hand->RunAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveBy::create(kHandSeconds, sway),
                                engine::MoveBy::create(kHandSeconds, sway * -1.0f)})));
}

void PlayerLeadLayer::HideGuide() {
  tip_label_->set_visible(false);
  tip_strip_->set_visible(false);
  tip_icon_->set_visible(false);
  for (engine::LayerColor* shadow : shadows_) shadow->set_visible(false);
}

// Closes the input before anything else. The delay is read after step_ has moved on, so it belongs
// to the step about to be shown; the cap keeps that index inside the table.
void PlayerLeadLayer::FinishStep() {
  awaiting_move_ = false;
  step_ = std::min(step_ + 1, kSkillStep);
  HideGuide();
  ScheduleOnce(&PlayerLeadLayer::ShowShadow, leadscript::lead_step_delay[step_]);
}

void PlayerLeadLayer::MyDoSwap(int x1, int y1, int x2, int y2) {
  // The skill step takes no swap.
  if (step_ >= kSkillStep) return;
  FinishStep();
  DoSwap(x1, y1, x2, y2);
  // FinishStep has already advanced step_, so 1 means that the swap just made was step 0's. The
  // opponent begins attacking kOpponentDelay seconds after it.
  if (step_ == 1) {
    RunAction(engine::Sequence::create({engine::DelayTime::create(kOpponentDelay),
                                        engine::CallFunc::create([this] { OppoStartAttack(); })}));
  }
}

void PlayerLeadLayer::OppoStartAttack() {
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kAIStartAttack);
}

// The range checks come first, so lead_cells is not read for the skill step and TouchBegan can
// pass the cell on to prop_at.
bool PlayerLeadLayer::IsMoveCell(const Cell& cell) const {
  if (!OnBoard(cell) || step_ >= kSkillStep) return false;
  const Cell* cells = leadscript::lead_cells[step_];
  return cell == cells[0] || cell == cells[1];
}

// Accepts the scripted pair in either direction: the selected cell may be the first or the second
// of the two.
bool PlayerLeadLayer::IsMatchPos(const Cell& cell) const {
  if (!OnBoard(cell) || !OnBoard(selected_) || step_ >= kSkillStep) return false;
  const Cell* cells = leadscript::lead_cells[step_];
  return (selected_ == cells[0] && cell == cells[1]) || (selected_ == cells[1] && cell == cells[0]);
}

void PlayerLeadLayer::Select(const Cell& cell) {
  selected_ = cell;
  select_indicator()->set_position(Prop::GetCenterPosition(cell.first, cell.second));
  select_indicator()->set_visible(true);
}

void PlayerLeadLayer::ClearLeadSelection() {
  selected_ = Cell(kNotSet, kNotSet);
  select_indicator()->set_visible(false);
}

bool PlayerLeadLayer::TouchBegan(engine::Touch* touch) {
  if (free_play_) return PlayerLayer::TouchBegan(touch);
  if (is_end_game() || !touch_able() || !awaiting_move_) return false;
  touch_began_ = touch->location();
  const Cell cell = CellAt(touch_began_);
  // IsMoveCell must be tested first, since prop_at is then reached only with a cell on the board.
  if (!IsMoveCell(cell) || !prop_at(cell.first, cell.second)->is_enabled()) {
    ClearLeadSelection();
    return false;
  }
  // A key needs no partner, so it is handled before selection. The step is finished first, which
  // closes the input before ClickKey acts.
  if (prop_at(cell.first, cell.second)->is_key()) {
    ClearLeadSelection();
    FinishStep();
    ClickKey(cell);
    return false;
  }
  // The first touch only selects; returning true keeps the touch, so TouchMoved can turn it into a
  // drag.
  if (selected_.first == kNotSet) {
    Select(cell);
    return true;
  }
  if (cell == selected_) {
    ClearLeadSelection();
    return false;
  }
  if (!Adjacent(cell, selected_) || !IsMatchPos(cell)) return false;
  // Copied because ClearLeadSelection resets selected_.
  const Cell from = selected_;
  ClearLeadSelection();
  MyDoSwap(from.first, from.second, cell.first, cell.second);
  return true;
}

void PlayerLeadLayer::TouchMoved(engine::Touch* touch) {
  if (free_play_) {
    PlayerLayer::TouchMoved(touch);
    return;
  }
  if (selected_.first == kNotSet || !awaiting_move_ || is_end_game()) return;
  const Cell cell = DraggedCell(selected_, touch_began_, touch->location());
  // Too short a drag or one leading off the board keeps the selection, so the same touch can still
  // go on to a valid cell.
  if (!OnBoard(cell) || cell == selected_ || !prop_at(cell.first, cell.second)->is_enabled()) {
    return;
  }
  const Cell from = selected_;
  // Worked out before the selection is cleared, as IsMatchPos reads selected_. A drag to a wrong
  // neighbour drops the selection without a swap.
  const bool match = IsMatchPos(cell) && Adjacent(from, cell);
  ClearLeadSelection();
  if (match) MyDoSwap(from.first, from.second, cell.first, cell.second);
}

void PlayerLeadLayer::UseActiveSkill(uintptr_t object) {
  if (free_play_) {
    PlayerLayer::UseActiveSkill(object);
    return;
  }
  if (step_ != kSkillStep || !awaiting_move_) return;
  // Cleared before the cast, so a second call during it returns early. free_play_ is still false
  // while the base class casts the skill.
  awaiting_move_ = false;
  PlayerLayer::UseActiveSkill(object);
  HideGuide();
  PutAt(three_section(), kSectionZ);
  // From here on the board plays as in any battle, so the battle can always end.
  free_play_ = true;
}
