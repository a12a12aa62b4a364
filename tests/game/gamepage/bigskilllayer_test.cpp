// The skill banners of both sides: what they show and how they slide.
#include <gtest/gtest.h>

#include <array>

#include "data/config.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/sprite.h"
#include "gamepage/aiskilllayer.h"
#include "gamepage/playerskilllayer.h"
#include "util/windowutil.h"
#include "widgetfixture.h"

namespace {

using widgettest::WidgetTest;

// Runs the banners alone in the widget scene, with no battle page around them.
class BigSkillLayerTest : public WidgetTest {
 protected:
  static bool Shows(const engine::Sprite* sprite, const std::string& frame) {
    // Looks the frame up in the shared cache by name, so a test can name the picture it expects.
    return sprite->IsFrameDisplayed(
        engine::SpriteFrameCache::SharedInstance()->SpriteFrameByName(frame));
  }
};

TEST_F(BigSkillLayerTest, EachSideSlidesInFromItsEdgeHoldsAndGoesBack) {
  struct Side {
    const char* name;
    BigSkillLayer* banner;
    float from;  // design units
  };
  const float sx = WindowUtil::scale_x;
  const Side sides[] = {{"player", PlayerSkillLayer::create(), -520},
                        {"opponent", AISkillLayer::create(), 520}};
  for (const Side& side : sides) {
    side.banner->set_visible(false);
    scene_->AddChild(side.banner, BigSkillLayer::kZOrder);
  }
  // The sides run in turn: the player's banner is back out of view before the opponent's is cast.
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    ASSERT_TRUE(side.banner->ShowWithWitch(3, 1, 2));
    EXPECT_TRUE(side.banner->visible());
    // The cast itself puts the banner at its edge; no frame has been stepped yet.
    EXPECT_FLOAT_EQ(side.banner->position_x(), side.from * sx);
    harness_->StepSeconds(0.25);
    EXPECT_FLOAT_EQ(side.banner->position_x(), 0);
    // 0.25 + 1.2 = 1.45 s after the cast the banner still holds, and 0.3 s later, at 1.75 s, it is
    // back at its edge.
    harness_->StepSeconds(1.2);
    EXPECT_FLOAT_EQ(side.banner->position_x(), 0);
    harness_->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(side.banner->position_x(), side.from * sx);
    EXPECT_TRUE(side.banner->visible());  // stays out of sight, still shown
  }
  EXPECT_FLOAT_EQ(sides[0].banner->witch_sprite()->position_x(), 100 * sx);
  EXPECT_FLOAT_EQ(sides[1].banner->witch_sprite()->position_x(), 660 * sx);
  EXPECT_FLOAT_EQ(sides[1].banner->book_sprite()->position_x(), 430 * sx);
}

TEST_F(BigSkillLayerTest, ASecondCastRestartsTheBannerWithTheNewSkill) {
  PlayerSkillLayer* banner = PlayerSkillLayer::create();
  scene_->AddChild(banner, BigSkillLayer::kZOrder);
  banner->ShowWithWitch(0, 0, 0);
  // One second in, the first banner is still holding at 0, so the second cast interrupts it
  // halfway through its run.
  harness_->StepSeconds(1);
  banner->ShowWithWitch(4, 2, 3);
  EXPECT_FLOAT_EQ(banner->position_x(), -520 * WindowUtil::scale_x);
  EXPECT_TRUE(Shows(banner->witch_sprite(), "allwitch/witch_4_laugh.png"));
  EXPECT_TRUE(Shows(banner->icon_sprite(), "allwitch/4/skillicon2.png"));
  // The third argument goes into the picture's name as it is: 3 gives lv3, just as witch 4 and
  // skill 2 appear unchanged in the names above.
  EXPECT_TRUE(Shows(banner->level_badge(), "gamepage/lv3.png"));
  EXPECT_EQ(banner->name_label()->string(), config::GetActiveSkill(4, 2, 0));
  EXPECT_EQ(banner->name_label()->color(), engine::Color3B(242, 193, 97));
  // The whole 1.75 s counts from the second cast, so nothing left of the first run may move the
  // banner afterwards.
  harness_->StepSeconds(1.75);
  EXPECT_FLOAT_EQ(banner->position_x(), -520 * WindowUtil::scale_x);
}

TEST_F(BigSkillLayerTest, ASkillWithoutPicturesShowsNothing) {
  AISkillLayer* banner = AISkillLayer::create();
  banner->set_visible(false);
  scene_->AddChild(banner);
  // Each triple breaks one bound: witch 5 and -1, skill 3, level 4. The test above shows that
  // witch 4, skill 2 and level 3 are still accepted.
  for (const auto& bad : {std::array<int, 3>{5, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, 0, 4}}) {
    EXPECT_FALSE(banner->ShowWithWitch(bad[0], bad[1], bad[2]));
  }
  // A refused cast leaves the banner hidden and records no missing picture.
  EXPECT_FALSE(banner->visible());
  EXPECT_TRUE(harness_->missing_assets().empty());
}

TEST_F(BigSkillLayerTest, Picture) {
  StartCapture();
  PlayerSkillLayer* banner = PlayerSkillLayer::create();
  scene_->AddChild(banner);
  banner->ShowWithWitch(0, 1, 2);
  // Half a second falls within the hold, so the banner is caught at rest.
  harness_->StepSeconds(0.5);
  SaveShot("skillbanner_player");
  AISkillLayer* ai = AISkillLayer::create();
  // Hidden so that the second picture shows the opponent's banner alone.
  banner->set_visible(false);
  scene_->AddChild(ai);
  ai->ShowWithWitch(3, 2, 1);
  harness_->StepSeconds(0.5);
  SaveShot("skillbanner_opponent");
}

}  // namespace
