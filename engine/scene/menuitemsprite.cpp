/*
 * Shows one of up to three pictures according to the item's enabled and selected state. The
 * pictures are children of the item at the same time, and only their visibility changes. A change
 * of state goes to MenuItem first and then to UpdateImagesVisibility, because shown_image reads
 * the flags kept there.
 */
#include "engine/scene/menuitemsprite.h"

#include "engine/base/create.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
  return InitAndAutoreleaseWith(new MenuItemSprite(), [&](MenuItemSprite* item) {
    return item->InitWithImages(normal, selected, disabled, std::move(callback));
  });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::InitWithImages(Node* normal, Node* selected, Node* disabled,
                                    Callback callback) {
  if (!InitWithCallback(std::move(callback))) return false;
  set_normal_image(normal);
  set_selected_image(selected);
  set_disabled_image(disabled);
  return true;
}

// Example: with A as both normal and selected, setting selected to B keeps A, since normal_ still
// names it; setting normal to C then removes A.
void MenuItemSprite::ReplaceImage(Node** slot, Node* image) {
  if (*slot == image) return;
  Node* old = *slot;
  *slot = image;
  // A picture two states share stays until neither shows it.
  if (old && old != normal_ && old != selected_ && old != disabled_) RemoveChild(old, true);
  if (image) {
    // The lower-left corners coincide, so a selected picture 100 wide over a normal one 80 wide
    // sticks out 20 on the right, while the touch area stays 80 wide.
    image->set_anchor_point(Point(0, 0));
    image->set_position(Point(0, 0));
    // A picture that already serves another state is a child already, and AddChild turns down a
    // node that has a parent.
    if (image->parent() != this) AddChild(image);
  }
  UpdateImagesVisibility();
}

void MenuItemSprite::set_normal_image(Node* image) {
  ReplaceImage(&normal_, image);
  // Runs even when the picture is the same one, so setting it again picks up its changed size.
  set_content_size(normal_ ? normal_->content_size() : Size());
}

void MenuItemSprite::set_selected_image(Node* image) {
  ReplaceImage(&selected_, image);
}

void MenuItemSprite::set_disabled_image(Node* image) {
  ReplaceImage(&disabled_, image);
}

Node* MenuItemSprite::shown_image() const {
  // Being disabled outranks being pressed: a disabled item without its own picture shows the
  // normal one even while selected.
  if (!enabled() && disabled_) return disabled_;
  if (enabled() && is_selected() && selected_) return selected_;
  return normal_;
}

void MenuItemSprite::UpdateImagesVisibility() {
  Node* shown = shown_image();
  for (Node* image : {normal_, selected_, disabled_}) {
    // Compares pictures, not slots, so one shared by two states gets the same answer both times.
    if (image) image->set_visible(image == shown);
  }
}

void MenuItemSprite::Selected() {
  MenuItem::Selected();
  UpdateImagesVisibility();
}

void MenuItemSprite::Unselected() {
  MenuItem::Unselected();
  UpdateImagesVisibility();
}

void MenuItemSprite::set_enabled(bool enabled) {
  MenuItem::set_enabled(enabled);
  UpdateImagesVisibility();
}

void MenuItemSprite::set_opacity(uint8_t opacity) {
  MenuItem::set_opacity(opacity);
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->set_opacity(opacity);
  }
}

void MenuItemSprite::set_color(const Color3B& color) {
  MenuItem::set_color(color);
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->set_color(color);
  }
}

}  // namespace engine
