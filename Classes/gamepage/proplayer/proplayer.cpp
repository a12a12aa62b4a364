#include "gamepage/proplayer/proplayer.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "gamepage/proplayer/locktargets.h"
#include "gamepage/proplayer/movefinder.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/threesection.h"
#include "util/animateutil.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"
#include "witch/witch.h"

namespace {

constexpr int kRandomKinds = 5;
constexpr int kDiffKindDraws = 80;
constexpr int kBatchCapacity = 64;
constexpr float kFirstChainDelay = 0.15f;
constexpr float kLaterChainDelay = 0.25f;
constexpr float kReshuffleDelay = 0.47f;
constexpr float kShakeSeconds = 1.2f;
constexpr int kExplosionZ = 10015;
constexpr int kBloodFrames = 11;
constexpr float kBloodFrameSeconds = 1.0f / 15.0f;

int RandomKind() {
  return engine::Random::Below(kRandomKinds);
}

// The prop a long line or a cross gathers into becomes a key or a strong prop.
void BecomeSpecial(Prop* prop, bool key) {
  if (key) {
    prop->ChangeToKeyState();
  } else {
    prop->ChangeToStrongState();
  }
}

}  // namespace

PropLayer::~PropLayer() {
  if (prop_handler_) prop_handler_->Release();
  for (auto& column : props_) {
    for (Prop* prop : column) {
      if (prop) prop->Release();
    }
  }
}

bool PropLayer::init(const PropLayerInfo& info) {
  if (!engine::Layer::init()) return false;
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

  engine::Random::Seed(layer_info_.seed);
  int kinds[kSize][kSize] = {};
  GetValidArrange(kinds);
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      Prop* prop = new Prop(kinds[x][y], cell_bg_);
      props_[x][y] = prop;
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
        kinds[x + 1][y] = get_diff_kind_of(kinds[x][y], kNotSet);
      }
      if (y <= 3 && kinds[x][y] == kinds[x][y + 1] && kinds[x][y] == kinds[x][y + 2]) {
        kinds[x][y + 1] = get_diff_kind_of(kinds[x][y], x == 0 ? kNotSet : kinds[x - 1][y + 1]);
      }
    }
  }
}

int PropLayer::get_diff_kind_of(int a, int b) const {
  for (int i = 0; i < kDiffKindDraws; ++i) {
    const int kind = RandomKind();
    if (kind != a && kind != b) return kind;
  }
  return 0;
}

void PropLayer::set_prop_handler(PropHandler* handler) {
  if (handler) handler->Retain();
  if (prop_handler_) prop_handler_->Release();
  prop_handler_ = handler;
}

void PropLayer::set_is_end_game(bool b) {
  is_end_game_ = b;
  if (three_section_) three_section_->set_is_end_game(b);
}

void PropLayer::set_touch_able(bool b) {
  touch_able_ = b;
  if (three_section_) three_section_->set_touch_able(b);
}

void PropLayer::AddSkillValue(int n) {
  if (three_section_) three_section_->AddSkillValue(n);
}

void PropLayer::AddHPValue(int n) {
  if (layer_info_.witch) layer_info_.witch->WillAddHP(&n);
  if (hp_progress_) hp_progress_->AddProgress(n);
}

void PropLayer::SubHPValue(int n) {
  Witch* witch = layer_info_.witch;
  if (witch) witch->WillSubHP(&n);
  // A witch that cannot be hurt keeps her HP.
  if (hp_progress_ && (!witch || witch->can_be_hurt())) hp_progress_->SubProgress(n);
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

void PropLayer::GetLockInfo(HandCuffInfo* info) {
  Cell cell(0, 0);
  LockTargets::Choose(*this, &cell);
  info->x = cell.first;
  info->y = cell.second;
}

void PropLayer::LockPropWithInfo(HandCuffInfo* info) {
  props_[info->x][info->y]->Lock();
  if (info->is_strong) {
    GetLockInfo(info);
    props_[info->x][info->y]->Lock();
  }
}

void PropLayer::HideAllProps() {
  SetPropsVisible(false);
}

void PropLayer::SetPropsVisible(bool visible) {
  for (auto& column : props_) {
    for (Prop* prop : column) prop->sprite()->set_visible(visible);
  }
}

void PropLayer::Pause() {
  saved_touch_able_ = touch_able_;
  touch_able_ = false;
  HideAllProps();
}

void PropLayer::Resume() {
  SetPropsVisible(true);
  touch_able_ = saved_touch_able_;
}

void PropLayer::PauseWithOutHideProps() {
  Pause();
  SetPropsVisible(true);
}

void PropLayer::RunBloodAnimation() {
  if (!hp_progress_) return;
  engine::Sprite* blood = SpriteUtil::GetSprite("gamepage/blood/blood0000.png");
  blood->set_scale(WindowUtil::button_scale);
  blood->set_position(hp_progress_->GetPosOfPercent(hp_progress_->GetRemainderPercent()));
  AddChild(blood);
  blood->RunAction(engine::Sequence::create(
      {engine::Animate::create(AnimateUtil::GetAnimation("gamepage/blood/blood000", kBloodFrames,
                                                         kBloodFrameSeconds, 0)),
       engine::Hide::create()}));
}

void PropLayer::ShakeThem() {
  for (auto& column : props_) {
    for (Prop* prop : column) prop->Shake();
  }
  RunAction(engine::Sequence::create({engine::DelayTime::create(kShakeSeconds),
                                      engine::CallFunc::create([this] { HideAllProps(); })}));
}

void PropLayer::RunExplosion() {
  engine::ParticleSystem* explosion = engine::ParticleSystem::create("explosion.plist");
  if (!explosion || !parent()) return;
  explosion->set_position((center_positions_[2][2] + center_positions_[3][3]) / 2);
  explosion->set_scale(GetScaleFactor() * WindowUtil::button_scale);
  parent()->AddChild(explosion, kExplosionZ);
}

// ---- A move: swap, line search, removal, refill and the chain ----

void PropLayer::DoSwap(int x1, int y1, int x2, int y2) {
  ReadyForSwap();
  swap_from_ = Cell(x1, y1);
  swap_to_ = Cell(x2, y2);
  touch_able_ = false;
  is_settled_ = false;
  combo_count_ = 0;
  std::swap(props_[x1][y1], props_[x2][y2]);
  props_[x1][y1]->MoveToPos(x1, y1);
  props_[x2][y2]->MoveToPos(x2, y2);
  RunAction(engine::Sequence::create({engine::DelayTime::create(Prop::kMoveSeconds),
                                      engine::CallFunc::create([this] { DealConnect(); })}));
}

void PropLayer::SwapBack() {
  const Cell& a = swap_from_;
  const Cell& b = swap_to_;
  std::swap(props_[a.first][a.second], props_[b.first][b.second]);
  props_[a.first][a.second]->MoveToPos(a.first, a.second);
  props_[b.first][b.second]->MoveToPos(b.first, b.second);
  RunAction(engine::Sequence::create({engine::DelayTime::create(Prop::kMoveSeconds),
                                      engine::CallFunc::create([this] { ReceiveTouch(); })}));
}

void PropLayer::ReceiveTouch() {
  touch_able_ = true;
  is_settled_ = true;
  HasNoThreeButHasSolve();
}

void PropLayer::ResetValues() {
  for (auto& column : disappear_flags_) {
    for (bool& flag : column) flag = false;
  }
  has_special_ = false;
}

bool PropLayer::AnyMarked() const {
  return AnyMarkedOfKind(kNotSet);
}

bool PropLayer::AnyMarkedOfKind(int kind) const {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (disappear_flags_[x][y] && (kind == kNotSet || props_[x][y]->kind() == kind)) return true;
    }
  }
  return false;
}

bool PropLayer::IsEqual(const Cell& a, const Cell& b) const {
  const Prop* p = props_[a.first][a.second];
  const Prop* q = props_[b.first][b.second];
  return p->kind() == q->kind() && p->is_enabled() && q->is_enabled() && p->kind() != kKey;
}

bool PropLayer::IsMovable(const Cell& cell) const {
  const Prop* prop = props_[cell.first][cell.second];
  return !prop->is_locked() && prop->is_enabled();
}

PropLayer::Cell PropLayer::ExpandHorizontal(int x, int y) const {
  int x0 = x;
  while (x0 > 0 && IsEqual(Cell(x0 - 1, y), Cell(x, y))) --x0;
  int x1 = x;
  while (x1 < kSize - 1 && IsEqual(Cell(x1 + 1, y), Cell(x, y))) ++x1;
  return Cell(x0, x1);
}

PropLayer::Cell PropLayer::ExpandVertical(int x, int y) const {
  int y0 = y;
  while (y0 > 0 && IsEqual(Cell(x, y0 - 1), Cell(x, y))) --y0;
  int y1 = y;
  while (y1 < kSize - 1 && IsEqual(Cell(x, y1 + 1), Cell(x, y))) ++y1;
  return Cell(y0, y1);
}

std::tuple<int, int, int> PropLayer::GetVerticalCross(int from_x, int to_x, int y) const {
  for (int n = from_x; n <= to_x; ++n) {
    const Cell rows = ExpandVertical(n, y);
    if (rows.second - rows.first >= 2) return {n, rows.first, rows.second};
  }
  return {kNotSet, kNotSet, kNotSet};
}

std::tuple<int, int, int> PropLayer::GetHorizontalCross(int from_y, int to_y, int x) const {
  for (int n = from_y; n <= to_y; ++n) {
    const Cell columns = ExpandHorizontal(x, n);
    if (columns.second - columns.first >= 2) return {n, columns.first, columns.second};
  }
  return {kNotSet, kNotSet, kNotSet};
}

void PropLayer::JudgeHorizontalForDisappear(int x, int y) {
  const Cell columns = ExpandHorizontal(x, y);
  if (columns.second - columns.first <= 1) return;
  for (int i = columns.first; i <= columns.second; ++i) {
    if (disappear_flags_[i][y]) continue;
    disappear_flags_[i][y] = true;
    JudgeVerticalForDisappear(i, y);
  }
}

void PropLayer::JudgeVerticalForDisappear(int x, int y) {
  const Cell rows = ExpandVertical(x, y);
  if (rows.second - rows.first <= 1) return;
  for (int i = rows.first; i <= rows.second; ++i) {
    if (disappear_flags_[x][i]) continue;
    disappear_flags_[x][i] = true;
    JudgeHorizontalForDisappear(x, i);
  }
}

void PropLayer::DealHorizontalProp(int x, int y) {
  DealLineProp(x, y, true);
}

void PropLayer::DealVerticalProp(int x, int y) {
  DealLineProp(x, y, false);
}

void PropLayer::DealLineProp(int x, int y, bool horizontal) {
  // The line runs along "a" (the column for a row, the row for a column) through the fixed "b".
  const int a = horizontal ? x : y;
  const int b = horizontal ? y : x;
  auto cell = [horizontal, b](int along) { return horizontal ? Cell(along, b) : Cell(b, along); };
  auto marked = [this, &cell](int along) -> bool& {
    const Cell c = cell(along);
    return disappear_flags_[c.first][c.second];
  };
  auto prop = [this, &cell](int along) {
    const Cell c = cell(along);
    return props_[c.first][c.second];
  };

  if (a > 3 || marked(a + 1) || marked(a + 2)) return;
  const Cell span = horizontal ? ExpandHorizontal(x, y) : ExpandVertical(x, y);
  const int a1 = span.second;
  const int length = a1 - a;
  if (length <= 1) return;

  int n, c0, c1;
  std::tie(n, c0, c1) = horizontal ? GetVerticalCross(a, a1, b) : GetHorizontalCross(a, a1, b);

  if (n == kNotSet) {
    for (int j = a; j <= a1; ++j) marked(j) = true;
    if (length == 2) {
      for (int j = a; j <= a1; ++j) prop(j)->Disappear();
      return;
    }
    has_special_ = true;
    // The special prop forms on the swapped cell that lies on the line in the first elimination
    // of a move, otherwise in the middle of the line.
    int special = (a + a1) / 2;
    if (combo_count_ == 0) {
      for (const Cell& swapped : {swap_from_, swap_to_}) {
        const int s_a = horizontal ? swapped.first : swapped.second;
        const int s_b = horizontal ? swapped.second : swapped.first;
        if (s_b == b && s_a >= a && s_a <= a1) {
          special = s_a;
          break;
        }
      }
    }
    marked(special) = false;
    const Cell target = cell(special);
    StartEffect(target.first, target.second);
    for (int j = a; j <= a1; ++j) {
      if (j == special) {
        BecomeSpecial(prop(j), length == 5);
      } else {
        prop(j)->MoveToPosAndDisappear(target.first, target.second);
      }
    }
    return;
  }

  // A cross: the crossing line runs along the other axis through `n`, from c0 to c1. Lines
  // joined to either arm are flooded from the arm's cells.
  has_special_ = true;
  auto cross_cell = [horizontal, n](int along) {
    return horizontal ? Cell(n, along) : Cell(along, n);
  };
  using Flood = void (PropLayer::*)(int, int);
  const Flood across_line =
      horizontal ? &PropLayer::JudgeVerticalForDisappear : &PropLayer::JudgeHorizontalForDisappear;
  const Flood across_cross =
      horizontal ? &PropLayer::JudgeHorizontalForDisappear : &PropLayer::JudgeVerticalForDisappear;
  for (int j = a; j <= a1; ++j) marked(j) = true;
  for (int j = c0; j <= c1; ++j) {
    const Cell c = cross_cell(j);
    disappear_flags_[c.first][c.second] = true;
  }
  const Cell centre = cell(n);
  disappear_flags_[centre.first][centre.second] = false;
  StartEffect(centre.first, centre.second);
  for (int j = a; j <= a1; ++j) {
    if (j == n) continue;
    const Cell c = cell(j);
    props_[c.first][c.second]->MoveToPosAndDisappear(centre.first, centre.second);
    (this->*across_line)(c.first, c.second);
  }
  for (int j = c0; j <= c1; ++j) {
    if (j == b) continue;
    const Cell c = cross_cell(j);
    props_[c.first][c.second]->MoveToPosAndDisappear(centre.first, centre.second);
    (this->*across_cross)(c.first, c.second);
  }
  const int total = (a1 - a + 1) + (c1 - c0 + 1) - 1;
  BecomeSpecial(props_[centre.first][centre.second], total >= 6);
}

void PropLayer::StartEffect(int x, int y) {
  if (prop_handler_) prop_handler_->RunAnimation(props_[x][y], center_positions_[x][y]);
}

void PropLayer::DealConnect() {
  ResetValues();
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (!disappear_flags_[x][y]) DealHorizontalProp(x, y);
      if (!disappear_flags_[x][y]) DealVerticalProp(x, y);
    }
  }
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (!disappear_flags_[x][y]) continue;
      StartEffect(x, y);
      const Prop* prop = props_[x][y];
      if (prop->kind() == kKnife) {
        ++knife_num_;
        is_last_knife_strong_ = prop->is_strong();
        if (prop->is_strong()) ++strong_knife_num_;
      } else if (prop->kind() == kBottle) {
        ++bottle_num_;
      }
    }
  }
  // Only the first five eliminations of a move feed the sand bar.
  if (combo_count_ <= 4) {
    for (const auto& column : disappear_flags_) {
      for (bool flag : column) {
        if (flag) ++removed_num_;
      }
    }
  }
  if (removed_num_ != 0) AddSandProg(removed_num_);
  if (bottle_num_ != 0) {
    RunBloodAnimation();
    bottle_num_ = 0;
  }
  if (knife_num_ != 0) addCritAndHideList();
  MoveTogetherAndRedealConnect();
}

void PropLayer::MoveTogetherAndRedealConnect() {
  if (!AnyMarked()) {
    if (combo_count_ == 0) {
      SwapBack();
      return;
    }
    touch_able_ = true;
    is_settled_ = true;
    if (!IsHasResult()) {
      DoWhenNoSolve();
      return;
    }
    HasNoThreeButHasSolve();
    if (layer_info_.witch) layer_info_.witch->ImFree();
    if (layer_info_.oppo_witch) layer_info_.oppo_witch->OppoIsFree();
    return;
  }
  ReadyPlayEffect();
  if (AnyMarkedOfKind(kKnife)) ++knife_elimination_num_;
  const float first_delay =
      has_special_ ? 0.0f : (combo_count_ == 0 ? kFirstChainDelay : kLaterChainDelay);
  const float second_delay = has_special_ ? Prop::kMoveSeconds : 0.0f;
  ++combo_count_;
  if (combo_count_ > 1 && combo_enabled_) Combo(combo_count_ - 1);
  RunAction(engine::Sequence::create({engine::DelayTime::create(first_delay),
                                      engine::DelayTime::create(second_delay),
                                      engine::CallFunc::create([this] { MoveTogether(); }),
                                      engine::DelayTime::create(Prop::kMoveSeconds),
                                      engine::CallFunc::create([this] { DealConnect(); })}));
}

void PropLayer::MoveTogether() {
  MoveTogetherWith([](int) { return RandomKind(); });
}

void PropLayer::MoveTogetherWith(const std::function<int(int column)>& next_kind) {
  for (int x = 0; x < kSize; ++x) {
    int removed = 0;
    for (int y = 0; y < kSize; ++y) {
      if (disappear_flags_[x][y]) ++removed;
    }
    // The removed props rise to the top of the column; the others keep their order.
    for (int y = 0; y < kSize; ++y) {
      if (!disappear_flags_[x][y]) continue;
      int k = y + 1;
      while (k < kSize && disappear_flags_[x][k]) ++k;
      if (k == kSize) continue;
      disappear_flags_[x][k] = true;
      std::swap(props_[x][y], props_[x][k]);
      props_[x][y]->MoveToPos(x, y);
    }
    for (int j = 0; j < removed; ++j) {
      props_[x][kSize - removed + j]->FallIn(x, kSize + j, kSize - removed + j, next_kind(x));
    }
  }
}

void PropLayer::ClickKey(const Cell& cell) {
  Prop* key = props_[cell.first][cell.second];
  if (!key->is_enabled()) return;
  ReadyForSwap();
  touch_able_ = false;
  is_settled_ = false;
  for (auto& column : props_) {
    for (Prop* prop : column) prop->Unlock();
  }
  StartEffect(cell.first, cell.second);
  key->Disappear();
  ResetValues();
  disappear_flags_[cell.first][cell.second] = true;
  MoveTogetherAndRedealConnect();
  // The key hurts like one strong knife.
  knife_num_ = 1;
  strong_knife_num_ = 1;
  is_last_knife_strong_ = true;
  addCritAndHideList();
}

// ---- The move finder and the reshuffle ----

bool PropLayer::IsHasResult() {
  if (IsEqual(tip_cells_[0], tip_cells_[1]) && IsEqual(tip_cells_[0], tip_cells_[2]) &&
      tip_from_.first != kNotSet && IsMovable(tip_from_) && IsMovable(tip_to_)) {
    return true;
  }
  if (MoveFinder::Find(*this, &tip_from_, &tip_to_, tip_cells_)) return true;
  tip_from_ = Cell(kNotSet, kNotSet);
  tip_to_ = Cell(kNotSet, kNotSet);
  return false;
}

void PropLayer::DoWhenNoSolve() {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) props_[x][y]->FallIn(x, y + kSize, y, RandomKind());
  }
  // A ready line of three diamonds starts the chain.
  props_[2][3]->ChangeToKind(kDiamond);
  props_[3][3]->ChangeToKind(kDiamond);
  props_[4][3]->ChangeToKind(kDiamond);
  combo_count_ = 1;
  touch_able_ = false;
  is_settled_ = false;
  RunAction(engine::Sequence::create({engine::DelayTime::create(kReshuffleDelay),
                                      engine::CallFunc::create([this] { DealConnect(); })}));
}
