// The anger attack: every knife of the own board flies at the other side.
#include <algorithm>

#include "data/config.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "gamepage/proplayer/prop.h"
#include "tests/game/gamepage/proplayer/sidefixture.h"
#include "witch/icewitch.h"

namespace sidetest {
namespace {

// No line of three anywhere; knives (3) only where a case puts them.
const std::vector<std::string> kNoKnives = {"012012", "120120", "201201",
                                            "012012", "120120", "201201"};

// One witch serves every case of a test, so she is reset between battles and released at the end.
// The knife damage lives in the shared config tables, which the destructor clears so that later
// tests don't inherit it.
class AngerAttackTest : public SideTest {
 protected:
  AngerAttackTest() : witch_(new IceWitch()) {
    config::SetWitchPassiveForceValue(0, 0, 0, kKnifeDamage);
  }
  ~AngerAttackTest() override {
    witch_->Release();
    config::ClearTables();
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const std::string& path : harness_->audio()->played_effects()) {
      // Cuts off the asset root. A path without "music/" would make substr throw.
      names.push_back(path.substr(path.find("music/")));
    }
    return names;
  }

  static constexpr int kKnifeDamage = 12;
  IceWitch* witch_;
};

// The figure is shown at the cast for all knives together, 3 * 12 = 36 in the first case, while
// the losses come one by one as knives land, 12 each. That is why the two interrupted cases still
// show a figure but expect no loss.
TEST_F(AngerAttackTest, EveryKnifeFliesForTheKnifeDamageAndLeavesTheBoard) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> knives;
    bool end_before_landing;
    bool new_battle_before_landing;
    size_t losses;
  };
  for (const Case& c : {Case{"three knives", {{0, 0}, {2, 3}, {5, 5}}, false, false, 3},
                        Case{"no knife", {}, false, false, 0},
                        Case{"battle over before they land", {{1, 1}, {4, 2}}, true, false, 0},
                        Case{"new battle before they land", {{3, 3}}, false, true, 0}}) {
    SCOPED_TRACE(c.name);
    TearDownSides();
    witch_->Reset();
    MakeSides(witch_, nullptr);
    player_->SetKinds(kNoKnives);
    for (const auto& cell : c.knives)
      player_->prop_at(cell.first, cell.second)->ChangeToKind(kKnife);
    // The recorded effects pile up over the cases, so this one's sounds are those from this index
    // on.
    const size_t sounds = Sounds().size();

    witch_->UseComboSkill();
    const std::vector<std::string> all = Sounds();
    const std::vector<std::string> played(all.begin() + sounds, all.end());
    EXPECT_EQ(played,
              (std::vector<std::string>{"music/0/skill_1.ogg", "music/cm/block_attack.ogg"}));
    const Events shown = EventsWith("skill hurt");
    ASSERT_EQ(shown.size(), 1u);
    // Drops the frame number in front of the event, which isn't checked here.
    EXPECT_EQ(shown[0].substr(shown[0].find(' ') + 1),
              "player skill hurt " + std::to_string(c.knives.size() * kKnifeDamage));
    EXPECT_EQ(player_->is_settled(), c.knives.empty());  // a board at rest starts the removal
    if (c.end_before_landing) player_->set_is_end_game(true);
    // Knives already in the air belong to the battle before the reset and must not hurt anyone.
    if (c.new_battle_before_landing) witch_->Reset();
    StepSeconds(0.65);
    const Events losses = EventsWith("ai lose");
    EXPECT_EQ(losses.size(), c.losses);
    for (const std::string& loss : losses) {
      EXPECT_EQ(loss.substr(loss.find(' ') + 1), "ai lose " + std::to_string(kKnifeDamage));
    }
    EXPECT_TRUE(EventsWith("ai hit").empty());  // skill knives are no knife hits of the side
  }
}

}  // namespace
}  // namespace sidetest
