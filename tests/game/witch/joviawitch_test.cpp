// Jovia's fire on either side: the fireball, the wall of flame holding the two lowest rows, the
// meteors, overlapping walls and a battle left mid-skill.
#include "witch/joviawitch.h"

#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "tests/game/witch/skillfixture.h"
#include "witch/witchmanager.h"

namespace sidetest {
namespace {

// Twelve cells, x from 0 to 5 in rows 0 and 1, in the same set type that Held returns, so one
// comparison catches a missing cell as well as an extra one.
std::set<std::pair<int, int>> LowestRows() {
  std::set<std::pair<int, int>> cells;
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 2; ++y) cells.insert({x, y});
  }
  return cells;
}

class JoviaWitchTest : public WitchSkillTest {
 protected:
  JoviaWitchTest() : jovia_(new JoviaWitch()) {}
  // This body runs before the base destructor tears the sides down, so the boards still exist when
  // the fixture gives up its own reference to the witch.
  ~JoviaWitchTest() override { jovia_->Release(); }

  JoviaWitch* jovia_;
};

TEST_F(JoviaWitchTest, EachSkillBurnsOnItsTimeline) {
  struct Case {
    const char* name;
    int skill;
    int n;
    std::vector<double> losses;  // seconds after the cast, n each
    bool holds_rows;             // rows 0 and 1 held two seconds into the cast
  };
  const std::vector<Case> cases = {
      {"fireball", 0, 100, {2.5}, false},
      {"wall of flame", 1, 40, {1.7, 2.7, 3.7, 4.7, 5.7}, true},
      {"meteors", 2, 120, {3.2}, false},
  };
  for (const Case& c : cases) {
    for (const bool player_side : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (player_side ? " of the player" : " of the opponent"));
      MakeBattle(jovia_, player_side);
      // The two orders differ so that the fireball's lift shows: her board goes from 3 to 6, one
      // above the other board's 5, and must come back to exactly 3.
      own_->set_z_order(3);
      oppo_->set_z_order(5);
      const std::string them = NameOf(oppo_);
      const std::string me = NameOf(own_);
      const size_t own_children = own_->children_count();
      const size_t sounds = SoundCount();
      const int start = frame();
      jovia_->UseActiveSkill(c.skill, c.n);
      EXPECT_EQ(SoundsFrom(sounds), (std::vector<std::string>{
                                        "music/cm/block_skill.ogg",
                                        "music/2/skill_" + std::to_string(c.skill) + ".ogg"}));
      EXPECT_EQ(own_->z_order(), c.skill == 0 ? 6 : 3);
      // Two seconds fall after the wall's first burn at 1.7 s but before the fireball lands at 2.5
      // s and the meteors at 3.2 s, so only the wall may hold cells by now.
      StepSeconds(2);
      EXPECT_EQ(Held(oppo_).size(), c.holds_rows ? 12u : 0u);
      if (c.holds_rows) EXPECT_EQ(Held(oppo_), LowestRows());
      // Seven seconds in all, past the wall's last burn at 5.7 s and the release of its rows, so a
      // late extra loss would also be counted.
      StepSeconds(5);
      std::vector<Timed> losses;
      std::vector<Timed> shown;
      for (const double at : c.losses) {
        losses.push_back({at, them + " lose " + std::to_string(c.n)});
        shown.push_back({at, me + " skill hurt " + std::to_string(c.n)});
      }
      ExpectTimeline(start, them + " lose", losses);
      ExpectTimeline(start, me + " skill hurt", shown);
      EXPECT_TRUE(Held(oppo_).empty());
      EXPECT_EQ(own_->z_order(), 3);
      EXPECT_EQ(own_->children_count(), own_children);  // the fireball is gone
    }
  }
}

// The casts are 3 s apart, so the first wall burns from 1.7 to 5.7 s and the second from 4.7 to
// 8.7 s. The rows must not be freed when the first wall ends, and both walls deal all their burns:
// 2 times 5 makes the ten losses.
TEST_F(JoviaWitchTest, OverlappingWallsHoldTheRowsUntilTheLastEndsWithOneAnimation) {
  MakeBattle(jovia_, true);
  jovia_->UseActiveSkillTwo(10);
  StepSeconds(3);
  jovia_->UseActiveSkillTwo(10);
  StepSeconds(2);
  // At 5 s both walls stand on the same sprites. One running action on each means the second cast
  // did not stack its animation on the first one's.
  EXPECT_EQ(jovia_->flame_wall_sprite()->NumberOfRunningActions(), 1u);
  EXPECT_EQ(jovia_->lighting_sprite(6)->NumberOfRunningActions(), 1u);
  StepSeconds(1.8);  // 6.8 s: the first wall ended, the second stands
  EXPECT_EQ(Held(ai_), LowestRows());
  EXPECT_TRUE(jovia_->flame_wall_sprite()->visible());
  StepSeconds(3);  // 9.8 s
  EXPECT_TRUE(Held(ai_).empty());
  EXPECT_FALSE(jovia_->flame_wall_sprite()->visible());
  EXPECT_EQ(EventsWith("ai lose 10").size(), 10u);
  // The next wall shows again, on the same pictures.
  engine::Sprite* wall = jovia_->flame_wall_sprite();
  jovia_->UseActiveSkillTwo(10);
  StepSeconds(1.75);
  EXPECT_EQ(jovia_->flame_wall_sprite(), wall);
  EXPECT_TRUE(wall->visible());
  EXPECT_EQ(wall->parent(), ai_->wood_rect());
}

TEST_F(JoviaWitchTest, TheMeteorsFallAtEveryCastOnTheSamePictures) {
  MakeBattle(jovia_, false);
  jovia_->UseActiveSkillThree(120);
  StepSeconds(2.35);
  engine::Sprite* meteor = jovia_->meteor_sprite(2);
  EXPECT_TRUE(meteor->visible());
  EXPECT_EQ(meteor->parent(), player_->wood_rect());
  // At 3.35 s the meteors have struck (3.2 s) and must be hidden. The second cast starts here and
  // strikes at 6.55 s, just inside the 6.7 s the test runs.
  StepSeconds(1);
  EXPECT_FALSE(meteor->visible());
  jovia_->UseActiveSkillThree(120);
  StepSeconds(2.35);
  EXPECT_EQ(jovia_->meteor_sprite(2), meteor);
  EXPECT_TRUE(meteor->visible());
  StepSeconds(1);
  EXPECT_EQ(EventsWith("player lose 120").size(), 2u);
}

TEST_F(JoviaWitchTest, NoFireOnceTheBattleIsOverNorFromALeftBattle) {
  MakeBattle(jovia_, true);
  jovia_->UseActiveSkillOne(50);
  jovia_->UseActiveSkillTwo(50);
  jovia_->UseActiveSkillThree(50);
  // Of the three skills only the wall has burned by 1.8 s. The fireball, the meteors and four more
  // burns are still due, and the six seconds after the end of the game cover them all.
  StepSeconds(1.8);
  ASSERT_EQ(EventsWith("ai lose").size(), 1u);
  player_->set_is_end_game(true);
  StepSeconds(6);
  EXPECT_EQ(EventsWith("ai lose").size(), 1u);

  MakeBattle(jovia_, true);
  jovia_->UseActiveSkillTwo(50);
  jovia_->UseActiveSkillOne(50);
  StepSeconds(2);
  Side* old_ai = ai_;
  // The extra reference keeps the old board readable after the Reset and is given back once the
  // sides are torn down.
  old_ai->Retain();
  ASSERT_EQ(Held(old_ai), LowestRows());
  const size_t burns = EventsWith("ai lose").size();  // the wall's first, at 1.7 s
  // Only the witch is reset; the old scene keeps running, unlike after LeaveBattle. The burns due
  // from 2.7 s on and the fireball at 2.5 s therefore have to be ignored by the witch herself.
  jovia_->Reset();
  StepSeconds(6);
  EXPECT_EQ(Held(old_ai), LowestRows());  // the old board is left as it is
  EXPECT_EQ(EventsWith("ai lose").size(), burns);
  TearDownSides();
  old_ai->Release();
  MakeBattle(jovia_, true);
  // A cast after the Reset has to work in full: five burns, then the rows free again within 7 s.
  jovia_->UseActiveSkillTwo(50);
  StepSeconds(7);
  EXPECT_EQ(EventsWith("ai lose 50").size(), 5u);
  EXPECT_TRUE(Held(ai_).empty());
}

TEST_F(JoviaWitchTest, HerWitchLevelUsesHerClass) {
  EXPECT_NE(dynamic_cast<JoviaWitch*>(WitchManager::SharedInstance()->GetWitch(3)), nullptr);
  Witch* opponent = WitchManager::SharedInstance()->GetAIWitch(0, 41);
  EXPECT_NE(dynamic_cast<JoviaWitch*>(opponent), nullptr);
  // Only the opponent's witch is released by the test; the one from GetWitch is left to the
  // manager.
  opponent->Release();
}

}  // namespace
}  // namespace sidetest
