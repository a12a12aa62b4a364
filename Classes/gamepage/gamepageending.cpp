// The end of a battle: the boards freeze and finish their chains, the loser shakes and
// explodes, the winner's chest reward plays, a win is saved and the results board shows.
#include <cstdlib>
#include <string>

#include "data/config.h"
#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "gamepage/scorelayer.h"
#include "gamepage/gamepage.h"
#include "gamepage/proplayer/animatelayer.h"
#include "gamepage/proplayer/ailayer.h"
#include "gamepage/proplayer/playerlayer.h"
#include "shell/notificationnames.h"
#include "util/animateutil.h"
#include "util/jniutil/jniutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/timeutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace {

constexpr int kRewardZ = 10002;
constexpr int kLastLevel = 49;
// Both opponent tables are read with these same two column numbers, so moving the rewards in one
// table means moving them in the other.
constexpr int kEnergyColumn = 8;
constexpr int kDiamondColumn = 9;
constexpr float kWaitStep = 0.1f;
constexpr float kSandDownSeconds = 0.8f;
constexpr float kExplodeAfter = 1.0f;
constexpr float kChestAfterExplosion = 0.4f;
// Both board delays count from the start of the shake, not from the explosion. A won battle's
// chest starts at 1.0 + 0.4 = 1.4 s, which leaves it about 4.13 s before the board appears.
constexpr float kLostBoardAfter = 2.5333333f;
constexpr float kWonBoardAfter = 5.5333333f;

// A level outside the plain table goes to the witch table without a further check, so it must
// belong to one of the two.
int RewardValue(int level, int column) {
  return config::IsInPlainAI(level) ? config::GetPlainAIValue(level, column)
                                    : config::GetWitchAIValue(level, column);
}

// Shows `node` after `delay`, then runs `then` (or nothing).
void ShowAfter(engine::Node* node, float delay, engine::FiniteTimeAction* then = nullptr) {
  // Hidden at once, because the node is already on the page and would otherwise be seen during the
  // delay.
  node->set_visible(false);
  std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(delay),
                                                  engine::Show::create()};
  if (then) steps.push_back(then);
  node->RunAction(engine::Sequence::create(steps));
}

}  // namespace

// `object` carries the result as a number: 0 is a win, any other value counts as a loss. The first
// call fixes result_; later ones stop at the kRunning test, after SetSkillProfile has run again.
// kRunning itself must not be passed, since the battle would still read as undecided.
void GamePage::End(uintptr_t object) {
  if (player_witch_) player_witch_->SetSkillProfile();
  if (ai_witch_) ai_witch_->SetSkillProfile();
  if (result_ != kRunning) return;
  result_ = static_cast<intptr_t>(object);
  MusicUtil::StopBackgroundMusic();
  if (pause_layer_ && pause_layer_->visible()) {
    // The ending is timed by scheduled delays; at another time scale each wait would differ from
    // its constant.
    engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
    pause_layer_->set_visible(false);
  }
  // A guide still open is closed: the ending runs on the page's own timers.
  if (guide_shown()) {
    if (combo_guide_menu_) combo_guide_menu_->RemoveFromParent();
    combo_guide_menu_ = nullptr;
    RemoveGuideNodes();
    engine::Director::SharedInstance()->scheduler()->set_time_scale(1);
    animate_layer_->Resume();
    // WaitForShake and the sequences it starts run on the page itself, so with the page left
    // paused the ending would never get past this point.
    ResumeSchedulerAndActions();
  }
  SetMenusEnabled(false);
  ai_layer_->set_is_end_game(true);
  player_layer_->set_is_end_game(true);
  player_layer_->HideCombo();
  player_layer_->StopTip();
  // The full pause comes before ResumeActions, so that the actions alone come back. In the
  // opposite order the chains would be held as well.
  ai_layer_->PauseWithOutHideProps();
  player_layer_->PauseWithOutHideProps();
  // The chains in progress finish; the sides' timers stay held.
  ai_layer_->ResumeActions();
  player_layer_->ResumeActions();
  Schedule(&GamePage::WaitForShake, kWaitStep);
}

// Valid once End has set a result; before that, kRunning would select the player's side. The cast
// to the shared base gives both branches of the conditional one type.
PropLayer* GamePage::Loser() const {
  return result_ == 0 ? static_cast<PropLayer*>(ai_layer_) : player_layer_;
}

void GamePage::WaitForShake(float) {
  if (!ai_layer_->is_settled() || !player_layer_->is_settled()) return;
  // Stops the poll first, because the steps below must happen once: another pass would queue a
  // second explosion and a second reward.
  Unschedule(&GamePage::WaitForShake);
  player_layer_->RunSandDown(kSandDownSeconds);
  PropLayer* loser = Loser();
  loser->ShakeThem();
  const bool won = result_ == 0;
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::DelayTime::create(kExplodeAfter),
      engine::CallFunc::create([loser] {
        engine::Log(engine::LogPriority::kDebug, "___GamePage::WaitForShake explosion at %.2f s",
                    engine::Director::SharedInstance()->total_time());
        loser->RunExplosion();
      })};
  if (won) {
    steps.push_back(engine::DelayTime::create(kChestAfterExplosion));
    steps.push_back(engine::CallFunc::create([this] { RunBoxAnimation(); }));
  }
  RunAction(engine::Sequence::create(steps));
  player_layer_->StopDanger();
  player_layer_->RefreshCoinNum();
  // Runs beside the sequence above, not after it, so the explosion's delay is not added to the
  // board's. End's guard keeps result_ from changing in the meantime.
  RunAction(engine::Sequence::create(
      {engine::DelayTime::create(won ? kWonBoardAfter : kLostBoardAfter),
       engine::CallFunc::create([this, won] {
         if (won) {
           DoWhenWin();
         } else {
           ShowScoreLayer();
         }
       })}));
}

void GamePage::DoWhenWin() {
  if (info_.level < kLastLevel) {
    const bool witch_level = config::isInWitchAi(info_.level);
    // The table stores the witch's number plus one, so 3 there means witch 2. The -1 for other
    // levels never reaches GetWitch, because the && below stops at witch_level.
    const int witch = witch_level ? config::GetWitchAIValue(info_.level, 10) - 1 : -1;
    WitchManager* roster = WitchManager::SharedInstance();
    const bool unlocked = witch_level && roster->GetWitch(witch)->unlocked();
    const int won = datamanager::SaveLevelProgress(info_.level, info_.level_type, unlocked);
    if (won >= 0) roster->TryUnlockWitch(won);
  }
  ShowScoreLayer();
}

// score_layer_ doubles as the flag that the board is up. It is tested before TimeUtil's End, so a
// repeated call does not end the timing twice.
void GamePage::ShowScoreLayer() {
  if (score_layer_) return;
  const bool won = result_ == 0;
  const TimeUtil::Result played = TimeUtil::SharedInstance()->End();
  ScoreLayer::Score score;
  score.result = static_cast<int>(result_);
  score.witch = info_.witch;
  score.max_damage = player_layer_->max_damage();
  // Gains are counted in thirds of a diamond and the division drops the rest: 8 thirds count as 2.
  score.diamonds = player_layer_->gained_thirds() / 3;
  if (won) score.diamonds += RewardValue(info_.level, kDiamondColumn);
  score.level = info_.level;
  score.hp_percent = static_cast<int>(player_layer_->GetHPPercent() * 100);
  score.knife_elimination_num = player_layer_->knife_elimination_num();
  score.play_ms = static_cast<int>(played.first);
  score.play_time = played.second;
  engine::Log(engine::LogPriority::kDebug, "___GamePage::ShowScoreLayer result %d at %.2f s",
              static_cast<int>(result_), engine::Director::SharedInstance()->total_time());
  score_layer_ = ScoreLayer::create(score);
  AddChild(score_layer_, ScoreLayer::kZOrder);
  util::jniutil::CppCallJavaMethod(9, "i", "4");
}

// Credits the reward first, then plays it out with delays that all count from this call. Each call
// credits again, so it must run once per won battle. The whole chest gives way to its two halves
// at 0.7 s, and the amounts follow once those are gone.
void GamePage::RunBoxAnimation() {
  const float sy = WindowUtil::scale_y;
  const float bs = WindowUtil::button_scale;
  const float w = WindowUtil::width;
  const float h = WindowUtil::height;
  const int energy = RewardValue(info_.level, kEnergyColumn);
  const int diamonds = RewardValue(info_.level, kDiamondColumn);
  MusicUtil::PlayEffectMusic("music/win.ogg");
  datamanager::AddEnergyNum(energy);
  datamanager::CoinManager::AddCoinNum(diamonds);

  auto add = [this](engine::Node* node, const engine::Point& at, float scale) {
    node->set_position(at);
    node->set_scale(scale);
    AddChild(node, kRewardZ);
    return node;
  };
  engine::Node* galaxy =
      add(SpriteUtil::GetSprite("gamepage/galaxy.png"), engine::Point(w / 2, h / 2 + 15 * sy), bs);
  galaxy->set_opacity(0);
  ShowAfter(galaxy, 0.9f,
            engine::Spawn::create({engine::FadeIn::create(1.4f), engine::RotateBy::create(3.2f, 360)}));

  static const float kStars[12][2] = {{300, 400}, {190, 120}, {250, 300}, {200, 370},
                                      {200, 180}, {260, 70},  {400, 50},  {500, 420},
                                      {620, 310}, {590, 360}, {535, 250}, {400, 430}};
  for (const auto& at : kStars) {
    const float scale = static_cast<float>(1 + engine::Random::Below(3)) * 0.3f * bs;
    engine::Node* star = add(SpriteUtil::GetSprite("gamepage/star.png"),
                             engine::Point(at[0] * bs, at[1] * bs), scale);
    star->set_opacity(0);
    // The flicker adds up to 3.4 s and ends on a fade-in, so the stars stay lit from 4.3 s on.
    ShowAfter(star, 0.9f,
              engine::Sequence::create({engine::FadeIn::create(0.7f), engine::FadeOut::create(0.3f),
                                        engine::FadeIn::create(0.8f), engine::FadeOut::create(0.8f),
                                        engine::FadeIn::create(0.8f)}));
  }

  engine::Node* chest =
      add(SpriteUtil::GetSprite("gamepage/box.png"), engine::Point(w / 2, h / 2), 0.1f * bs);
  // ScaleBy multiplies the current scale: 0.1 * 10 = 1, then 0.8, then the height alone drops to
  // 0.64, all times the button scale. The steps take about 0.67 s, so the chest hides just before
  // the halves show.
  chest->RunAction(engine::Sequence::create(
      {engine::ScaleBy::create(0.2f, 10), engine::ScaleBy::create(0.2f, 0.8f),
       engine::DelayTime::create(0.1f), engine::ScaleBy::create(1.0f / 30, 1, 0.8f),
       engine::DelayTime::create(0.1333333f), engine::Hide::create()}));

  engine::Node* bottom = add(SpriteUtil::GetSprite("gamepage/box1.png"),
                             engine::Point(w / 2, h / 2 - 22 * sy), bs);
  bottom->set_anchor_point(engine::Point(0.5f, 0));
  // Up 50 and back 15 leaves the bottom half 35 higher. Hide comes 0.5 s into the 0.6 s fade, so
  // it is gone at about 2.07 s.
  ShowAfter(bottom, 0.7f,
            engine::Sequence::create(
                {engine::MoveBy::create(1.0f / 30, engine::Point(0, 50 * sy)),
                 engine::MoveBy::create(0.1333333f, engine::Point(0, -15 * sy)),
                 engine::DelayTime::create(0.7f),
                 engine::Spawn::create({engine::FadeOut::create(0.6f),
                                        engine::Sequence::create({engine::DelayTime::create(0.5f),
                                                                  engine::Hide::create()})})}));
  engine::Node* lid = add(SpriteUtil::GetSprite("gamepage/box2.png"),
                          engine::Point(w / 2, h / 2 + 22 * sy), bs);
  // Held by its top edge, so the later squash to 0.8 draws the lower edge upward while the top
  // stays in place.
  lid->set_anchor_point(engine::Point(0.5f, 1));
  ShowAfter(lid, 0.7f,
            engine::Sequence::create(
                {engine::DelayTime::create(1.0f / 15), engine::ScaleBy::create(1.0f / 15, 1, 0.8f),
                 engine::DelayTime::create(0.7f),
                 engine::Spawn::create({engine::FadeOut::create(0.6f),
                                        engine::Sequence::create({engine::DelayTime::create(0.5f),
                                                                  engine::Hide::create()})})}));

  engine::Node* burst = add(SpriteUtil::GetSprite("gamepage/boxShink/boxShink0001.png"),
                            engine::Point(w / 2, h / 2 + 15 * sy), bs);
  ShowAfter(burst, 0.8f,
            engine::Sequence::create(
                {engine::Animate::create(
                     AnimateUtil::GetAnimation("gamepage/boxShink/boxShink000", 8, 0.1f, 0)),
                 engine::Hide::create()}));

  struct Line {
    const char* picture;
    int amount;
    float y;
    float jump_at;
    float show_at;
  };
  // In each row the jump animation starts shortly before the picture and the amount: 2.2 against
  // 2.27 s for diamonds, 2.4 against 2.53 s for energy.
  const Line lines[] = {{"prop/2.png", diamonds, 30, 2.2f, 2.2666667f},
                        {"scorepage/energy.png", energy, -40, 2.4f, 2.5333333f}};
  for (const Line& line : lines) {
    const engine::Point at(w / 2 - 20 * sy, h / 2 + line.y * sy);
    ShowAfter(add(SpriteUtil::GetSprite(line.picture), at, 0.8f * bs), line.show_at);
    engine::Node* amount =
        add(engine::LabelTTF::create("+" + std::to_string(line.amount), "font/fzzzh.ttf", 30),
            engine::Point(w / 2 + 30 * sy, h / 2 + line.y * sy), 1.0f);
    ShowAfter(amount, line.show_at);
    engine::Node* jump =
        add(SpriteUtil::GetSprite("gamepage/jumpAward/jumpAward0000.png"), at, 1.0f);
    ShowAfter(jump, line.jump_at,
              engine::Sequence::create(
                  {engine::Animate::create(
                       AnimateUtil::GetAnimation("gamepage/jumpAward/jumpAward000", 7, 0.1f, 0)),
                   engine::Hide::create()}));
  }
}
