// A random user on the shell's screens: every few hundred actions the next screen is put in front
// of it (the main menu with its dialogs, help, both stories), and a game that ended (the exit
// dialog's "yes") starts again at the menu.
#include <set>
#include <string>
#include <typeinfo>

#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/helpscene.h"
#include "shell/mainpage.h"
#include "shellfixture.h"
#include "tests/support/monkey.h"

namespace shelltest {
namespace {

using ShellMonkeyTest = ShellTest;

TEST_F(ShellMonkeyTest, RandomInputNeitherCrashesNorMissesAPicture) {
  engine::Scene* (*const screens[])() = {&MainPage::scene, &HelpScene::scene, &CFirstAnimate::scene,
                                         &CEndAnimate::scene};
  for (unsigned seed : monkey::Seeds({31})) {
    SCOPED_TRACE(seed);
    Restart(true);
    LaunchToMainMenu();
    int actions = 0;
    std::set<std::string> seen;
    monkey::Monkey(harness_.get(), seed).Run(3000, [&] {
      if (++actions % 300 == 0 || !harness_->running_scene()) {
        harness_->RunScene(screens[(actions / 300) % 4]());
      }
      if (engine::Node* root = Root<engine::Node>()) seen.insert(typeid(*root).name());
    });
    EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
    EXPECT_NE(harness_->running_scene(), nullptr);
    // The menu's ways out were taken too: the map, after Play or a story.
    EXPECT_GE(seen.size(), 5u);
  }
}

}  // namespace
}  // namespace shelltest
