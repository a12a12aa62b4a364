// The level map's witch icons: their locks and sizes, choosing a witch, her upgrade button, the
// message or preview for a locked witch, and the celebration of a witch won in battle.
#include "data/datamanager.h"
#include "data/readerwriter.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/sprite.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "levelpage/cunlockroledialog.h"
#include "levelpage/lockrolelayer.h"
#include "shell/notificationnames.h"
#include "upgrade/upgradepage.h"
#include "util/animateutil.h"
#include "util/musicutil.h"
#include "util/spriteutil.h"
#include "witch/witch.h"
#include "witch/witchmanager.h"

namespace {

constexpr float kChosenScale = 1.2f;
constexpr int kFirstAnchorTag = 1;
// Ring tags count up from 1000 and burst tags from 2000, each with a witch or icon index added,
// which keeps them apart from the anchors counted from 1 on the same layer.
constexpr int kFirstRingTag = 1000;
constexpr int kCelebrationTag = 2000;  // + witch
const engine::Point kDialogPos(200, 180);
constexpr char kSelectSound[] = "music/menuselect.ogg";

Witch* RosterWitch(int index) {
  return WitchManager::SharedInstance()->GetWitch(index);
}

}  // namespace

// Clamps a witch index to the icons on the map: a negative one becomes 0 and one past the end
// becomes the last icon, so a saved witch without an icon of her own still has a place to be
// shown.
int CLevelMainLayer::IconOf(int witch) {
  return witch >= kWitchIcons ? kWitchIcons - 1 : (witch < 0 ? 0 : witch);
}

// Takes the icon's tag rather than the witch index and subtracts kFirstWitchIconTag again. Nothing
// is clamped here and the result is dereferenced at once, so the tag must lead to a witch in the
// roster. One active skill below 3 or one passive skill below 7 is enough for false.
bool CLevelMainLayer::IsAllSkillLevelMax(int icon_tag) const {
  const Witch* w = RosterWitch(icon_tag - kFirstWitchIconTag);
  for (int k = 0; k < Witch::kActiveSkillCount; ++k) {
    if (w->GetActiveSkill(k) < 3) return false;
  }
  for (int i = 0; i < Witch::kPassiveSkillCount; ++i) {
    if (w->GetPassiveSkill(i) < 7) return false;
  }
  return true;
}

// An icon is spread over three nodes, an item inside menu_ and an anchor and a ring on the layer
// itself, which have to be scaled together. Nodes that are absent are skipped.
void CLevelMainLayer::ScaleWitch(int witch, float scale) {
  const int icon = IconOf(witch);
  if (menu_) {
    if (engine::Node* item = menu_->GetChildByTag(kFirstWitchIconTag + icon)) item->set_scale(scale);
  }
  if (engine::Node* anchor = GetChildByTag(kFirstAnchorTag + icon)) anchor->set_scale(scale);
  if (engine::Node* ring = GetChildByTag(kFirstRingTag + icon)) ring->set_scale(scale);
}

void CLevelMainLayer::PlaceUpgradeItem(int witch) {
  if (!upgrade_item_) return;
  const int icon = IconOf(witch);
  if (engine::Node* anchor = GetChildByTag(kFirstAnchorTag + icon)) {
    upgrade_item_->set_position(anchor->position() + engine::Point(0, -30));
  }
  upgrade_item_->set_visible(true);
  // The skills tested are those of the witch as passed in, not of the clamped icon, so the picture
  // is right even when she borrows the last icon.
  const bool full = IsAllSkillLevelMax(kFirstWitchIconTag + witch);
  upgrade_item_->set_normal_image(
      SpriteUtil::GetSprite(full ? "ls/skill_full_n.png" : "ls/skill_up_n.png"));
  upgrade_item_->set_selected_image(
      SpriteUtil::GetSprite(full ? "ls/skill_full_s.png" : "ls/skill_up_s.png"));
  if (!skill_up_effect_) return;
  skill_up_effect_->set_visible(!full);
  // The offset is taken from the button, so the button has to be moved first.
  skill_up_effect_->set_position(upgrade_item_->position() + engine::Point(0, -25));
}

void CLevelMainLayer::ShowWtichIconState() {
  // Built on the first call and reused afterwards, so repeated refreshes don't stack effects on
  // the layer.
  if (!skill_up_effect_) {
    skill_up_effect_ = SpriteUtil::GetSprite("ls/skillup/skillup0.png");
    skill_up_effect_->set_visible(false);
    AddChild(skill_up_effect_, 4);
    skill_up_effect_->RunAction(engine::RepeatForever::create(
        engine::Animate::create(AnimateUtil::GetAnimation("ls/skillup/skillup", 24, 0.08f, 0))));
  }
  // Every icon returns to scale 1 before the chosen one is enlarged below; in the other order the
  // loop would shrink her again. A lock whose icon is missing is hidden.
  for (int i = 0; i < kWitchIcons; ++i) {
    engine::Node* icon = menu_ ? menu_->GetChildByTag(kFirstWitchIconTag + i) : nullptr;
    if (icon) lock_icons_[i]->set_position(icon->position());
    lock_icons_[i]->set_visible(icon && !RosterWitch(i)->unlocked());
    ScaleWitch(i, 1);
  }
  const int chosen = datamanager::GetCurrentSelectWitch();
  ScaleWitch(chosen, kChosenScale);
  PlaceUpgradeItem(chosen);
}

void CLevelMainLayer::OnWitchClick(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item || leaving_) return;
  const int b = item->tag() - kFirstWitchIconTag;
  if (b < 0 || b >= kWitchIcons) return;
  MusicUtil::PlayEffectMusic(kSelectSound);
  CloseAwardDialog();
  CloseUnlockDialog();
  const int chosen = datamanager::GetCurrentSelectWitch();
  if (RosterWitch(b)->unlocked()) {
    // Icons are compared, not witches: if the saved witch lies past the last icon, pressing that
    // icon counts as pressing her, and the page opens for the saved witch instead of b.
    if (IconOf(chosen) == b) {
      MusicUtil::set_is_should_replay_music(false);
      engine::Director::SharedInstance()->PushScene(UpgradePage::scene(RosterWitch(chosen), 1));
      PlaceUpgradeItem(chosen);
      return;
    }
    ScaleWitch(chosen, 1);
    ScaleWitch(b, kChosenScale);
    // Saved before the notification goes out, so an observer that reads the saved choice already
    // finds the new witch.
    datamanager::SaveCurrentSelectWitch(b);
    engine::NotificationCenter::SharedInstance()->PostNotification(
        notify::kSelectWitchChangeName, static_cast<uintptr_t>(b));
    PlaceUpgradeItem(b);
    return;
  }
  // The menu is off while the message or the preview is up. LockRoleLayer::Back posts the
  // notification that asks for it to be enabled again.
  if (menu_) menu_->set_enabled(false);
  // With b = 2 and witch 1 still locked, the message names witch 1; once witch 1 is won, the
  // preview of witch 2 opens instead. The b > 0 test keeps the lookup from reaching index -1.
  if (b > 0 && !RosterWitch(b - 1)->unlocked()) {
    ShowUnlockDialog(b, CUnlockRoleDialog::kFormerLocked);
    return;
  }
  if (LockRoleLayer* preview = LockRoleLayer::create(RosterWitch(b))) AddChild(preview);
}

void CLevelMainLayer::OnUpgradeSkill(engine::Ref*) {
  if (leaving_) return;
  MusicUtil::PlayEffectMusic(kSelectSound);
  MusicUtil::set_is_should_replay_music(false);
  engine::Director::SharedInstance()->PushScene(
      UpgradePage::scene(RosterWitch(datamanager::GetCurrentSelectWitch()), 1));
}

void CLevelMainLayer::ShowUnlockDialog(int witch, int process) {
  // One message at a time: an open one goes before the next is shown.
  if (engine::Node* old = unlock_dialog()) old->RemoveFromParent();
  CUnlockRoleDialog* dialog = CUnlockRoleDialog::create(witch, process);
  if (!dialog) return;
  dialog->set_position(kDialogPos);
  AddChild(dialog, kSelectLayerZ, kUnlockDialogTag);
  // Reached only when a dialog was really added, so a refused one leaves the strip's buttons as
  // they were.
  if (CLevelChildLayer* strip = child_layer()) strip->SetButtonsTouchable(false);
}

void CLevelMainLayer::CelebrateWitch(int witch) {
  // The celebration is due once: it is no longer due as soon as it starts, whether or not the
  // player stays on the map to its end.
  ReaderWriter::SaveIntegerToXML(datamanager::kWillUnlockWitchKey, -1);
  ReaderWriter::Flush();
  if (witch < 0 || witch >= kWitchIcons || !menu_) return;
  engine::Node* icon = menu_->GetChildByTag(kFirstWitchIconTag + witch);
  if (!icon) return;
  celebrated_witch_ = witch;
  MusicUtil::PlayEffectMusic("music/unlockwitch.ogg");
  RemoveChildByTag(kCelebrationTag + witch);
  engine::Sprite* burst = SpriteUtil::GetSprite("ls/unlock_role/unlock0.png");
  burst->set_position(icon->position());
  burst->set_visible(false);
  AddChild(burst, 5, kCelebrationTag + witch);
  // The callback takes no argument; the witch reaches DoAfterBeatWitchAI through
  // celebrated_witch_, set above. RemoveSelf stands last, so the callback runs before the burst
  // leaves the layer.
  burst->RunAction(engine::Sequence::create(
      {engine::Show::create(),
       engine::Animate::create(AnimateUtil::GetAnimation("ls/unlock_role/unlock", 9, 0.09f, 0)),
       engine::Hide::create(), engine::CallFunc::create([this] { DoAfterBeatWitchAI(); }),
       engine::RemoveSelf::create()}));
}

void CLevelMainLayer::DoAfterBeatWitchAI() {
  // Taking the index and clearing it makes a second call return without effect. A highest unlocked
  // level of 48 still goes on, while 49 stops here, before any selection or message.
  const int w = celebrated_witch_;
  celebrated_witch_ = -1;
  if (w < 0 || datamanager::GetMaxUnlockLevel() > 48) return;
  ScaleWitch(datamanager::GetCurrentSelectWitch(), 1);
  ScaleWitch(w, kChosenScale);
  // ShowWtichIconState reads the saved witch to decide whom to enlarge, so the save has to come
  // before it; otherwise the former witch would grow again.
  datamanager::SaveCurrentSelectWitch(w);
  PlaceUpgradeItem(w);
  ShowWtichIconState();
  ShowUnlockDialog(w, CUnlockRoleDialog::kUnlocked);
}
