// The rules of a move: swap, line search, removal, refill, the chain, the swap back, the key
// click, and the removal of props a skill marked.
#include <utility>

#include "engine/action/actions.h"
#include "gamepage/proplayer/proplayer.h"
#include "witch/witch.h"

namespace {

constexpr float kFirstChainDelay = 0.15f;
constexpr float kLaterChainDelay = 0.25f;

// The prop a long line or a cross gathers into becomes a key or a strong prop.
void BecomeSpecial(Prop* prop, bool key) {
  if (key) {
    prop->ChangeToKeyState();
  } else {
    prop->ChangeToStrongState();
  }
}

}  // namespace

void PropLayer::StartMove() {
  touch_able_ = false;
  is_settled_ = false;
}

void PropLayer::DoSwap(int x1, int y1, int x2, int y2) {
  ReadyForSwap();
  swap_from_ = Cell(x1, y1);
  swap_to_ = Cell(x2, y2);
  StartMove();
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
  // A skill that marked props while the swap went back removes them now, as a move of its own.
  if (TakeSkillMarks()) {
    combo_count_ = 0;
    MoveTogetherAndRedealConnect();
    return;
  }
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
  const Prop* p = props_[a.first][a.second].get();
  const Prop* q = props_[b.first][b.second].get();
  return p->kind() == q->kind() && p->is_enabled() && q->is_enabled() && p->kind() != kKey;
}

bool PropLayer::IsMovable(const Cell& cell) const {
  const Prop* prop = props_[cell.first][cell.second].get();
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
    return props_[c.first][c.second].get();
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
  BecomeSpecial(props_[centre.first][centre.second].get(), total >= 6);
}

void PropLayer::StartEffect(int x, int y) {
  const Prop* prop = props_[x][y].get();
  // The rolls of a volley come before its first knife flies, so every knife carries them.
  if (!volley_rolled_ && (prop->kind() == kKnife || prop->kind() == kKey)) {
    volley_rolled_ = true;
    RollCritAndHide();
  }
  if (prop_handler_) prop_handler_->RunAnimation(prop, center_positions_[x][y]);
}

void PropLayer::DealConnect() {
  ResetValues();
  volley_rolled_ = false;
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
      const Prop* prop = props_[x][y].get();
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
  // Props a skill marked during the move go with this elimination's refill; a swap that made no
  // line still goes back first.
  if (AnyMarked() || combo_count_ > 0) TakeSkillMarks();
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
  // Set before Combo, which may start the anger attack: its knives join this refill.
  refill_pending_ = true;
  if (combo_count_ > 1 && combo_enabled_) Combo(combo_count_ - 1);
  RunAction(engine::Sequence::create({engine::DelayTime::create(first_delay),
                                      engine::DelayTime::create(second_delay),
                                      engine::CallFunc::create([this] {
                                        refill_pending_ = false;
                                        MoveTogether();
                                      }),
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
  Prop* key = props_[cell.first][cell.second].get();
  if (!key->is_enabled()) return;
  ReadyForSwap();
  StartMove();
  for (auto& column : props_) {
    for (auto& prop : column) prop->Unlock();
  }
  volley_rolled_ = false;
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

void PropLayer::MarkForSkill(int x, int y) {
  skill_marks_[x][y] = true;
}

void PropLayer::RemoveSkillMarked() {
  if (refill_pending_) {
    TakeSkillMarks();
    return;
  }
  // A board busy otherwise (swapping, refilling, swapping back, reshuffling) keeps the marks for
  // its next elimination or the end of its swap back.
  if (!is_settled_ || !TakeSkillMarks()) return;
  StartMove();
  combo_count_ = 0;
  MoveTogetherAndRedealConnect();
}

bool PropLayer::TakeSkillMarks() {
  bool any = false;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      if (!skill_marks_[x][y]) continue;
      skill_marks_[x][y] = false;
      disappear_flags_[x][y] = true;
      any = true;
    }
  }
  return any;
}
