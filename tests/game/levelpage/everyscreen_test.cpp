// Every screen of the progression, each start target and each layer shown over a scene, walked
// twice: the second walk leaves no more live objects than the first, and no asset is missing.
#include <functional>
#include <string>

#include "data/datamanager.h"
#include "engine/base/ref.h"
#include "gamepage/cawarddialog.h"
#include "gamepage/monsterinfolayer.h"
#include "levelpage/cleadlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "levelpage/cmodalleadlayer.h"
#include "levelpage/cunlockroledialog.h"
#include "levelpage/lockrolelayer.h"
#include "levelpage/selectlayer.h"
#include "progressfixture.h"
#include "shell/starttargets.h"
#include "upgrade/upgradedialog.h"
#include "witch/witchmanager.h"

namespace progresstest {
namespace {

// The walk is a method so that the test can run it twice and compare the live objects after each.
class EveryScreenTest : public ProgressTest {
 protected:
  // A failed ASSERT in here ends only this walk; the test itself carries on with its next line.
  void Walk() {
    for (const char* target : {"map", "upgrade:0", "upgrade:1", "upgrade:2", "upgrade:3",
                               "tutorial", "battle:2:1"}) {
      SCOPED_TRACE(target);
      std::string error;
      engine::Scene* scene = StartTargets::Open(target, &error);
      ASSERT_NE(scene, nullptr) << error;
      harness_->RunScene(scene);
      harness_->StepSeconds(3);
      // A tap in the middle and then the back key drive the screen's own ways out, after three
      // seconds for its entry.
      harness_->Tap(400, 240);
      harness_->Back();
      harness_->StepSeconds(0.5);
    }
    // The layers are shown as in a later game, whatever the start targets did to this flag.
    datamanager::FirstGameManager::SetIsFirstStart(false);
    Witch* ice = WitchManager::SharedInstance()->GetWitch(0);
    // Functions instead of finished nodes: each layer is created only when its turn comes and gets
    // its parent right away.
    const std::function<engine::Node*()> layers[] = {
        [ice] { return SelectLayer::create(SelectLayer::SelectingInfo(ice, 0, 1, true)); },
        [] { return MonsterInfoLayer::create(3); },
        [] { return LockRoleLayer::create(WitchManager::SharedInstance()->GetWitch(2)); },
        [] { return CUnlockRoleDialog::create(1, CUnlockRoleDialog::kUnlocked); },
        [] { return CUnlockRoleDialog::create(2, CUnlockRoleDialog::kFormerLocked); },
        [] { return CModalLeadLayer::create(); },
        [] { return CLeadLayer::create(); },
        [] { return CAwardDialog::create(CAwardDialog::AwardInfo(40, 2, 0, 1)); },
        [] { return UpgradeDialog::create(); },
    };
    OpenMap();
    for (const auto& make : layers) {
      engine::Node* layer = make();
      ASSERT_NE(layer, nullptr);
      Map()->AddChild(layer, 20000);
      harness_->StepSeconds(1);
      harness_->Tap(400, 240);
      harness_->StepSeconds(0.5);
      if (layer->parent()) layer->RemoveFromParent();
      harness_->Step();
    }
    // An empty scene takes the map's place, and a few frames let the old objects go, so that they
    // are not counted as live.
    harness_->RunScene(engine::Scene::create());
    harness_->Step(3);
  }
};

TEST_F(EveryScreenTest, EachScreenComesAndGoesWithoutLeftoversOrMissingAssets) {
  SetSeasonedPlayer();
  SetProgress(20, 7);
  Walk();  // fills the caches
  // Measured after the first walk, because what the caches keep is no leftover. The second walk
  // must come back to this number.
  const long live = engine::Ref::LiveCount();
  Walk();
  // A negative count means that live objects are not being counted, so there is nothing to
  // compare.
  if (live >= 0) EXPECT_EQ(engine::Ref::LiveCount(), live);
  // Covers both walks, since the record is not cleared between them.
  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
}

}  // namespace
}  // namespace progresstest
