#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "engine/base/point.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "gamepage/proplayer/handcuffinfo.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"

class ProgressLayer;
class ThreeSection;
class Witch;

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The six-by-six board both sides play on. It builds and fills the board, runs the rules of a
// move (swap, line search, removal, refill, chains, swap back, key click), finds possible swaps
// and reshuffles a board without one. The sides derive from it and fill in its hooks; the chain
// of a move runs as actions on this layer, so pausing its actions holds a move where it is.
//
// The landing hooks take the strength of one landed prop (`SubHPValue(bool strong)` and its
// kin); the amounts a side computes go through `LoseHP`, `GainHP` and `GainMagic`. The int forms
// of the landing hooks are deleted, so a side that means an amount cannot reach a hook by an
// int-to-bool conversion: the sides bring these deleted forms into their own scope with
// using-declarations.
//
// Sources: proplayer.cpp (building, services for the sides, pause, the end of a battle),
// proplayerresolution.cpp (a move's rules), proplayerlocks.cpp (handcuff locks),
// proplayerhint.cpp (the move finder's hint and the reshuffle).
class PropLayer : public engine::Layer {
 public:
  using Cell = std::pair<int, int>;

  // What a figure of damage received stands for, on the receiving side's own labels.
  enum class HurtKind { kKnives, kCritical, kSkill, kDodge };

  static constexpr int kSize = 6;
  static constexpr int kBackgroundTag = 10010;
  static constexpr int kFrameOverlayTag = 10000;

  struct PropLayerInfo {
    PropLayerInfo(int seed = 0, Witch* witch = nullptr, Witch* oppo_witch = nullptr)
        : seed(seed), witch(witch), oppo_witch(oppo_witch) {}
    int seed;
    Witch* witch;       // borrowed: the roster or the battle scene owns the witches
    Witch* oppo_witch;  // borrowed
  };

  ~PropLayer() override;

  virtual bool init(const PropLayerInfo& info);
  virtual float GetScaleFactor() const = 0;
  // One book, bottle or knife of the given strength landed on this side.
  virtual void AddSkillValue(bool strong) = 0;
  void AddSkillValue(int) = delete;
  virtual void AddHPValue(bool strong) = 0;
  void AddHPValue(int) = delete;
  virtual void RunHideAnimation() = 0;
  virtual void RunBloodAnimation();
  virtual void SubHPValue(bool strong) = 0;
  void SubHPValue(int) = delete;
  virtual void LockPropWithInfo(HandCuffInfo* info);
  virtual void Pause();
  virtual void Resume();
  virtual void displayVersusHurt() {}
  virtual void AddSandProg(int n) { (void)n; }
  virtual void displaySkillHurt(int n) { (void)n; }
  virtual void setKnifeNum(int n) { knife_num_ = n; }
  virtual void InitCenterPositions() = 0;
  // An elimination is about to run.
  virtual void ReadyPlayEffect() {}
  virtual void ClickKey(const Cell& cell);
  // A swap or a key click starts.
  virtual void ReadyForSwap() {}
  // The board came to rest with a possible move.
  virtual void HasNoThreeButHasSolve() {}
  virtual void GetValidArrange(int (*kinds)[kSize]);
  virtual void MoveTogether();
  // A volley of knives (or a key) is about to fly: the side makes the rolls its knives carry to
  // their landing (the attacker's critical hit, the defender's dodge). Once per elimination,
  // before the first knife or key effect of that elimination starts.
  virtual void RollCritAndHide() {}
  // Knives were removed: the side shows the volley's figure.
  virtual void addCritAndHideList() {}
  // The n-th follow-up elimination of a move.
  virtual void Combo(int n) = 0;
  // Shows on this side's labels a figure of damage it received (each side owns the labels of
  // the damage it takes; the attacker fills them). False, with the text in place, while the
  // label's last pop still runs.
  virtual bool ShowHurt(int figure, HurtKind kind) {
    (void)figure;
    (void)kind;
    return false;
  }
  // Whether the side may take a move now (touch or timer): at rest and the battle running.
  virtual bool IsReadyForTouch() const { return is_settled_ && !is_end_game_; }
  virtual void AddPropLayer();

  // The rules of a move.
  void DoSwap(int x1, int y1, int x2, int y2);
  void SwapBack();
  void ReceiveTouch();
  void DealConnect();
  void MoveTogetherAndRedealConnect();
  void ResetValues();
  bool IsEqual(const Cell& a, const Cell& b) const;
  bool IsMovable(const Cell& cell) const;
  Cell ExpandHorizontal(int x, int y) const;
  Cell ExpandVertical(int x, int y) const;
  // (column, first row, last row) of the first crossing vertical line of three or more.
  std::tuple<int, int, int> GetVerticalCross(int from_x, int to_x, int y) const;
  // (row, first column, last column) of the first crossing horizontal line of three or more.
  std::tuple<int, int, int> GetHorizontalCross(int from_y, int to_y, int x) const;
  void JudgeHorizontalForDisappear(int x, int y);
  void JudgeVerticalForDisappear(int x, int y);
  void DealHorizontalProp(int x, int y);
  void DealVerticalProp(int x, int y);

  // Props a skill removes (the anger attack's knives). The skill marks cells and starts their
  // effects itself, then asks for the removal: a board in the middle of a move lets that move's
  // refill take them (never a second chain on a busy board); a board at rest starts the refill
  // and the chain that follows.
  void MarkForSkill(int x, int y);
  void RemoveSkillMarked();

  // The move finder and the reshuffle.
  bool IsHasResult();
  void DoWhenNoSolve();

  // Services for the sides and the witches: amounts go through the own witch to the HP bar or
  // the skill sections. Each returns what the bar actually took or gave.
  int LoseHP(int amount);
  int GainHP(int amount);
  void GainMagic(int points);
  float GetHPPercent() const;
  engine::Point GetHPPosition() const;
  engine::Point GetThreeSectionCenter() const;
  void GetLockInfo(HandCuffInfo* info);
  void HideAllProps();
  void PauseWithOutHideProps();
  // The losing board at the end of a battle: every prop shakes, and 1.2 s later all hide.
  void ShakeThem();
  // The end-of-battle burst over the middle of the board, on the board's parent.
  void RunExplosion();
  int get_diff_kind_of(int a, int b) const;

  void set_is_end_game(bool b);
  bool is_end_game() const { return is_end_game_; }
  void set_touch_able(bool b);
  bool touch_able() const { return touch_able_; }
  bool is_settled() const { return is_settled_; }
  bool has_special() const { return has_special_; }
  int combo_count() const { return combo_count_; }
  bool combo_enabled() const { return combo_enabled_; }
  void set_combo_enabled(bool enabled) { combo_enabled_ = enabled; }
  Cell tip_from() const { return tip_from_; }
  Cell tip_to() const { return tip_to_; }
  const Cell* tip_cells() const { return tip_cells_; }
  Cell swap_from() const { return swap_from_; }
  Cell swap_to() const { return swap_to_; }
  Prop* prop_at(int x, int y) const { return props_[x][y].get(); }
  bool is_marked(int x, int y) const { return disappear_flags_[x][y]; }
  engine::Point center_position(int x, int y) const { return center_positions_[x][y]; }
  engine::Layer* wood_rect() const { return wood_rect_; }
  engine::Sprite* cell_bg() const { return cell_bg_; }
  engine::SpriteBatch* prop_batch() const { return prop_batch_; }
  ProgressLayer* hp_progress() const { return hp_progress_; }
  void set_hp_progress(ProgressLayer* bar) { hp_progress_ = bar; }
  PropHandler* prop_handler() const { return prop_handler_.get(); }
  // The board keeps a reference to its handler.
  void set_prop_handler(PropHandler* handler) { prop_handler_.Reset(handler); }
  ThreeSection* three_section() const { return three_section_; }
  void set_three_section(ThreeSection* section) { three_section_ = section; }
  engine::Node* skill_layer() const { return skill_layer_; }
  void set_skill_layer(engine::Node* layer) { skill_layer_ = layer; }
  // The current volley is critical (the attacker's flag) / the side dodges (the defender's
  // flag). A knife in flight carries the values of its volley and may set them on the boards
  // for the length of its landing.
  bool is_crit() const { return is_crit_; }
  void set_is_crit(bool crit) { is_crit_ = crit; }
  bool is_hide() const { return is_hide_; }
  void set_is_hide(bool hide) { is_hide_ = hide; }
  int knife_num() const { return knife_num_; }
  int strong_knife_num() const { return strong_knife_num_; }
  bool is_last_knife_strong() const { return is_last_knife_strong_; }
  // The side shown its volley: the knife counters start again.
  void ClearKnifeCounters();
  int removed_num() const { return removed_num_; }
  void set_removed_num(int n) { removed_num_ = n; }
  int knife_elimination_num() const { return knife_elimination_num_; }
  const PropLayerInfo& layer_info() const { return layer_info_; }
  PropLayer* oppo_layer() const { return oppo_layer_; }
  void set_oppo_layer(PropLayer* layer) { oppo_layer_ = layer; }

 protected:
  PropLayer() = default;

  using engine::Layer::init;

  // Gravity and refill: each column is compacted downwards and its removed props fall in again
  // from above as the kinds `next_kind` gives for that column, columns left to right, within a
  // column bottom to top.
  void MoveTogetherWith(const std::function<int(int column)>& next_kind);
  void set_center_position(int x, int y, const engine::Point& centre) {
    center_positions_[x][y] = centre;
  }
  // For subclasses that stage a move (the guided battle, tests).
  void set_combo_count(int n) { combo_count_ = n; }
  void set_swap_cells(const Cell& from, const Cell& to) {
    swap_from_ = from;
    swap_to_ = to;
  }
  void set_tip(const Cell& from, const Cell& to) {
    tip_from_ = from;
    tip_to_ = to;
  }

 private:
  // Hands the prop in (x, y) and its cell centre to the effect handler.
  void StartEffect(int x, int y);
  bool AnyMarked() const;
  // Whether a marked cell holds a prop of `kind` (any kind for kNotSet).
  bool AnyMarkedOfKind(int kind) const;
  void SetPropsVisible(bool visible);
  // The one algorithm behind DealHorizontalProp and DealVerticalProp; `horizontal` picks the
  // axis along which the line runs.
  void DealLineProp(int x, int y, bool horizontal);
  // Moves the skill's marks onto the board's own; true when there were any.
  bool TakeSkillMarks();
  // The board becomes busy with a move (no touch, not at rest).
  void StartMove();
  // A random kind 0 to 4: one draw of the process-wide stream.
  static int RandomKind();

  bool is_end_game_ = false;
  bool touch_able_ = true;
  Cell tip_from_{2, 0};
  Cell tip_to_{3, 0};
  bool disappear_flags_[kSize][kSize] = {};
  bool skill_marks_[kSize][kSize] = {};
  bool refill_pending_ = false;
  bool volley_rolled_ = false;
  engine::Point center_positions_[kSize + 1][kSize + 1];
  engine::RefPtr<Prop> props_[kSize][kSize];
  engine::Layer* wood_rect_ = nullptr;         // borrowed: a child of this layer
  engine::Sprite* cell_bg_ = nullptr;          // borrowed: a child of wood_rect_
  engine::SpriteBatch* prop_batch_ = nullptr;  // borrowed: a child of wood_rect_
  ProgressLayer* hp_progress_ = nullptr;       // borrowed: the side adds it to the scene graph
  engine::RefPtr<PropHandler> prop_handler_;
  ThreeSection* three_section_ = nullptr;  // borrowed: the side adds it to the scene graph
  engine::Node* skill_layer_ = nullptr;    // borrowed: the side adds it to the battle scene
  int bottle_num_ = 0;
  int knife_num_ = 0;
  bool is_last_knife_strong_ = false;
  int removed_num_ = 0;
  int strong_knife_num_ = 0;
  bool is_crit_ = false;
  bool is_hide_ = false;
  bool is_settled_ = true;
  bool has_special_ = false;
  int combo_count_ = 0;
  int knife_elimination_num_ = 0;
  Cell swap_from_{0, 0};
  Cell swap_to_{0, 0};
  Cell tip_cells_[3] = {{0, 0}, {1, 0}, {3, 0}};
  PropLayerInfo layer_info_;
  bool saved_touch_able_ = true;
  PropLayer* oppo_layer_ = nullptr;  // borrowed: the battle scene owns both boards
  bool combo_enabled_ = true;
};
