#pragma once

#include <vector>

#include "util/modaldialog.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The three pages of tips shown on the level map after the first battle: more witches, diamonds
// for upgrades, and the refilling of energy. The arrow turns the pages; after the last one the
// map's entry count goes up and the tips close.
class CModalLeadLayer : public ModalDialog {
 public:
  static constexpr int kPages = 3;

  static CModalLeadLayer* create();
  bool init() override;
  void NextPage();

  const std::vector<engine::Menu*>& GetMenus() const override { return menus_; }
  engine::LabelTTF* text_label() const { return text_label_; }
  // The page counter of the process: the page shown next.
  static int page;

 private:
  CModalLeadLayer() = default;
  using ModalDialog::init;

  engine::Sprite* page_sprite_ = nullptr;
  engine::LabelTTF* text_label_ = nullptr;
  std::vector<engine::Menu*> menus_;
};
