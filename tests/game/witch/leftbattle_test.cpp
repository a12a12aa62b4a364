// Every skill of the four witches cut off by leaving the battle, then cast again in a new one:
// nothing of the old battle acts on the new boards, and nothing is left behind.
#include "engine/base/ref.h"
#include "tests/game/witch/skillfixture.h"
#include "witch/elenawitch.h"
#include "witch/joviawitch.h"
#include "witch/mariewitch.h"
#include "witch/ninawitch.h"

namespace sidetest {
namespace {

class LeftBattleTest : public WitchSkillTest {
 protected:
  // All three skills at once, then `seconds` of the battle.
  void CastAll(Witch* witch, double seconds) {
    for (int k = 0; k < 3; ++k) witch->UseActiveSkill(k, 20);
    StepSeconds(seconds);
  }
};

TEST_F(LeftBattleTest, ASkillCutOffByLeavingIsCleanInTheNextBattle) {
  Witch* witches[] = {new MarieWitch(), new ElenaWitch(), new JoviaWitch(), new NinaWitch()};
  for (Witch* witch : witches) {
    for (const bool player_side : {true, false}) {
      SCOPED_TRACE("witch " + std::to_string(witch->id()) + (player_side ? " player" : " opponent"));
      // A whole battle first warms the caches, so that the next ones can be counted.
      MakeBattle(witch, player_side);
      CastAll(witch, 13);
      LeaveBattle();
      const long live_before = engine::Ref::LiveCount();

      MakeBattle(witch, player_side);
      CastAll(witch, 1.8);
      LeaveBattle();  // mid-skill: the delayed ends go with the old scene
      MakeBattle(witch, player_side);
      const Events before = events_;
      EXPECT_TRUE(Held(oppo_).empty());
      StepSeconds(0.5);
      EXPECT_EQ(events_, before) << "nothing of the left battle comes";
      CastAll(witch, 13);
      EXPECT_TRUE(Held(oppo_).empty());
      EXPECT_EQ(own_->z_order(), 0);
      LeaveBattle();
      witch->Reset();
      EXPECT_EQ(engine::Ref::LiveCount(), live_before) << "the left battles' objects are gone";
    }
  }
  for (Witch* witch : witches) witch->Release();
}

}  // namespace
}  // namespace sidetest
