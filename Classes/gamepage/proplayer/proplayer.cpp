// Building the board, the services it gives the sides and witches, pause, and the end of a battle.
#include "gamepage/proplayer/proplayer.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/threesection.h"
#include "util/animateutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

constexpr int kRandomKinds = 5;
// Bounds the search in get_diff_kind_of. With two of five kinds excluded a draw fails with chance
// 0.4, so 80 failures in a row practically do not happen.
constexpr int kDiffKindDraws = 80;
constexpr int kBatchCapacity = 64;
constexpr float kShakeSeconds = 1.2f;
constexpr int kExplosionZ = 10015;
constexpr int kBloodFrames = 11;
constexpr float kBloodFrameSeconds = 1.0f / 15.0f;

}  // namespace

PropLayer::~PropLayer() = default;

int PropLayer::RandomKind() {
  return engine::Random::Below(kRandomKinds);
}

bool PropLayer::init(const PropLayerInfo& info) {
  if (!engine::Layer::init()) return false;
  // Stored before AddPropLayer, which takes the seed from it.
  layer_info_ = info;
  if (layer_info_.witch) layer_info_.witch->set_prop_layer(this);
  AddPropLayer();
  InitCenterPositions();
  return true;
}

void PropLayer::AddPropLayer() {
  wood_rect_ = engine::Layer::create();
  wood_rect_->set_content_size(engine::Size(800, 480));
  wood_rect_->set_anchor_point(engine::Point(0, 0));
  AddChild(wood_rect_);

  cell_bg_ = SpriteUtil::GetSprite("prop/cellbg.png");
  cell_bg_->set_position(engine::Point(270, 220));
  wood_rect_->AddChild(cell_bg_, 0, kBackgroundTag);

  engine::Sprite* overlay = SpriteUtil::GetSprite("prop/nothing2.png");
  overlay->set_position(cell_bg_->position() + engine::Point(-3, 5));
  wood_rect_->AddChild(overlay, 1, kFrameOverlayTag);

  prop_batch_ = engine::SpriteBatch::create("prop.png", kBatchCapacity);
  wood_rect_->AddChild(prop_batch_, 1);

  // The same seed gives the same opening board, because the draws for the arrangement follow
  // directly and in a fixed order. An extra draw in between would shift them all.
  engine::Random::Seed(layer_info_.seed);
  int kinds[kSize][kSize] = {};
  GetValidArrange(kinds);
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      Prop* prop = new Prop(kinds[x][y], cell_bg_);
      props_[x][y] = prop;
      prop->Release();  // the grid holds the one reference
      prop->sprite()->set_position(Prop::GetActualPosition(x, y));
      prop_batch_->AddChild(prop->sprite());
    }
  }

  if (!IsHasResult()) {
    // A ready swap for a board that has none: (4, 2) up to (4, 3) lines up three diamonds.
    props_[2][3]->ChangeToKind(kDiamond);
    props_[3][3]->ChangeToKind(kDiamond);
    props_[4][2]->ChangeToKind(kDiamond);
  }
}

void PropLayer::GetValidArrange(int (*kinds)[kSize]) {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) kinds[x][y] = RandomKind();
  }
  // Breaks every line of three in one forward pass; a change never completes a line behind it.
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (x <= 3 && kinds[x][y] == kinds[x + 1][y] && kinds[x][y] == kinds[x + 2][y]) {
        // Only the kind of this line is excluded: a vertical line the new kind might complete lies
        // in column x + 1, which the pass has yet to visit. For 2, 2, 2 the middle becomes, say,
        // 4.
        kinds[x + 1][y] = get_diff_kind_of(kinds[x][y], kNotSet);
      }
      if (y <= 3 && kinds[x][y] == kinds[x][y + 1] && kinds[x][y] == kinds[x][y + 2]) {
        // Column x - 1 is already finished, so its kind in this row is excluded too; otherwise the
        // new kind could complete a horizontal line to the left. Column 0 has no such neighbour.
        kinds[x][y + 1] = get_diff_kind_of(kinds[x][y], x == 0 ? kNotSet : kinds[x - 1][y + 1]);
      }
    }
  }
}

int PropLayer::get_diff_kind_of(int a, int b) const {
  // kNotSet equals no kind and so excludes nothing: with a = 2 and b = kNotSet a drawn 2 is
  // rejected and a following 4 is returned.
  for (int i = 0; i < kDiffKindDraws; ++i) {
    const int kind = RandomKind();
    if (kind != a && kind != b) return kind;
  }
  return 0;
}

void PropLayer::set_is_end_game(bool b) {
  is_end_game_ = b;
  // Passed on only to a section that is already attached; set_three_section does not hand over an
  // earlier value.
  if (three_section_) three_section_->set_is_end_game(b);
}

void PropLayer::set_touch_able(bool b) {
  touch_able_ = b;
  if (three_section_) three_section_->set_touch_able(b);
}

void PropLayer::ClearKnifeCounters() {
  knife_num_ = 0;
  strong_knife_num_ = 0;
  is_last_knife_strong_ = false;
}

void PropLayer::GainMagic(int points) {
  if (three_section_) three_section_->AddSkillValue(points);
}

int PropLayer::GainHP(int amount) {
  // The witch gets the address of the amount and can change it before the bar sees it, so the
  // result may differ from what the caller asked for.
  if (layer_info_.witch) layer_info_.witch->WillAddHP(&amount);
  return hp_progress_ ? hp_progress_->AddProgress(amount) : 0;
}

int PropLayer::LoseHP(int amount) {
  Witch* witch = layer_info_.witch;
  // The hook runs before the can_be_hurt test, so the witch is told of a blow even when her HP
  // stays untouched.
  if (witch) witch->WillSubHP(&amount);
  // A witch that cannot be hurt keeps her HP.
  if (!hp_progress_ || (witch && !witch->can_be_hurt())) return 0;
  return hp_progress_->SubProgress(amount);
}

float PropLayer::GetHPPercent() const {
  return hp_progress_ ? hp_progress_->GetRemainderPercent() : 0.0f;
}

engine::Point PropLayer::GetHPPosition() const {
  return hp_progress_ ? hp_progress_->GetHPPosition() : engine::Point();
}

engine::Point PropLayer::GetThreeSectionCenter() const {
  return three_section_ ? three_section_->GetRingCenter() : engine::Point();
}

void PropLayer::HideAllProps() {
  SetPropsVisible(false);
}

void PropLayer::SetPropsVisible(bool visible) {
  for (auto& column : props_) {
    for (auto& prop : column) prop->sprite()->set_visible(visible);
  }
}

void PropLayer::Pause() {
  // Resume restores this value, so the two calls must pair up: a second Pause would save the flag
  // that the first one cleared. The flag is written directly, so the three-section is not told.
  saved_touch_able_ = touch_able_;
  touch_able_ = false;
  HideAllProps();
}

void PropLayer::Resume() {
  SetPropsVisible(true);
  touch_able_ = saved_touch_able_;
}

void PropLayer::PauseWithOutHideProps() {
  // Pause is virtual, so a side's own pausing runs here as well; the props it hid are then shown
  // again while touch stays off.
  Pause();
  SetPropsVisible(true);
}

void PropLayer::RunBloodAnimation() {
  if (!hp_progress_) return;
  engine::Sprite* blood = SpriteUtil::GetSprite("gamepage/blood/blood0000.png");
  blood->set_scale(WindowUtil::button_scale);
  // The splash sits at the end of the remaining HP, so a caller that wants it at the new level
  // must take the damage off first.
  blood->set_position(hp_progress_->GetPosOfPercent(hp_progress_->GetRemainderPercent()));
  AddChild(blood);
  blood->RunAction(engine::Sequence::create(
      {engine::Animate::create(AnimateUtil::GetAnimation("gamepage/blood/blood000", kBloodFrames,
                                                         kBloodFrameSeconds, 0)),
       engine::Hide::create()}));
}

void PropLayer::ShakeThem() {
  for (auto& column : props_) {
    for (auto& prop : column) prop->Shake();
  }
  // The shaking has no end of its own here, so hiding the props is what finishes the picture. The
  // timer runs on this layer, so pausing the layer's actions delays it.
  RunAction(engine::Sequence::create({engine::DelayTime::create(kShakeSeconds),
                                      engine::CallFunc::create([this] { HideAllProps(); })}));
}

void PropLayer::RunExplosion() {
  engine::ParticleSystem* explosion = engine::ParticleSystem::create("explosion.plist");
  // A board that is not on the stage has no parent to carry the burst, so nothing is shown.
  if (!explosion || !parent()) return;
  // Columns and rows run from 0 to 5, so the middle of the board, 2.5, lies halfway between cells
  // (2, 2) and (3, 3).
  explosion->set_position((center_positions_[2][2] + center_positions_[3][3]) / 2);
  explosion->set_scale(GetScaleFactor() * WindowUtil::button_scale);
  parent()->AddChild(explosion, kExplosionZ);
}
