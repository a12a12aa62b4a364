// Nina's dark magic on either side: absorb, sacrifice and power absorb against a plain and a
// witch opponent, the figures as the HP really taken, and a battle left mid-skill.
#include "witch/ninawitch.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "tests/game/witch/skillfixture.h"
#include "witch/icewitch.h"
#include "witch/mariewitch.h"
#include "witch/witchmanager.h"

namespace sidetest {
namespace {

class NinaWitchTest : public WitchSkillTest {
 protected:
  NinaWitchTest() : nina_(new NinaWitch()) {}
  ~NinaWitchTest() override {
    nina_->Release();
    for (Witch* witch : others_) {
      if (witch) witch->Release();
    }
  }
  static Bar* BarOf(Side* side) { return static_cast<Bar*>(side->hp_progress()); }

  NinaWitch* nina_;
  // A plain opponent, a witch opponent, and the player's witch facing her.
  Witch* others_[3] = {nullptr, new MarieWitch(), new IceWitch()};
};

TEST_F(NinaWitchTest, EachSkillOnItsTimelineAgainstAPlainAndAWitchOpponent) {
  struct Case {
    const char* name;
    bool player_side;
    int other;  // index in others_
    int skill;
    int n;
    int oppo_hp;
    std::vector<Timed> events;  // of both sides, from "lose", "gain" and "skill hurt"
  };
  // Power absorb takes n percent of what the other bar holds, its maximum being 10000.
  const std::vector<Case> cases = {
      {"absorb, plain opponent", true, 0, 0, 90, 10000,
       {{2.8, "ai lose 90"}, {2.8, "player skill hurt 90"}}},
      {"absorb of the opponent", false, 2, 0, 90, 10000,
       {{2.8, "player lose 90"}, {2.8, "ai skill hurt 90"}}},
      {"sacrifice, witch opponent", true, 1, 1, 100, 10000,
       {{3.4, "player lose 100"},
        {3.4, "ai skill hurt 100"},
        {3.4, "ai lose 200"},
        {3.4, "player skill hurt 200"}}},
      {"sacrifice of the opponent", false, 2, 1, 100, 10000,
       {{3.4, "ai lose 100"},
        {3.4, "player skill hurt 100"},
        {3.4, "player lose 200"},
        {3.4, "ai skill hurt 200"}}},
      {"power absorb, plain opponent at half", true, 0, 2, 20, 5000,
       {{3.7, "ai lose 1000"}, {3.7, "player gain 1000"}, {3.7, "player skill hurt 1000"}}},
      {"power absorb, witch opponent at half", true, 1, 2, 20, 5000,
       {{3.7, "ai lose 1000"}, {3.7, "player gain 1000"}, {3.7, "player skill hurt 1000"}}},
      {"power absorb of the opponent", false, 2, 2, 15, 3333,
       {{3.7, "player lose 499"}, {3.7, "ai gain 499"}, {3.7, "ai skill hurt 499"}}},
      {"power absorb on an empty bar", true, 1, 2, 20, 0,
       {{3.7, "ai lose 0"}, {3.7, "player gain 0"}, {3.7, "player skill hurt 0"}}},
      // The sacrifice's 200 finds 150 left: the figure is what the bar lost.
      {"sacrifice against a nearly beaten opponent", true, 1, 1, 100, 150,
       {{3.4, "player lose 100"},
        {3.4, "ai skill hurt 100"},
        {3.4, "ai lose 200"},
        {3.4, "player skill hurt 150"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeBattle(nina_, c.player_side, others_[c.other]);
    own_->set_z_order(3);
    oppo_->set_z_order(5);
    BarOf(own_)->set_hp(5000);  // room to heal
    BarOf(oppo_)->set_hp(c.oppo_hp);
    const size_t sounds = SoundCount();
    const int start = frame();
    nina_->UseActiveSkill(c.skill, c.n);
    EXPECT_EQ(SoundsFrom(sounds), (std::vector<std::string>{
                                      "music/cm/block_skill.ogg",
                                      "music/2/skill_" + std::to_string(c.skill) + ".ogg"}));
    EXPECT_EQ(own_->z_order(), c.skill == 2 ? 3 : 6);
    StepSeconds(4);
    // Everything comes in one frame: compare the texts in any order, and the frame.
    std::vector<std::string> texts;
    for (const std::string& what : {"lose", "gain", "skill hurt"}) {
      for (const auto& found : Since(start, what)) {
        EXPECT_NEAR(found.first, FramesFor(c.events[0].first), 1) << found.second;
        texts.push_back(found.second);
      }
    }
    std::vector<std::string> expected;
    for (const Timed& event : c.events) expected.push_back(event.second);
    std::sort(texts.begin(), texts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(own_->z_order(), 3);  // back at her own order, the sacrifice's too
  }
}

TEST_F(NinaWitchTest, TheDrainIsCutFromTheExactShare) {
  EXPECT_EQ(NinaWitch::PowerDrain(0.5f, 2000, 20), 200);
  EXPECT_EQ(NinaWitch::PowerDrain(0.5f, 1000, 20), 100);
  EXPECT_EQ(NinaWitch::PowerDrain(0.0f, 1000, 20), 0);
  EXPECT_EQ(NinaWitch::PowerDrain(0.3333f, 10000, 15), 499);
}

TEST_F(NinaWitchTest, ASecondCastShowsItsPicturesAgain) {
  MakeBattle(nina_, false, others_[2]);
  nina_->UseActiveSkillTwo(10);
  nina_->UseActiveSkillThree(10);
  StepSeconds(4);
  engine::Sprite* ring = nina_->oppo_ring_sprite(2);
  engine::Sprite* frame = nina_->frame_sprite(1);
  EXPECT_FALSE(ring->visible());
  nina_->UseActiveSkillTwo(10);
  nina_->UseActiveSkillThree(10);
  StepSeconds(3.3);  // the third opposing ring is growing, the frames have gone
  EXPECT_EQ(nina_->oppo_ring_sprite(2), ring);
  EXPECT_TRUE(ring->visible());
  EXPECT_GT(ring->opacity(), 0);
  EXPECT_LT(ring->scale_x(), 3.0f);
  EXPECT_EQ(ring->parent(), player_->wood_rect());
  EXPECT_EQ(nina_->frame_sprite(1), frame);
  EXPECT_FALSE(frame->visible());  // shown from 2.2 s to 3.0 s
  StepSeconds(1);
  EXPECT_EQ(EventsWith("player lose 20").size(), 2u);
}

TEST_F(NinaWitchTest, NothingIsDealtOnceTheBattleIsOverNorFromALeftBattle) {
  MakeBattle(nina_, true);
  nina_->UseActiveSkillOne(10);
  nina_->UseActiveSkillTwo(10);
  nina_->UseActiveSkillThree(10);
  StepSeconds(2);
  player_->set_is_end_game(true);
  StepSeconds(3);
  EXPECT_TRUE(EventsWith("lose").empty());
  EXPECT_TRUE(EventsWith("gain").empty());

  MakeBattle(nina_, true);
  nina_->UseActiveSkillOne(10);
  nina_->UseActiveSkillTwo(10);
  nina_->UseActiveSkillThree(10);
  StepSeconds(2);
  Side* old_player = player_;
  old_player->Retain();
  nina_->Reset();
  StepSeconds(3);
  EXPECT_TRUE(EventsWith("lose").empty());
  TearDownSides();
  old_player->Release();
  MakeBattle(nina_, true);
  nina_->UseActiveSkillOne(10);
  StepSeconds(3);
  EXPECT_EQ(EventsWith("ai lose 10").size(), 1u);
  EXPECT_EQ(nina_->absorb_bat_sprite()->parent(), player_);
}

TEST_F(NinaWitchTest, HerWitchLevelUsesHerClass) {
  EXPECT_NE(dynamic_cast<NinaWitch*>(WitchManager::SharedInstance()->GetWitch(4)), nullptr);
  Witch* opponent = WitchManager::SharedInstance()->GetAIWitch(0, 49);
  EXPECT_NE(dynamic_cast<NinaWitch*>(opponent), nullptr);
  opponent->Release();
}

}  // namespace
}  // namespace sidetest
