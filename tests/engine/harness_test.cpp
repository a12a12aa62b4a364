/*
 * Checks the tools that other tests lean on: scripted drags, node lookup, the tree dump, recorded
 * sound calls, the log sink, and the null renderer's text measure and draw counts. The harness
 * tests build a small scene or make a few audio calls and then read back what was recorded. The
 * log and text tests need no harness at all. The log sink is global, so the test that replaces it
 * also puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audioengine.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/touch.h"
#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/resource/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

class DragLayer : public Layer {
 public:
  static DragLayer* create() {
    auto* l = new DragLayer();
    l->init();
    l->set_touch_enabled(true);
    l->Autorelease();
    return l;
  }
  bool TouchBegan(Touch* t) override {
    points.push_back(t->location());
    // True takes the touch, so that its moves and its end come to this layer as well.
    return true;
  }
  void TouchMoved(Touch* t) override { points.push_back(t->location()); }
  void TouchEnded(Touch* t) override {
    points.push_back(t->location());
    ended_at_frame = Director::SharedInstance()->total_frames();
  }
  std::vector<Point> points;
  unsigned ended_at_frame = 0;
};

TEST(HarnessTest, DragMovesInStepsWithAFrameAfterEach) {
  HeadlessHarness harness;
  Scene* scene = Scene::create();
  DragLayer* layer = DragLayer::create();
  scene->AddChild(layer);
  harness.RunScene(scene);
  harness.Drag(Point(0, 0), Point(40, 20), 4);
  // Four steps over (40, 20) are (10, 5) each. The touch goes down at the start, moves four times
  // and is let go where the last move ended, which makes six points with the final one doubled.
  EXPECT_EQ(layer->points,
            std::vector<Point>({{0, 0}, {10, 5}, {20, 10}, {30, 15}, {40, 20}, {40, 20}}));
  // Only the four moves are followed by a frame. One second more adds 60, hence 64 below.
  EXPECT_EQ(layer->ended_at_frame, 4u);
  harness.StepSeconds(1.0);
  EXPECT_EQ(harness.frames(), 64u);
}

TEST(HarnessTest, FindsNodesByTagAndDumpsTheTree) {
  HeadlessHarness harness;
  Scene* scene = Scene::create();
  Node* board = Node::create();
  scene->AddChild(board, 1, 10);
  Sprite* prop = Sprite::create();
  prop->set_position(Point(3, 4));
  prop->set_visible(false);
  board->AddChild(prop, 0, 7);
  harness.RunScene(scene);
  EXPECT_EQ(harness.FindByTagPath({10, 7}), prop);
  // A path starts at the scene's own children, and 7 is a grandchild. FindByTag searches deeper
  // and does find it.
  EXPECT_EQ(harness.FindByTagPath({7}), nullptr);
  EXPECT_EQ(harness.FindByTag(7), prop);
  std::string dump = harness.DumpTree();
  EXPECT_NE(dump.find("engine::Scene tag=-1"), std::string::npos) << dump;
  // Two spaces of indent for each level: the sprite is two levels below the scene.
  EXPECT_NE(dump.find("    engine::Sprite tag=7 pos=(3.0,4.0) z=0 hidden"), std::string::npos)
      << dump;
}

TEST(HarnessTest, RecordsSoundsAndMissingOnes) {
  HeadlessHarness::Options options;
  options.asset_root = COVEN_TEST_OUTPUT_DIR;  // exists, holds no sounds
  HeadlessHarness harness(options);
  // Fetched after the harness is made, so that the calls land in the recording engine read back
  // below.
  AudioEngine* audio = AudioEngine::SharedInstance();
  audio->PlayBackgroundMusic("music/bg.ogg", true);
  unsigned id = audio->PlayEffect("music/click.ogg");
  audio->StopEffect(id);
  audio->PauseBackgroundMusic();
  EXPECT_FALSE(audio->IsBackgroundMusicPlaying());
  audio->ResumeBackgroundMusic();
  EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
  RecordingAudioEngine* recorded = harness.audio();
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->played_effects(), std::vector<std::string>({"music/click.ogg"}));
  EXPECT_EQ(recorded->music_path(), "music/bg.ogg");
  // Calls are kept in order: 0 is the music, 1 the effect, 2 the stop. The effect is recorded and
  // gets an id although its file is missing.
  EXPECT_EQ(recorded->calls()[2].method, "StopEffect");
  EXPECT_EQ(recorded->calls()[2].id, id);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kSound, "music/click.ogg"));
}

TEST(LogTest, SoftAssertionLogsFileFunctionLineAndGoesOn) {
  std::vector<std::pair<LogPriority, std::string>> lines;
  SetLogSink([&](LogPriority p, const std::string& line) { lines.emplace_back(p, line); });
  int after = 0;
  COVEN_ASSERT(1 + 1 == 2);
  // Has to stay directly above the failing assertion, whose line number it works out in advance.
  const int line = __LINE__ + 1;
  COVEN_ASSERT(after == 1);
  ++after;
  Log(LogPriority::kDebug, "___Test %d", 5);
  // The sink refers to the local vector, so it is taken off before the checks, one of which can
  // leave the test early.
  SetLogSink(nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, LogPriority::kError);
  std::string expected = std::string(__FILE__) + " function:TestBody line:" + std::to_string(line);
  EXPECT_EQ(lines[0].second, expected);
  EXPECT_EQ(lines[1], std::make_pair(LogPriority::kDebug, std::string("___Test 5")));
  EXPECT_EQ(after, 1);
}

// The expected sizes fit 0.6 of the font size for each code point of the longest line and 1.2 for
// each line: "ab\nabcdef" at 10 gives 6 x 6 = 36 by 2 x 12 = 24. A dimension above zero replaces
// the measured one, each axis by itself.
TEST(NullRendererTest, TextEstimateIsFixedWidth) {
  struct Case {
    const char* text;
    float size;
    Size dimensions;
    Size expected;
  } cases[] = {
      {"abcd", 10, {}, {24, 12}},
      {"ab\nabcdef", 10, {}, {36, 24}},
      {"\xc3\xa9t\xc3\xa9", 20, {}, {36, 24}},  // three code points
      {"long text", 10, {100, 0}, {100, 12}},
      {"x", 10, {50, 40}, {50, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextDefinition d;
    d.text = c.text;
    d.font_size = c.size;
    d.dimensions = c.dimensions;
    Size s = NullRenderer::TextSize(d);
    EXPECT_NEAR(s.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(s.height, c.expected.height, 1e-3f);
  }
}

// Triangles continue the run of the draws before them when texture and blend agree, as the
// window's renderer sends them; a clip still ends the run.
TEST(NullRendererTest, TrianglesJoinTheRunOfTheirTextureAndBlend) {
  HeadlessHarness harness;
  Texture* atlas = Texture::CreateEmpty(8, 8);
  Texture* other = Texture::CreateEmpty(8, 8);
  const Vertex triangle[3]{};
  NullRenderer renderer;
  renderer.BeginFrame(Size(100, 100));
  renderer.DrawQuad(atlas, Quad(), BlendFunc());
  renderer.DrawTriangles(atlas, triangle, 3, BlendFunc());  // same run
  renderer.DrawQuad(atlas, Quad(), BlendFunc());            // same run
  renderer.DrawTriangles(atlas, triangle, 3, kBlendAdditive);
  renderer.DrawTriangles(nullptr, triangle, 3, kBlendAdditive);
  renderer.DrawTriangles(nullptr, triangle, 3, kBlendAdditive);  // same run
  renderer.PushClip(Rect(0, 0, 10, 10));
  renderer.DrawTriangles(nullptr, triangle, 3, kBlendAdditive);
  renderer.PopClip();
  renderer.DrawQuad(other, Quad(), BlendFunc());
  renderer.EndFrame();
  // The five runs are atlas with the default blend, atlas additive, no texture additive, the same
  // again inside the clip, and the other texture. Three vertices count as one triangle.
  EXPECT_EQ(renderer.frame_batches(), 5);
  EXPECT_EQ(renderer.frame_quads(), 3);
  EXPECT_EQ(renderer.frame_triangles(), 5);
}

}  // namespace
}  // namespace engine
