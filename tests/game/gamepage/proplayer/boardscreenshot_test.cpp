// A seeded board drawn offscreen with the game's own pictures, saved for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "boardfixture.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/scene.h"

namespace boardtest {
namespace {

// Draws seeded boards through a headless harness, checks prop pixels and the explosion's place,
// and saves one board as a PNG. The harness is built first, then the prop frames are loaded and
// the scene is run, so a board added by a test finds its pictures ready.
class BoardPicturesTest : public ::testing::Test {
 protected:
  BoardPicturesTest() {
    engine::HeadlessHarness::Options options;
    options.asset_root = COVEN_RESOURCES_DIR;
    harness_ = std::make_unique<engine::HeadlessHarness>(options);
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("prop.plist");
    scene_ = engine::Scene::create();
    harness_->RunScene(scene_);
  }

  std::unique_ptr<engine::HeadlessHarness> harness_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(BoardPicturesTest, ASeededBoardIsDrawnFromThePropSheet) {
  engine::HeadlessCapture capture(harness_.get());
  ASSERT_TRUE(capture.ok());
  TestBoard* board = TestBoard::create(PropLayer::PropLayerInfo(2026));
  scene_->AddChild(board);
  // One strong prop, one key and one locked prop, so the saved picture shows these states beside
  // plain ones.
  board->prop_at(1, 1)->set_is_strong(true);
  board->prop_at(4, 4)->ChangeToKeyState();
  board->prop_at(0, 5)->Lock();
  harness_->Step(3);

  EXPECT_TRUE(harness_->missing_assets().empty()) << engine::MissingAssets::Describe();
  // Two opposite corners and the key: alpha above 0 at a centre means something was drawn there.
  for (const Cell& cell : {Cell(0, 0), Cell(5, 5), Cell(4, 4)}) {
    const engine::Point centre = Prop::GetCenterPosition(cell.first, cell.second);
    EXPECT_GT(capture.PixelAtWorld(centre).a, 0) << cell.first << "," << cell.second;
  }
  const std::filesystem::path folder = COVEN_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(capture.SavePng((folder / "board_seed_2026.png").string()));
}

TEST_F(BoardPicturesTest, TheExplosionBurstsOverTheMiddleOfTheBoard) {
  TestBoard* board = TestBoard::create(PropLayer::PropLayerInfo(5));
  scene_->AddChild(board);
  board->RunExplosion();
  engine::ParticleSystem* explosion = nullptr;
  // The explosion hangs in the scene beside the board, so the scene's children are searched.
  for (engine::Node* child : scene_->children()) {
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) explosion = system;
  }
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->z_order(), 10015);
  // Cells run from 0 to 5, so the middle is 2.5, halfway between (2, 2) and (3, 3).
  EXPECT_EQ(explosion->position(),
            (board->center_position(2, 2) + board->center_position(3, 3)) / 2);
}

}  // namespace
}  // namespace boardtest
