// Flights and ice skills drawn offscreen mid-way, saved for people to look at.
#include <filesystem>

#include "engine/platform/headless/headlesscapture.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "sidefixture.h"
#include "witch/icewitch.h"

namespace sidetest {
namespace {

// Starts flights from both boards together with three ice skills, then saves one picture while
// they are under way and one after the flights have ended.
class EffectsPictureTest : public SideTest {};

TEST_F(EffectsPictureTest, FlightsAndIceSkillsAreDrawnFromTheirSheets) {
  engine::HeadlessCapture capture(harness_.get());
  ASSERT_TRUE(capture.ok());
  IceWitch* ice = new IceWitch();
  MakeSides(ice, nullptr);
  int x = 0;
  for (int kind : {kKnife, kBottle, kBook, kDiamond, kHandcuff}) {
    Prop* prop = player_->prop_at(x, 1);
    prop->ChangeToKind(kind);
    player_->prop_handler()->RunAnimation(prop, player_->center_position(x, 1));
    prop->Disappear();
    ++x;
  }
  Prop* knife = ai_->prop_at(2, 2);
  knife->ChangeToKind(kKnife);
  ai_->prop_handler()->RunAnimation(knife, ai_->center_position(2, 2));
  ice->UseActiveSkillTwo(2);
  ice->UseActiveSkillThree(10);
  ice->UseActiveSkillOne(4);
  // Knives fly for 0.6 s and handcuffs for 0.5 s, so both are still in the air at 0.3 s and down
  // at 0.8 s.
  StepSeconds(0.3);

  const std::filesystem::path folder = COVEN_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(capture.SavePng((folder / "effects_midflight.png").string()));
  StepSeconds(0.5);
  EXPECT_TRUE(capture.SavePng((folder / "effects_landed.png").string()));
  // The sides use the witch, so they go first; the test then gives up the reference it got from
  // new.
  TearDownSides();
  ice->Release();
}

}  // namespace
}  // namespace sidetest
