#include "gamepage/autoplayer.h"

#include "engine/core/director.h"
#include "engine/core/touchdispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "gamepage/gamepage.h"
#include "gamepage/leadscript.h"
#include "gamepage/proplayer/playerlayer.h"
#include "gamepage/proplayer/playerleadlayer.h"
#include "gamepage/proplayer/threesection.h"

namespace {

constexpr int kFingerId = 0;
constexpr double kFirstMoveSeconds = 1.0;
constexpr double kMinMoveSeconds = 1.0;
constexpr double kMaxMoveSeconds = 3.0;

}  // namespace

Autoplayer* Autoplayer::create(GamePage* page, unsigned seed) {
  Autoplayer* player = new Autoplayer();
  player->init();
  player->page_ = page;
  player->random_.seed(seed);
  player->ScheduleUpdate();
  player->Autorelease();
  return player;
}

void Autoplayer::Tap(const engine::Point& point) {
  engine::TouchDispatcher* touches = engine::Director::SharedInstance()->touch_dispatcher();
  touches->TouchesBegan(kFingerId, point);
  touches->TouchesEnded(kFingerId, point);
}

void Autoplayer::ScheduleNextMove(double now) {
  std::uniform_real_distribution<double> pause(kMinMoveSeconds, kMaxMoveSeconds);
  next_move_ = now + pause(random_);
}

void Autoplayer::PlayStep(PlayerLeadLayer* lead) {
  if (lead->step() >= leadscript::kSkillStep) {
    if (lead->three_section()) Tap(lead->three_section()->GetRingCenter());
    return;
  }
  for (const PropLayer::Cell& cell : leadscript::lead_cells[lead->step()]) {
    if (cell.first == leadscript::kNoProp) continue;
    Tap(lead->center_position(cell.first, cell.second));
  }
}

void Autoplayer::Update(float) {
  // Real time: a guide stops the game's clock while it waits for its button.
  const double now = engine::Director::SharedInstance()->total_time();
  if (page_->score_layer() || page_->result() != GamePage::kRunning) return;
  if (page_->guide_shown()) {
    if (guide_seen_ < 0) guide_seen_ = now;
    if (now - guide_seen_ < kGuidePressSeconds) return;
    guide_seen_ = -1;
    // The combo guide's arrow, or the hint button the hint guide points at.
    engine::Menu* menu = page_->combo_guide_menu();
    engine::Node* button = menu && !menu->children().empty()
                               ? menu->children().front()
                               : static_cast<engine::Node*>(page_->player_layer()->tip_item());
    Tap(button->parent()->ConvertToWorldSpace(button->position()));
    return;
  }
  guide_seen_ = -1;
  if (page_->greeting_layer() || (page_->pause_layer() && page_->pause_layer()->visible())) {
    if (next_move_ < now + kFirstMoveSeconds) next_move_ = now + kFirstMoveSeconds;
    return;
  }
  PlayerLayer* side = page_->player_layer();
  if (now < next_move_ || !side->touch_able() || !side->IsReadyForTouch()) return;
  auto* lead = dynamic_cast<PlayerLeadLayer*>(side);
  if (lead && !lead->free_play()) {
    // The guided battle: the step's own move once it is shown, as a new player is led to.
    if (!lead->awaiting_move()) return;
    ScheduleNextMove(now);
    PlayStep(lead);
    return;
  }
  ScheduleNextMove(now);
  ThreeSection* sections = side->three_section();
  // A full section is cast; when the press did not take (the sections refuse it, as in the
  // second battle), the next turn is a move, as a player would make.
  if (sections && sections->GetCurrentSection() >= 0 && !section_refused_) {
    Tap(sections->GetRingCenter());
    section_refused_ = sections->GetCurrentSection() >= 0;
    return;
  }
  section_refused_ = false;
  if (!side->IsHasResult()) return;
  const PropLayer::Cell from = side->tip_from();
  const PropLayer::Cell to = side->tip_to();
  Tap(side->center_position(from.first, from.second));
  Tap(side->center_position(to.first, to.second));
}
