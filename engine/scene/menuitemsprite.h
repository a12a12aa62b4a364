#pragma once

#include "engine/scene/menuitem.h"

namespace engine {

// A menu item made of pictures: the normal one, the one shown while pressed and the one shown
// while disabled (each falls back to the normal picture when not given). The item is as large as
// its normal picture, and its opacity and colour pass on to all its pictures.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                Callback callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
  bool InitWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

  Node* normal_image() const { return normal_; }
  void set_normal_image(Node* image);
  Node* selected_image() const { return selected_; }
  void set_selected_image(Node* image);
  Node* disabled_image() const { return disabled_; }
  void set_disabled_image(Node* image);
  // The picture shown now.
  Node* shown_image() const;

  void Selected() override;
  void Unselected() override;
  void set_enabled(bool enabled) override;
  void set_opacity(uint8_t opacity) override;
  void set_color(const Color3B& color) override;

 protected:
  MenuItemSprite() = default;

 private:
  void ReplaceImage(Node** slot, Node* image);
  void UpdateImagesVisibility();

  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
