// The effect pool: which member a request gets, flights cut short, pause, and no pool at all.
#include "gamepage/proplayer/animatelayer.h"

#include "engine/scene/sprite.h"
#include "gamepage/proplayer/prop.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/raystar.h"
#include "sidefixture.h"

namespace sidetest {
namespace {

class AnimateLayerTest : public SideTest {
 protected:
  void RemoveProp(Side* side, int kind, bool strong = false) {
    Prop* prop = side->prop_at(1, 1);
    prop->FallIn(1, 1, 1, kind);
    if (strong) prop->set_is_strong(true);
    side->prop_handler()->RunAnimation(prop, side->center_position(1, 1));
  }
  engine::Sprite* Node() { return player_->prop_handler()->GetAvailableNode(); }
  int VisibleNodes() const {
    int n = 0;
    for (int i = 0; i < AnimateLayer::kNodeCount; ++i) n += pool_->node(i)->visible();
    return n;
  }
};

TEST_F(AnimateLayerTest, RequestsTakeTheNextFreeMemberInTurn) {
  MakeSides();
  EXPECT_EQ(Node(), pool_->node(0));
  EXPECT_EQ(Node(), pool_->node(1));
  pool_->node(3)->set_visible(true);
  pool_->node(2)->set_visible(true);
  EXPECT_EQ(Node(), pool_->node(4));
  // The index wraps after the last member.
  for (int i = 5; i < AnimateLayer::kNodeCount; ++i) Node();
  EXPECT_EQ(Node(), pool_->node(0));
}

TEST_F(AnimateLayerTest, AMemberTakenOverMidFlightLandsItsFlightFirst) {
  MakeSides();
  RemoveProp(player_, kKnife);  // a slash and a flying knife, hidden for its first 0.2 s
  RemoveProp(player_, kBottle);
  // A burst: every member is busy, so requests take members at the index in turn.
  for (int i = 0; i < AnimateLayer::kNodeCount; ++i) pool_->node(i)->set_visible(true);
  EXPECT_TRUE(events_.empty());
  for (int i = 0; i < AnimateLayer::kNodeCount; ++i) {
    engine::Sprite* taken = Node();
    player_->prop_handler()->ResetNode(taken);
  }
  EXPECT_EQ(EventsWith("ai hit plain").size(), 1u);
  EXPECT_EQ(EventsWith("player heal plain").size(), 1u);
  StepSeconds(1);
  EXPECT_EQ(events_.size(), 2u);  // each landed once, early, and not again
}

TEST_F(AnimateLayerTest, AFlightDoesNotTakeAMemberThatIsStillHiddenInItsOwnFlight) {
  MakeSides();
  RemoveProp(player_, kKnife);
  for (int i = 2; i < AnimateLayer::kNodeCount; ++i) pool_->node(i)->set_visible(true);
  pool_->node(1)->set_visible(false);  // the knife's own member, before it shows
  pool_->node(0)->set_visible(false);  // the slash, done
  EXPECT_EQ(Node(), pool_->node(0));
  EXPECT_TRUE(events_.empty());
}

TEST_F(AnimateLayerTest, WithoutAPoolEveryEffectAppliesAtOnce) {
  MakeSides(nullptr, nullptr, false);
  EXPECT_EQ(Node(), nullptr);
  for (int kind : {kKnife, kBottle, kHandcuff, kBook, kDiamond, kKey}) RemoveProp(player_, kind);
  RemoveProp(ai_, kHandcuff, true);
  EXPECT_EQ(events_, (Events{"0 ai hit plain", "0 player heal plain", "0 ai lock plain",
                             "0 player skill plain", "0 coin plain", "0 ai hit strong",
                             "0 player lock strong"}));
}

TEST_F(AnimateLayerTest, PauseHidesThePoolAndAFlightEndedMeanwhileStaysHidden) {
  MakeSides();
  RemoveProp(player_, kBottle);
  const int shown = VisibleNodes();
  ASSERT_GT(shown, 0);
  pool_->Pause();
  EXPECT_TRUE(pool_->is_paused());
  // Time goes on under a guide: the bottle lands and its sprite is done.
  StepSeconds(1);
  EXPECT_EQ(EventsWith("heal").size(), 1u);
  RemoveProp(player_, kKnife);  // a new flight starts while the pool is hidden
  const int flying = VisibleNodes();
  pool_->Resume();
  EXPECT_FALSE(pool_->is_paused());
  EXPECT_EQ(VisibleNodes(), flying);
  StepSeconds(1.5);
  EXPECT_EQ(VisibleNodes(), 0);
}

}  // namespace
}  // namespace sidetest
