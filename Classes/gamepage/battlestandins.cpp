/*
 * Builds a window-sized coloured panel with a title and a row of picture buttons that post
 * notifications by name. It neither knows the battle nor closes itself after a press: whoever
 * observes those names has to act.
 */
#include "gamepage/battlestandins.h"

#include "engine/core/notificationcenter.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "util/windowutil.h"

StandInOverlay* StandInOverlay::create(const engine::Color4B& colour, const std::string& title,
                                       const std::vector<Button>& buttons) {
  StandInOverlay* overlay = new StandInOverlay();
  overlay->InitWithColor(colour, WindowUtil::width, WindowUtil::height);
  engine::LabelTTF* label = engine::LabelTTF::create(title, "font/fzzzh.ttf", 26);
  label->set_position(engine::Point(WindowUtil::width / 2, WindowUtil::height * 0.65f));
  overlay->AddChild(label);
  std::vector<engine::MenuItem*> items;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Copied so that the callback owns its text; the caller's list may be gone by the time of a
    // press.
    const std::string name = buttons[i].notification;
    auto* item = engine::MenuItemImage::create(buttons[i].picture, buttons[i].picture,
                                               [name](engine::Ref*) {
                                                 engine::NotificationCenter::SharedInstance()
                                                     ->PostNotification(name);
                                               });
    // n buttons leave n + 1 equal gaps: two stand at one third and two thirds of the width, a
    // single one in the middle.
    const float step = WindowUtil::width / static_cast<float>(buttons.size() + 1);
    item->set_position(engine::Point(step * static_cast<float>(i + 1), WindowUtil::height * 0.3f));
    item->set_scale(WindowUtil::button_scale);
    items.push_back(item);
  }
  overlay->menu_ = engine::Menu::create(items);
  overlay->menu_->set_position(engine::Point(0, 0));
  overlay->AddChild(overlay->menu_);
  overlay->Autorelease();
  return overlay;
}
