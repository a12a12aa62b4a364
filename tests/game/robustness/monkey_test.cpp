// A live board and the level map, both with the generated assets, under thousands of random
// touches, keys and clock changes: nothing crashes, no asset goes missing, and every object is
// given back once the screen is replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "../gamepage/proplayer/boardfixture.h"
#include "engine/base/ref.h"
#include "engine/core/touch.h"
#include "engine/layout/layoutowner.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/handcuffinfo.h"
#include "tests/support/monkey.h"

namespace {

using boardtest::RecordingHandler;
using boardtest::RecordingWitch;
using boardtest::TestBoard;

// Drawing in software at full size is slow under the sanitizers: every stretch of a hundred
// actions is drawn with one chance in four, the rest goes to the null renderer.
void DrawNowAndThen(engine::HeadlessHarness* harness, engine::HeadlessCapture* capture,
                    std::mt19937* random) {
  if ((*random)() % 100 == 0)
    harness->set_renderer((*random)() % 4 == 0 ? capture->renderer() : nullptr);
}

engine::HeadlessHarness::Options WithGeneratedAssets() {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  return options;
}

// What the side's touch handling does with the board: a finger that slides half a cell swaps
// the prop under it with its neighbour that way, a tap on a key clicks it.
class SwipeLayer : public engine::Layer {
 public:
  static SwipeLayer* create(TestBoard* board) {
    auto* layer = new SwipeLayer();
    layer->board_ = board;
    layer->init();
    layer->set_touch_enabled(true);
    layer->Autorelease();
    return layer;
  }
  bool TouchBegan(engine::Touch* touch) override {
    moved_ = false;
    return board_->touch_able() && CellAt(touch->location(), &cell_);
  }
  void TouchMoved(engine::Touch* touch) override {
    if (moved_ || !board_->touch_able()) return;
    const engine::Point d = touch->location() - board_->center_position(cell_.first, cell_.second);
    int dx = 0, dy = 0;
    if (std::fabs(d.x) > Prop::kCellWidth / 2.0f)
      dx = d.x > 0 ? 1 : -1;
    else if (std::fabs(d.y) > Prop::kCellHeight / 2.0f)
      dy = d.y > 0 ? 1 : -1;
    if (dx == 0 && dy == 0) return;
    const TestBoard::Cell to(cell_.first + dx, cell_.second + dy);
    moved_ = true;
    if (to.first < 0 || to.first >= PropLayer::kSize || to.second < 0 ||
        to.second >= PropLayer::kSize || !board_->IsMovable(cell_) || !board_->IsMovable(to)) {
      return;
    }
    board_->DoSwap(cell_.first, cell_.second, to.first, to.second);
  }
  void TouchEnded(engine::Touch*) override {
    if (!moved_ && board_->touch_able() && board_->prop_at(cell_.first, cell_.second)->is_key())
      board_->ClickKey(cell_);
  }

 private:
  bool CellAt(const engine::Point& p, TestBoard::Cell* cell) const {
    for (int x = 0; x < PropLayer::kSize; ++x) {
      for (int y = 0; y < PropLayer::kSize; ++y) {
        const engine::Point c = board_->center_position(x, y);
        if (std::fabs(p.x - c.x) <= Prop::kCellWidth / 2.0f &&
            std::fabs(p.y - c.y) <= Prop::kCellHeight / 2.0f) {
          *cell = TestBoard::Cell(x, y);
          return true;
        }
      }
    }
    return false;
  }

  TestBoard* board_ = nullptr;
  TestBoard::Cell cell_;
  bool moved_ = false;
};

TEST(BoardMonkey, RandomPlayNeitherCrashesNorLeaksNorMissesAPicture) {
  for (unsigned seed : monkey::Seeds({11, 12})) {
    SCOPED_TRACE(seed);
    engine::HeadlessHarness harness(WithGeneratedAssets());
    engine::HeadlessCapture capture(&harness);
    ASSERT_TRUE(engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("prop.plist"));
    RecordingWitch witch, oppo_witch;
    auto* handler = new RecordingHandler();
    engine::ParticleSystem::create("explosion.plist");  // its texture stays in the cache
    harness.RunScene(engine::Scene::create());
    harness.Step(2);
    const long baseline = engine::Ref::LiveCount();

    engine::Scene* scene = engine::Scene::create();
    TestBoard* board =
        TestBoard::create(PropLayer::PropLayerInfo(static_cast<int>(seed), &witch, &oppo_witch));
    board->set_prop_handler(handler);
    scene->AddChild(board);
    scene->AddChild(SwipeLayer::create(board));
    harness.RunScene(scene);
    harness.Step(1);

    // Now and then the other side's handcuffs land, or the game pauses and resumes.
    std::mt19937 events(seed);
    bool paused = false;
    monkey::Monkey(&harness, seed).Run(2500, [&] {
      DrawNowAndThen(&harness, &capture, &events);
      switch (events() % 40) {
        case 0: {
          HandCuffInfo info;
          info.is_strong = events() % 2 == 0;
          board->GetLockInfo(&info);
          board->LockPropWithInfo(&info);
          break;
        }
        case 1:
          // As the battle's pause does it: the clock stops with the board, and resuming
          // gives the touch back.
          if (paused) {
            board->Resume();
            board->set_touch_able(true);
          } else {
            board->Pause();
          }
          harness.director()->scheduler()->set_time_scale(paused ? 1.0f : 0.0f);
          paused = !paused;
          break;
        default:
          break;
      }
    });
    if (paused) {
      board->Resume();
      board->set_touch_able(true);
    }
    // Once its last chain has run, the board takes touches again.
    for (int i = 0; i < 1200 && !board->is_settled(); ++i) harness.Step();
    EXPECT_TRUE(board->is_settled() && board->touch_able());
    EXPECT_GT(board->ready_for_swap, 0) << "the monkey never made a move";
    board->ShakeThem();
    board->RunExplosion();
    harness.StepSeconds(2.0);

    EXPECT_TRUE(harness.missing_assets().empty()) << engine::MissingAssets::Describe();
    harness.RunScene(engine::Scene::create());
    harness.Step(2);
    EXPECT_EQ(engine::Ref::LiveCount(), baseline);
    handler->Release();
  }
}

// Stand-in for the map's two layer classes: each binds what the layout offers and ignores the
// taps it reports.
class MapLayerStandIn : public engine::Layer, public engine::LayoutOwner {
 public:
  static MapLayerStandIn* create() {
    auto* layer = new MapLayerStandIn();
    layer->init();
    layer->Autorelease();
    return layer;
  }
  bool AssignLayoutMember(const std::string&, engine::Node*) override { return true; }
  engine::MenuItem::Callback ResolveMenuSelector(const std::string&) override {
    return [](engine::Ref*) {};
  }
  engine::ControlButton::Callback ResolveControlSelector(const std::string&) override {
    return [](engine::Ref*, engine::ControlEvent) {};
  }
};

void RunMonkeyOnTheMap(unsigned seed) {
  engine::HeadlessHarness harness(WithGeneratedAssets());
  engine::HeadlessCapture capture(&harness);
  auto* cache = engine::SpriteFrameCache::SharedInstance();
  for (const char* list : {"ls/map1.plist", "ls/map2.plist"})
    ASSERT_TRUE(cache->AddSpriteFramesWithFile(list));
  auto library = engine::NodeLoaderLibrary::CreateWithDefaults();
  ASSERT_TRUE(library->RegisterCustomClass<MapLayerStandIn>("CLevelMainLayer"));
  ASSERT_TRUE(library->RegisterCustomClass<MapLayerStandIn>("CLevelChildLayer"));
  auto map_scene = [&library]() -> engine::Scene* {
    engine::LayoutOwner owner;
    engine::Node* root =
        engine::LayoutReader(library.get()).ReadNodeGraphFromFile("map.ccbi", &owner);
    if (root == nullptr) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->AddChild(root);
    return scene;
  };
  // The first map fills the caches it keeps; the count after it is the level to return to.
  engine::Scene* first = map_scene();
  ASSERT_NE(first, nullptr);
  harness.RunScene(first);
  harness.Step(2);
  harness.RunScene(engine::Scene::create());
  harness.Step(2);
  const long baseline = engine::Ref::LiveCount();

  harness.RunScene(map_scene());
  harness.Step(1);
  std::mt19937 draws(seed);
  monkey::Monkey(&harness, seed).Run(2500, [&] { DrawNowAndThen(&harness, &capture, &draws); });

  EXPECT_TRUE(harness.missing_assets().empty()) << engine::MissingAssets::Describe();
  harness.RunScene(engine::Scene::create());
  harness.Step(2);
  EXPECT_EQ(engine::Ref::LiveCount(), baseline);
}

TEST(MapMonkey, RandomInputOnTheLevelMapNeitherCrashesNorLeaks) {
  for (unsigned seed : monkey::Seeds({21})) {
    SCOPED_TRACE(seed);
    RunMonkeyOnTheMap(seed);
  }
}

}  // namespace
