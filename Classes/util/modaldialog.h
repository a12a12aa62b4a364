#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/layercolor.h"

namespace engine {
class Menu;
class Touch;
}  // namespace engine

// The base of every modal dialog: a full-window colour layer that swallows the touches meant
// for what lies beneath it while it is visible, draws above its siblings, and can lift its own
// menus above its touch handler so that only the dialog's buttons work.
class ModalDialog : public engine::LayerColor {
 public:
  enum DealMenuMode {
    kKeepMenuPriority = 0,  // the dialog's menus keep their own priority
    kRaiseMenuPriority = 1  // the dialog's menus go above the dialog's touch handler
  };
  static constexpr int kDialogTouchPriority = -129;
  static constexpr int kMenuTouchPriority = -130;

  virtual bool init(const engine::Color4B& colour);
  // Entering the stage without a mode raises the menus.
  void OnEnter() override;
  void OnExit() override;
  bool TouchBegan(engine::Touch* touch) override;
  // Puts every menu of the dialog above the dialog's own touch handler.
  void ChangeMenuPriority(float dt);
  // The menus the dialog owns; the list lives in the subclass.
  virtual const std::vector<engine::Menu*>& GetMenus() const = 0;

 protected:
  ModalDialog() = default;
  using engine::LayerColor::init;

  // Enters the stage: claims the touches, moves above every sibling and, with
  // kRaiseMenuPriority, lifts the menus on the next frame.
  void OnEnterWithMode(DealMenuMode mode);
};
