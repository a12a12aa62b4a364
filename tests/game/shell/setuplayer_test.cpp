// The settings dialog: each switch acts at once, back stores both and closes.
#include "shell/setuplayer.h"

#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/sprite.h"
#include "shell/mainpage.h"
#include "shellfixture.h"
#include "util/musicutil.h"

namespace shelltest {
namespace {

class SetupLayerTest : public ShellTest {
 protected:
  SetupLayer* Open() {
    auto* dialog = SetupLayer::create();
    Root<MainPage>()->AddChild(dialog, 0, MainPage::kSetupDialogTag);
    harness_->StepSeconds(0.3);  // slid in, buttons above the dialog
    return dialog;
  }
  engine::MenuItemToggle* Switch(SetupLayer* dialog, int tag) const {
    return static_cast<engine::MenuItemToggle*>(dialog->GetMenus().front()->GetChildByTag(tag));
  }
};

TEST_F(SetupLayerTest, SwitchesActAtOnceAndBackStoresThem) {
  LaunchToMainMenu();
  SetupLayer* dialog = Open();
  EXPECT_FLOAT_EQ(dialog->background()->position_y(), 375);
  EXPECT_EQ(Switch(dialog, SetupLayer::kMusicTag)->selected_index(), 1u);
  EXPECT_EQ(Switch(dialog, SetupLayer::kSoundTag)->selected_index(), 1u);

  TapNode(Switch(dialog, SetupLayer::kMusicTag));
  EXPECT_FALSE(MusicUtil::is_background_music_on());
  EXPECT_TRUE(harness_->audio()->music_paused());
  TapNode(Switch(dialog, SetupLayer::kSoundTag));
  EXPECT_FALSE(MusicUtil::is_effect_music_on());
  harness_->audio()->ClearCalls();
  TapNode(Switch(dialog, SetupLayer::kSoundTag));  // and on again: the press itself is heard
  EXPECT_TRUE(MusicUtil::is_effect_music_on());
  EXPECT_TRUE(harness_->audio()->played_effects().empty());
  TapNode(dialog->GetMenus().front()->GetChildByTag(SetupLayer::kBackTag));
  EXPECT_EQ(harness_->audio()->played_effects().size(), 1u);
  harness_->Step();
  EXPECT_EQ(harness_->FindByTag(MainPage::kSetupDialogTag), nullptr);

  // The next start reads the choices back: music off, sound on, and a new dialog shows them.
  Restart();
  LaunchToMainMenu();
  EXPECT_FALSE(MusicUtil::is_background_music_on());
  EXPECT_TRUE(MusicUtil::is_effect_music_on());
  EXPECT_EQ(harness_->audio()->music_path(), "");
  dialog = Open();
  EXPECT_EQ(Switch(dialog, SetupLayer::kMusicTag)->selected_index(), 0u);
  EXPECT_EQ(Switch(dialog, SetupLayer::kSoundTag)->selected_index(), 1u);
  TapNode(Switch(dialog, SetupLayer::kMusicTag));
  EXPECT_NE(harness_->audio()->music_path().find("music/maintheme.ogg"), std::string::npos);
}

}  // namespace
}  // namespace shelltest
