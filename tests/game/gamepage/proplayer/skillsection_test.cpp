// The skill sections: counting magic points, the player's button and its presses.
#include <gtest/gtest.h>

#include "../widgetfixture.h"
#include "data/firstgamemanager.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/progresstimer.h"
#include "gamepage/proplayer/playersection.h"
#include "witch/commonwitch.h"

namespace {

using datamanager::FirstGameManager;
using widgettest::WidgetTest;

// One witch serves all the sections a test makes, while battle_ points only to the layer of the
// latest Make call.
class SkillSectionTest : public WidgetTest {
 protected:
  // Balances the new in the initializer of witch_. This body runs before ~WidgetTest drops the
  // harness, so the scene still stands when the reference is given up.
  ~SkillSectionTest() override { witch_->Release(); }
  // The player's witch (number 2) with the first `unlocked` skills open.
  void Unlock(int unlocked) {
    // All three flags are written, so skills left open by an earlier row are closed again: after
    // 3, a call with 1 gives true, false, false.
    for (int k = 0; k < 3; ++k) witch_->set_skill_unlocked(k, k < unlocked);
  }
  // The skills are set before the section is created. A second call puts a new layer beside the
  // old one in scene_, so loops remove battle_ before making the next.
  PlayerSection* Make(int unlocked) {
    Unlock(unlocked);
    battle_ = engine::Layer::create();
    scene_->AddChild(battle_);
    PlayerSection* section = PlayerSection::create(PlayerSection::PlayerSectionInfo(battle_, witch_));
    battle_->AddChild(section, PlayerSection::kZOrder);
    return section;
  }
  int BallsShown(const PlayerSection* section) const {
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += section->ball(i)->visible() ? 1 : 0;
    return shown;
  }
  // Records the section the side would read when "kClickSection" arrives.
  void WatchClicks(const PlayerSection* section) {
    // The section is read inside the callback, while the post is still running, so the recorded
    // number shows whether the points were still there at that moment.
    engine::NotificationCenter::SharedInstance()->AddObserver(
        this, [this, section](uintptr_t) { clicked_sections_.push_back(section->GetCurrentSection()); },
        "kClickSection");
  }

  CommonWitch* witch_ = [] {
    CommonWitch* w = new CommonWitch();
    w->set_id(2);
    return w;
  }();
  engine::Layer* battle_ = nullptr;
  std::vector<int> clicked_sections_;
};

TEST_F(SkillSectionTest, PointsFillOneSectionPerUnlockedSkill) {
  struct Case {
    int unlocked;
    std::vector<int> adds;
    int points;
    int section;
    int balls;
    float lock_percent;  // -1: no lock
  };
  // Each open skill adds 1200 to the limit. With one open, three times 700 stops at 1200: section
  // 0, one ball, and a lock over the other two thirds. With three open, 2500 fills two sections
  // (index 1) and 1199 fills none, hence -1.
  const Case cases[] = {
      {1, {700, 700, 700}, 1200, 0, 1, 66.666664f},
      {2, {1000, 1500}, 2400, 1, 2, 33.333332f},
      {3, {2500}, 2500, 1, 2, -1},
      {3, {1199}, 1199, -1, 0, -1},
      {3, {5000, 10}, 3600, 2, 3, -1},
      {0, {400}, 0, -1, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << " unlocked, " << c.points);
    // Make repeats this call, but the store below is created first and needs the row's skills too.
    Unlock(c.unlocked);
    // The store gets no parent node, so the RefPtr keeps it alive through the row; the section
    // belongs to battle_ instead.
    engine::RefPtr<ThreeSection> store(ThreeSection::create(witch_));
    PlayerSection* section = Make(c.unlocked);
    for (int n : c.adds) {
      store->AddSkillValue(n);
      section->AddSkillValue(n);
    }
    // Gives the ring time to finish its run before its percentage is read.
    harness_->StepSeconds(0.5);
    EXPECT_EQ(store->skill_value(), c.points);
    EXPECT_EQ(store->GetCurrentSection(), c.section);
    EXPECT_EQ(section->skill_value(), c.points);
    EXPECT_EQ(section->GetCurrentSection(), c.section);
    EXPECT_EQ(BallsShown(section), c.balls);
    // The ring spans all 3600 points whatever is locked, so 1200 points read as 33.33 percent.
    EXPECT_NEAR(section->ring_progress()->percentage(), c.points / 36.0f, 0.01);
    if (c.lock_percent < 0) {
      EXPECT_EQ(section->lock_progress(), nullptr);
    } else {
      ASSERT_NE(section->lock_progress(), nullptr);
      EXPECT_NEAR(section->lock_progress()->percentage(), c.lock_percent, 0.001);
    }
    // The turning ring and the glow need the third section full; 2500 points leave both dark.
    EXPECT_EQ(section->turning_ring()->visible(), c.section == 2);
    EXPECT_EQ(section->ring_glow()->visible(), c.section == 2);
    battle_->RemoveFromParent();
  }
}

TEST_F(SkillSectionTest, PressesPostThenUseEveryFullSection) {
  struct Case {
    const char* name;
    bool first_start;
    bool second_start;
    bool touch_able;
    bool end_game;
    int points;
    bool posted;
    int points_after;
  };
  // A press takes away whole sections and keeps the rest: 2500 - 2 * 1200 leaves 100. Below 1200
  // the press is still posted but uses nothing. The guided first battle accepts a press even with
  // touch_able off, while the end of the battle refuses it in both modes.
  const Case cases[] = {
      {"plain battle", false, false, true, false, 2500, true, 100},
      {"below a section", false, false, true, false, 700, true, 700},
      {"board busy", false, false, false, false, 2500, false, 2500},
      {"hint guide of the second battle", false, true, true, false, 2500, false, 2500},
      {"guided first battle", true, false, false, false, 1300, true, 100},
      {"battle over", false, false, true, true, 2500, false, 2500},
      {"guided battle over", true, false, true, true, 2500, false, 2500},
  };
  Listen({"kClickSection"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard_.clear();
    // Both flags are static and outlive the section, so each row writes both before making its
    // own.
    FirstGameManager::SetIsFirstStart(c.first_start);
    FirstGameManager::is_second_start_ = c.second_start;
    PlayerSection* section = Make(3);
    section->AddSkillValue(c.points);
    section->set_touch_able(c.touch_able);
    section->set_is_end_game(c.end_game);
    harness_->Step(2);  // the menu is raised by nothing; it takes touches at once
    TapNode(section->plate_menu()->children()[0]);
    EXPECT_EQ(heard_.size(), c.posted ? 1u : 0u);
    EXPECT_EQ(section->skill_value(), c.points_after);
    battle_->RemoveFromParent();
  }
}

TEST_F(SkillSectionTest, TheSideReadsTheSectionBeforeItIsUsedUp) {
  PlayerSection* section = Make(3);
  WatchClicks(section);
  section->AddSkillValue(2500);
  harness_->StepSeconds(1);
  ASSERT_EQ(BallsShown(section), 2);
  // Posts first and uses the points afterwards: the watcher reads section 1 from 2500 points, and
  // 100 are left when the call returns.
  section->ClickSectionSkillArea(nullptr);
  EXPECT_EQ(clicked_sections_, std::vector<int>{1});
  EXPECT_EQ(BallsShown(section), 0);  // both go out at once
  // No frame has run since the press, so the ring drops at once instead of sliding down.
  EXPECT_FLOAT_EQ(section->ring_progress()->percentage(), 100 / 36.0f);
  harness_->StepSeconds(0.3);
  EXPECT_FALSE(section->skill_icon()->visible());
}

TEST_F(SkillSectionTest, TheIconShowsTheSkillAPressWouldCast) {
  PlayerSection* section = Make(3);
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::SharedInstance();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // Each round fills one more section, so round n must show the picture of skill n - 1.
    section->AddSkillValue(1200);
    harness_->StepSeconds(0.5);
    EXPECT_TRUE(section->skill_icon()->visible());
    EXPECT_TRUE(section->skill_icon()->IsFrameDisplayed(
        frames->SpriteFrameByName("allwitch/2/skillicon" + std::to_string(n - 1) + ".png")));
  }
  // A full store changes nothing, not even the ring's run.
  section->AddSkillValue(300);
  // The earlier run ended within the half second above, so an action found here could only come
  // from this call.
  EXPECT_EQ(section->ring_progress()->NumberOfRunningActions(), 0u);
  EXPECT_EQ(section->GetRingCenter(), section->skill_icon()->position());
  // The end of the battle keeps the points.
  section->set_is_end_game(true);
  section->UseSkill();
  EXPECT_EQ(section->skill_value(), 3600);
  // The ring hangs on the battle layer, not on the section, so moving or removing the section
  // alone does not take it along.
  EXPECT_EQ(section->turning_ring()->parent(), battle_);
  EXPECT_EQ(section->turning_ring()->z_order(), PlayerSection::kTurningRingZOrder);
}

TEST_F(SkillSectionTest, Picture) {
  StartCapture();
  PlayerSection* section = Make(2);
  section->AddSkillValue(1500);
  harness_->StepSeconds(0.6);
  PlayerSection* full = Make(3);
  full->set_position(-200, 0);
  // The section's own move does not carry the ring, which is a child of battle_, so it is shifted
  // by the same 200 to the left.
  full->turning_ring()->set_position(full->turning_ring()->position() + engine::Point(-200, 0));
  full->AddSkillValue(3600);
  harness_->StepSeconds(0.6);
  SaveShot("skillsections");
}

}  // namespace
