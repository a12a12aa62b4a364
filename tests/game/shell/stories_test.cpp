// The opening and closing stories: their timelines, and the touch that leaves them.
#include "data/leveldata.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/scene/menuitem.h"
#include "engine/scene/sprite.h"
#include "levelpage/clevelmainlayer.h"
#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/mainpage.h"
#include "shellfixture.h"

namespace shelltest {
namespace {

class StoriesTest : public ShellTest {
 protected:
  // Goes through the main menu first, then runs the story for one frame so that its layer can be
  // found. The recorded audio calls are cleared last and so hold only what the story does from
  // here on.
  template <class T>
  T* Show() {
    LaunchToMainMenu();
    harness_->RunScene(T::scene());
    harness_->Step();
    datamanager::CLevelData::m_snCurSelectLevel = 3;
    harness_->audio()->ClearCalls();
    return Root<T>();
  }
  // Steps to `seconds` after the story started.
  void StepTo(double seconds, double started) {
    // The wait is what is left of the time since `started`, read anew from the harness clock, so
    // the overshoot of one call is not added to the next. With 1.05 s gone, a target of 1.95 steps
    // 0.9 s.
    harness_->StepSeconds(seconds - (harness_->seconds() - started));
  }
};

TEST_F(StoriesTest, TheOpeningPanelsComeInOnTimeAndTheArrowLeads) {
  LaunchToMainMenu();
  // Taken before the scene runs, so the story's first frame counts as story time.
  const double started = harness_->seconds();
  harness_->RunScene(CFirstAnimate::scene());
  harness_->Step();
  CFirstAnimate* story = Root<CFirstAnimate>();
  ASSERT_NE(story, nullptr);
  EXPECT_NE(harness_->audio()->music_path().find("music/firstanimate.mp3"), std::string::npos);
  // The second at which each panel shows; all stand in their places by 5.6 s.
  const struct {
    int panel;
    double shown;
  } panels[] = {{0, 0}, {1, 1.1}, {2, 2}, {3, 3.1}, {4, 3.1}, {5, 4}, {6, 4.9}};
  // Each panel is looked at 0.05 s before its time, when it must still be hidden; panel 0 must
  // show from the start. Panels 3 and 4 share 3.1, so both are read at 3.05.
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel + 1);
    StoriesTest::StepTo(p.shown - 0.05, started);
    EXPECT_EQ(story->panel(p.panel)->visible(), p.panel == 0);
  }
  StepTo(5.6, started);
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel + 1);
    engine::Sprite* panel = story->panel(p.panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->opacity(), 255);
    // The last panel comes to rest 25 to the right of its target, the others exactly on theirs.
    const engine::Point offset = p.panel == 6 ? engine::Point(25, 0) : engine::Point();
    EXPECT_NEAR(panel->position_x(), story->target(p.panel).x + offset.x, 0.01);
    EXPECT_NEAR(panel->position_y(), story->target(p.panel).y, 0.01);
  }
  EXPECT_FLOAT_EQ(story->panel(3)->scale(), 1);

  // Touches do nothing until the arrow shows at 6 s.
  harness_->Tap(400, 240);
  harness_->Step();
  ASSERT_EQ(Root<CFirstAnimate>(), story);
  StepTo(6.05, started);
  ASSERT_TRUE(story->arrow()->visible());
  // Any level but -1 would do: the -1 expected below must then have been written by leaving the
  // story.
  datamanager::CLevelData::m_snCurSelectLevel = 3;
  harness_->audio()->ClearCalls();
  harness_->Tap(200, 300);
  // No frame is stepped between the two taps, so the second reaches a story that is already
  // leaving. One effect in all shows that it was ignored.
  harness_->Tap(200, 300);
  EXPECT_EQ(harness_->audio()->played_effects().size(), 1u);
  EXPECT_EQ(harness_->audio()->music_path(), "");
  harness_->Step();
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

TEST_F(StoriesTest, TheArrowItselfLeadsOnToo) {
  CFirstAnimate* story = Show<CFirstAnimate>();
  harness_->StepSeconds(6.5);
  TapNode(story->arrow());
  harness_->Step();
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
}

TEST_F(StoriesTest, TheEndingTakesTouchesFromFourAndAThirdSeconds) {
  LaunchToMainMenu();
  harness_->audio()->ClearCalls();
  harness_->RunScene(CEndAnimate::scene());
  harness_->Step();
  CEndAnimate* story = Root<CEndAnimate>();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(harness_->audio()->played_effects().size(), 1u);
  EXPECT_NE(harness_->audio()->played_effects().front().find("music/firstanimate.ogg"),
            std::string::npos);
  // With the frame above this is just over 4.25 s, still short of 4.33, so the tap must be
  // ignored. The 0.1 s further down brings it past 4.35, where the same tap leads on.
  harness_->StepSeconds(4.25);
  harness_->Tap(400, 240);
  harness_->Step();
  ASSERT_EQ(Root<CEndAnimate>(), story);
  harness_->StepSeconds(0.1);
  datamanager::CLevelData::m_snCurSelectLevel = 3;
  harness_->Tap(400, 240);
  harness_->Step();
  EXPECT_NE(Root<CLevelMainLayer>(), nullptr);
  EXPECT_EQ(datamanager::CLevelData::m_snCurSelectLevel, -1);
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

}  // namespace
}  // namespace shelltest
