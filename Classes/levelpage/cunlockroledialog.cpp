/*
 * Builds a two-line message panel about a witch, choosing both lines by the process value. init
 * first works out which witch the text names and refuses a combination without a message before
 * any node is made. The panel has no button or timer here, so whoever adds it to the map also has
 * to remove it.
 */
#include "levelpage/cunlockroledialog.h"

#include "data/config.h"
#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "util/encodeutil.h"
#include "util/spriteutil.h"
#include "util/stringutil.h"

CUnlockRoleDialog* CUnlockRoleDialog::create(int witch, int process) {
  return engine::InitAndAutorelease(new CUnlockRoleDialog(), witch, process);
}

bool CUnlockRoleDialog::init(int witch, int process) {
  // The message about a locked predecessor names the witch before: witch 3 gives 2, and witch 0
  // gives -1, which the check below refuses. An unknown process is refused whatever index results.
  const int named = process == kUnlocked ? witch : witch - 1;
  if ((process != kUnlocked && process != kFormerLocked) || named < 0 ||
      named >= config::kWitchNum) {
    engine::Log(engine::LogPriority::kError, "___CUnlockRoleDialog: no message %d for witch %d",
                process, witch);
    return false;
  }
  if (!InitWithColor(engine::Color4B(0, 0, 0, 0), 450, 120)) return false;
  engine::Sprite* back = SpriteUtil::GetSprite("ls/text_bg.png");
  back->set_anchor_point(engine::Point(0, 0));
  AddChild(back);
  const std::string name = EncodeUtil::GBToUTF8(config::GetWitchName(named));
  const bool won = process == kUnlocked;
  first_line_ = engine::LabelTTF::create(
      won ? "Congratulations!\nUnlocked new witches." : "Sorry!\nYou have to unlock the former character",
      "font/fzzzh.ttf", 20);
  first_line_->set_horizontal_alignment(engine::TextAlignment::kCenter);
  first_line_->set_position(222, 85);
  AddChild(first_line_, 1);
  second_line_ = engine::LabelTTF::create(
      won ? util::Format("You got %s witches.", name.c_str())
          : util::Format("Unlock the former character %s", name.c_str()),
      "font/fzzzh.ttf", 22);
  second_line_->set_color(engine::Color3B(242, 193, 97));
  second_line_->set_position(220, 35);
  AddChild(second_line_, 1);
  return true;
}
