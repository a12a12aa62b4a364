#pragma once

#include "engine/base/point.h"
#include "engine/base/ref.h"

namespace engine {
class Sprite;
}

// The kinds of props. Kinds 0 to 4 are drawn at random; keys are only made by long matches.
enum PropKind { kBook = 0, kBottle = 1, kDiamond = 2, kKnife = 3, kHandcuff = 4, kKey = 6 };

// Marks every "not set" integer of the game, the coordinates of "no cell" among them.
constexpr int kNotSet = -65535;

// One piece on the board. The prop owns its picture sprite, which the board's batch draws; the
// picture carries the key glow, the lock and the witches' effect sprite as children. Props are
// never destroyed during a battle: a removed prop is hidden and later falls in as a new one.
class Prop : public engine::Ref {
 public:
  static constexpr float kMoveSeconds = 0.22f;
  static constexpr float kLockSeconds = 3.5f;
  static constexpr int kCellWidth = 78;
  static constexpr int kCellHeight = 68;

  Prop(int kind, engine::Sprite* board_bg);
  ~Prop() override;

  // Reuses the prop as a new one of `kind` falling from row `from_y` into (x, to_y).
  void FallIn(int x, int from_y, int to_y, int kind);
  void MoveToPos(int x, int y);
  void MoveToPosAndDisappear(int x, int y);
  void Disappear();
  // Freezes the prop for a while; a second lock adds a second timer, the first still ends it.
  void Lock();
  void Unlock();
  void ChangeToStrongState();
  void ChangeToKeyState();
  void ChangeToKind(int kind);
  // Hands the prop to the shared prop shaker, which shakes its picture until it is stopped.
  void Shake();

  // The lower left corner of a cell in board coordinates; rows above 5 are above the board.
  static engine::Point GetActualPosition(float x, float y);
  static engine::Point GetCenterPosition(float x, float y);
  // Fills the table of picture origins in the prop texture, one entry per kind.
  static void InitOriginalPosArr();
  static engine::Point original_pos_arr[7];

  int kind() const { return kind_; }
  bool is_enabled() const { return is_enabled_; }
  void set_is_enabled(bool enabled) { is_enabled_ = enabled; }
  bool is_key() const { return is_key_; }
  bool is_strong() const { return is_strong_; }
  // Keys never become strong; otherwise shows the strong or the plain picture.
  void set_is_strong(bool strong);
  bool is_locked() const { return is_locked_; }
  engine::Sprite* sprite() const { return sprite_; }
  engine::Sprite* key_glow() const { return key_glow_; }
  engine::Sprite* lock_sprite() const { return lock_sprite_; }
  engine::Sprite* effect_sprite() const { return effect_sprite_; }

 private:
  void ShowFrame(const char* format, int kind);
  // The plain or strong picture of the current kind.
  void ShowOwnPicture();

  int kind_;
  bool is_enabled_ = true;
  bool is_key_ = false;
  bool is_strong_ = false;
  bool is_locked_ = false;
  engine::Sprite* board_bg_;
  engine::Sprite* sprite_ = nullptr;
  engine::Sprite* key_glow_ = nullptr;
  engine::Sprite* lock_sprite_ = nullptr;
  engine::Sprite* effect_sprite_ = nullptr;
};
