/*
 * Builds a modal set of tip pages and turns them with one arrow button. init lays out the first
 * page and hands the arrow's presses to NextPage, which swaps picture and text in place instead of
 * building new nodes. Both rely on the static page counter, which holds the index of the next page
 * and so runs one ahead of what is shown. The press after the last page saves progress, tells the
 * map and removes the layer.
 */
#include "levelpage/cmodalleadlayer.h"

#include "data/datamanager.h"
#include "engine/action/actions.h"
#include "engine/base/create.h"
#include "engine/base/keepalive.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "shell/notificationnames.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"
#include "util/windowutil.h"

int CModalLeadLayer::page = 1;

namespace {

const char* const kPageTexts[CModalLeadLayer::kPages] = {
    "Unlock more characters", "Get diamons to update skills",
    "Energy refills by itself:\none unit every ten minutes"};

// The counter is static and outlives any single layer, so a reset of the services puts it back to
// 1, the value at which the first press shows page index 1.
const engine::Services::ResetRegistration kResetPage([] { CModalLeadLayer::page = 1; });

}  // namespace

CModalLeadLayer* CModalLeadLayer::create() {
  return engine::InitAndAutorelease(new CModalLeadLayer());
}

bool CModalLeadLayer::init() {
  if (!ModalDialog::init(engine::Color4B(0, 0, 0, 0))) return false;
  set_content_size(engine::Size(800, 480));
  page_sprite_ = SpriteUtil::GetSprite("ls/lead/bg0.png");
  page_sprite_->set_position(400, 240);
  AddChild(page_sprite_);
  engine::Sprite* bar = SpriteUtil::GetSprite("ls/lead/bottombar.png");
  bar->set_position(400, 50);
  AddChild(bar);
  engine::Sprite* witch = SpriteUtil::GetSprite("allwitch/witch_0_laugh.png");
  witch->set_scale(0.85f);
  witch->set_position(120, 110);
  AddChild(witch);
  text_label_ = engine::LabelTTF::create(kPageTexts[0], "font/cctcyt.ttf", 22);
  text_label_->set_horizontal_alignment(engine::TextAlignment::kLeft);
  text_label_->set_position(420, 55);
  AddChild(text_label_);
  engine::Sprite* pressed = engine::Sprite::create("mainpage/firstanimate/arrow.png");
  pressed->set_scale(0.8f);
  auto* arrow = engine::MenuItemSprite::create(
      engine::Sprite::create("mainpage/firstanimate/arrow.png"), pressed,
      [this](engine::Ref*) { NextPage(); });
  arrow->set_scale(0.9f);
  arrow->set_position(710, 50);
  // The arrow moves out by sway and back by the same amount, so the endless loop doesn't drift
  // from its place.
  const float sway = 7 * WindowUtil::scale_x;
  arrow->RunAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveBy::create(0.2333f, engine::Point(sway, 0)),
                                engine::MoveBy::create(0.2333f, engine::Point(-sway, 0))})));
  engine::Menu* menu = engine::Menu::create({arrow});
  menu->set_position(engine::Point());
  AddChild(menu, 1);
  menus_.push_back(menu);
  return true;
}

void CModalLeadLayer::NextPage() {
  MusicUtil::PlayEffectMusic("music/menuselect.ogg");
  // With three pages, a press at page = 1 shows bg1 and text 1, a press at 2 shows bg2 and text 2,
  // and a press at 3 falls through to the closing steps. The index is used before it is raised, so
  // kPageTexts is not read past its end.
  if (page < kPages) {
    page_sprite_->set_display_frame_name(util::Format("ls/lead/bg%d.png", page));
    text_label_->set_string(kPageTexts[page]);
    ++page;
    return;
  }
  // Removal from the parent may drop the last reference while this method still runs, so the layer
  // is held until it returns. The count is saved before the notification, so observers see the new
  // value.
  engine::KeepAlive keep(this);
  for (engine::Menu* menu : menus_) menu->set_enabled(false);
  datamanager::SaveEnterGameTimes();
  engine::NotificationCenter::SharedInstance()->PostNotification(
      notify::kSetControlButtonTouchable);
  RemoveFromParent();
}
