#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/querylayer.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The upgrade page's confirmation: a panel that drops in with the question, OK and No. A
// confirmed purchase shows "upgraded" for a moment before the dialog hides. Whenever the dialog
// hides, the panel goes back to its parked place above the screen, so the next question drops in
// from there.
class UpgradeDialog : public QueryLayer {
 public:
  enum DialogMode { kMessage = 0, kNotEnoughDiamonds = 1, kConfirm = 2 };
  static constexpr float kDropSeconds = 0.2f;

  static UpgradeDialog* create();
  bool init() override;
  void OnEnter() override;
  void OnExit() override;

  // `cost` is what OK spends: the real price in every mode but kMessage, so OK with too few
  // diamonds spends and changes nothing. `flag` is not used.
  void ShowWithMode(DialogMode mode, int cost, const std::string& text, bool flag = false);
  int GetDiamondCost() const override { return diamond_cost_; }
  void HideAllLayers() override;
  void OnPayResult(uintptr_t object);

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }
  DialogMode mode() const { return mode_; }
  engine::Sprite* panel() const { return panel_; }
  engine::LabelTTF* text_label() const { return text_label_; }
  engine::Sprite* success_text() const { return success_text_; }
  engine::Point parked_position() const;

 private:
  UpgradeDialog() = default;
  using QueryLayer::init;

  void Park();

  DialogMode mode_ = kMessage;
  int diamond_cost_ = 0;
  engine::Sprite* panel_ = nullptr;
  engine::LabelTTF* text_label_ = nullptr;
  engine::Sprite* success_text_ = nullptr;
  std::vector<engine::Menu*> menus_;
};
