/*
 * Draws LabelAtlas labels through a recording renderer and reads from the quads which cell of the
 * character map each character took. The textures are made in memory and put into the shared
 * caches under the names the labels ask for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/headless/harness.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/scene.h"
#include "recordingrenderer.h"

namespace engine {
namespace {

class LabelAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Twelve 10 x 20 cells in a row, "0" to "9", ":" and ";".
    TextureCache::SharedInstance()->AddTexture(
        "digits.png", Texture::CreateWithPixels(120, 20, std::vector<uint8_t>(120 * 20 * 4, 255)));
    harness_.set_renderer(&renderer_);
  }
  // renderer_ is declared after harness_ and so destroyed before it; the harness has to let go of
  // it first.
  void TearDown() override { harness_.set_renderer(nullptr); }

  // The left texture coordinate of every drawn cell.
  std::vector<float> DrawnCells(LabelAtlas* label) {
    Scene* scene = Scene::create();
    scene->AddChild(label);
    harness_.RunScene(scene);
    // The quads exist only once a frame has been drawn.
    harness_.Step();
    std::vector<float> lefts;
    for (const Quad& quad : renderer_.quads) lefts.push_back(quad.bottom_left.tex_coord.x);
    return lefts;
  }

  HeadlessHarness harness_;
  RecordingRenderer renderer_;
};

TEST_F(LabelAtlasTest, CellsFollowTheCharacterCodesFromTheFirstCharacter) {
  LabelAtlas* label = LabelAtlas::create(":30", "digits.png", 10, 20, '0');
  EXPECT_EQ(label->content_size(), Size(30, 20));
  EXPECT_EQ(label->anchor_point(), Point(0, 0));
  const std::vector<float> lefts = DrawnCells(label);
  ASSERT_EQ(lefts.size(), 3u);
  // ":" comes ten codes after "0", so its cell starts at 10 x 10 = 100 of the 120 pixels.
  EXPECT_FLOAT_EQ(lefts[0], 100.0f / 120);
  EXPECT_FLOAT_EQ(lefts[1], 30.0f / 120);
  EXPECT_FLOAT_EQ(lefts[2], 0);

  label->set_string("9;A/");  // "A" and "/" lie outside the map: their cells stay empty
  // Empty cells still take up room: four characters of 10 make 40, though only two glyphs are
  // drawn.
  EXPECT_EQ(label->content_size(), Size(40, 20));
  EXPECT_EQ(label->glyph_count(), 2);
}

TEST_F(LabelAtlasTest, CharacterMapMayBeAFrame) {
  Texture* sheet = Texture::CreateWithPixels(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
  SpriteFrameCache::SharedInstance()->AddSpriteFrame(
      SpriteFrame::create(sheet, Rect(80, 40, 120, 20)), "font/packed.png");
  LabelAtlas* label = LabelAtlas::create("1", "font/packed.png", 10, 20, '0');
  const std::vector<float> lefts = DrawnCells(label);
  ASSERT_EQ(lefts.size(), 1u);
  // Cells are counted from the frame's corner, not the sheet's: 80 plus one cell of 10 is 90 of
  // 200.
  EXPECT_FLOAT_EQ(lefts[0], 90.0f / 200);
  EXPECT_FLOAT_EQ(renderer_.quads[0].top_left.tex_coord.y, 40.0f / 100);
}

}  // namespace
}  // namespace engine
