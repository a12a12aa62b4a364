// The help pages: the unrolling, the paging between both ends and the way back.
#include "shell/helpscene.h"

#include <algorithm>

#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/scene/scrollview.h"
#include "shell/mainpage.h"
#include "shellfixture.h"
#include "util/musicutil.h"

namespace shelltest {
namespace {

// Not at either end.
constexpr float kBetween = 1;

class HelpSceneTest : public ShellTest {
 protected:
  // Going through the main menu first means the theme is already playing when the help opens,
  // which the test of the way back relies on. The single step lets the new scene become the
  // running one.
  HelpScene* OpenHelp() {
    LaunchToMainMenu();
    harness_->RunScene(HelpScene::scene());
    harness_->Step();
    return Root<HelpScene>();
  }
};

TEST_F(HelpSceneTest, PagesComeAfterTheScrollAndStopAtBothEnds) {
  HelpScene* help = OpenHelp();
  ASSERT_NE(help, nullptr);
  // The pages are absent after 2.2 seconds and present 0.2 seconds later, so they appear in
  // between, once the scroll has unrolled.
  harness_->StepSeconds(2.2);
  EXPECT_EQ(help->pages(), nullptr);
  harness_->StepSeconds(0.2);
  engine::ScrollView* pages = help->pages();
  ASSERT_NE(pages, nullptr);
  // The lowest offset is the screen's width less that of the content: 800 - 2612 = -1812, which
  // shows the end of the last page.
  EXPECT_FLOAT_EQ(pages->min_container_offset().x, 800 - 2612);

  const engine::Point middle(400, 240);
  // Each drag starts where the one before ended. From 0, +300 springs back to 0 and -700 stops
  // among the pages; -1500 more would pass -1812 and is held there, as is -400; +2000 would reach
  // 188 and comes back to 0.
  const struct {
    const char* drag;
    float dx;
    float offset;
  } drags[] = {
      {"towards before the first page", 300, 0},
      {"into the middle pages", -700, kBetween},
      {"past the last page", -1500, 800 - 2612},
      {"further still", -400, 800 - 2612},
      {"back to the first", 2000, 0},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.drag);
    // Long drags are made of strokes the width of the screen at most.
    for (float left = drag.dx; left != 0;) {
      // A drag of -1500 becomes strokes of -600, -600 and -300. Whole numbers of this size are
      // exact in a float, so the remainder reaches 0 and the loop ends.
      const float stroke = left > 0 ? std::min(left, 600.0f) : std::max(left, -600.0f);
      // Centred on the middle, the longest stroke runs between x = 100 and x = 700 and stays on
      // the screen.
      harness_->TouchDown(middle - engine::Point(stroke / 2, 0));
      for (int i = 1; i <= 10; ++i) {
        harness_->TouchMove(middle - engine::Point(stroke / 2 - stroke * i / 10, 0));
        harness_->Step();
      }
      harness_->Step(5);  // held still, so the pages do not glide on
      harness_->TouchUp(middle + engine::Point(stroke / 2, 0));
      left -= stroke;
    }
    harness_->StepSeconds(1);
    // kBetween is a marker and not an offset to compare with: the pages only have to rest more
    // than 100 units from either end.
    if (drag.offset == kBetween) {
      EXPECT_LT(pages->content_offset().x, -100);
      EXPECT_GT(pages->content_offset().x, 800 - 2612 + 100);
    } else {
      EXPECT_NEAR(pages->content_offset().x, drag.offset, 1);
    }
  }
}

TEST_F(HelpSceneTest, BackKeepsTheThemePlaying) {
  const struct {
    const char* how;
    bool key;
  } ways[] = {{"back item", false}, {"back key", true}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Restart(true);
    HelpScene* help = OpenHelp();
    harness_->StepSeconds(2.5);
    // The record is emptied after the help is open, so the loop below sees only the calls made by
    // leaving it.
    harness_->audio()->ClearCalls();
    if (way.key) {
      harness_->Back();
    } else {
      harness_->Tap(765, 449);
    }
    harness_->Step();
    ASSERT_NE(Root<MainPage>(), nullptr);
    EXPECT_NE(Root<HelpScene>(), help);
    for (const auto& call : harness_->audio()->calls()) {
      EXPECT_NE(call.method, "PlayBackgroundMusic");
      EXPECT_NE(call.method, "StopBackgroundMusic");
    }
    EXPECT_NE(harness_->audio()->music_path().find("music/maintheme.ogg"), std::string::npos);
    EXPECT_TRUE(MusicUtil::is_should_replay_music());
  }
}

}  // namespace
}  // namespace shelltest
