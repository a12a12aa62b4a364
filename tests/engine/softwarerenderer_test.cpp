/*
 * Draws quads and text into off-screen surfaces and reads pixels back to check clipping, scaling,
 * PNG export, text layout and the lifetime of textures. A drawing test calls BeginFrame, then
 * draws under a stack of clips, then EndFrame, and looks at pixels after that. World points have y
 * up while the surface counts rows from the top, so the fixture's At() turns world row 0 into
 * surface row 99; the scaling test uses its own surface and gives surface rows directly. The
 * record of missing assets and the autorelease pool are shared by the whole process, so the
 * fixture empties them around its tests.
 */
#include "engine/render/software/softwarerenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/autoreleasepool.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/texture.h"

namespace engine {
namespace {

// An absolute system path: the text tests need this font installed on the machine, and the family
// test copies it into an asset folder.
constexpr char kFont[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

// A quad of a whole texture (or a solid quad) over a world rectangle, one colour.
Quad MakeQuad(float x, float y, float w, float h, const Color4B& color) {
  // Texture v runs downwards while world y runs upwards, so the bottom corners take v = 1 and the
  // top corners v = 0. With these swapped, images would come out upside down.
  Quad quad;
  quad.bottom_left = Vertex{Point(x, y), color, Point(0, 1)};
  quad.bottom_right = Vertex{Point(x + w, y), color, Point(1, 1)};
  quad.top_left = Vertex{Point(x, y + h), color, Point(0, 0)};
  quad.top_right = Vertex{Point(x + w, y + h), color, Point(1, 0)};
  return quad;
}

class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = SoftwareRenderer::Create(100, 100);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use renderer_
    // without checking it.
    ASSERT_NE(renderer_, nullptr);
    MissingAssets::Clear();
  }
  void TearDown() override {
    // The renderer goes before the pool is drained, so autoreleased objects still waiting there
    // are let go after it.
    renderer_.reset();
    AutoreleasePool::SharedInstance()->Drain();
    MissingAssets::Clear();
  }
  // Pixel at a world point (y up).
  Color4B At(int x, int y) const { return renderer_->PixelAt(x, 99 - y); }

  std::unique_ptr<SoftwareRenderer> renderer_;
};

// The point (15, 15) carries most of the proof: it lies in the outer window 10..60 and under both
// quads. It would turn red if the inner clip replaced nothing, and green if a zero-sized clip were
// taken to mean "no clip".
TEST_F(SoftwareRendererTest, NestedClipsIntersectAndAnEmptyClipDrawsNothing) {
  const Color4B red(255, 0, 0, 255);
  renderer_->BeginFrame(Size(100, 100));
  renderer_->PushClip(Rect(10, 10, 50, 50));
  renderer_->PushClip(Rect(40, 40, 50, 50));  // leaves 40..60 on both axes
  renderer_->DrawQuad(nullptr, MakeQuad(0, 0, 100, 100, red), kBlendNormal);
  renderer_->PopClip();
  renderer_->PushClip(Rect(0, 0, 0, 0));
  renderer_->DrawQuad(nullptr, MakeQuad(0, 0, 20, 20, Color4B(0, 255, 0, 255)), kBlendNormal);
  renderer_->PopClip();
  // Takes off the outer window, the last clip on the stack. The quad at 90..100 lies wholly
  // outside that window, so it can show only when clipping is off again.
  renderer_->PopClip();
  renderer_->DrawQuad(nullptr, MakeQuad(90, 90, 10, 10, red), kBlendNormal);  // clip gone
  renderer_->EndFrame();
  struct Probe {
    int x, y;
    bool red;
  };
  const Probe probes[] = {{50, 50, true},  {41, 41, true},  {59, 59, true}, {38, 50, false},
                          {50, 62, false}, {15, 15, false}, {5, 5, false},  {95, 95, true}};
  for (const Probe& p : probes) {
    EXPECT_EQ(At(p.x, p.y), p.red ? red : Color4B(0, 0, 0, 0)) << p.x << "," << p.y;
  }
}

TEST(SoftwareRendererScalingTest, AFrameOfAnotherShapeIsScaledAndLetterboxed) {
  // The same SDL logical size a resized window uses: a 100x100 frame on a 300x150 surface is
  // drawn 150x150 in the middle, with empty bars left and right.
  std::unique_ptr<SoftwareRenderer> renderer = SoftwareRenderer::Create(300, 150);
  // The scale is the smaller of 300/100 and 150/100, so 1.5; the bars are (300 - 150) / 2 = 75
  // wide and the frame fills columns 75 to 224. The probes at x = 70 and 230 therefore fall in the
  // bars, those at 80 and 219 in the frame.
  ASSERT_NE(renderer, nullptr);
  const Color4B red(255, 0, 0, 255);
  renderer->BeginFrame(Size(100, 100));
  renderer->DrawQuad(nullptr, MakeQuad(0, 0, 100, 100, red), kBlendNormal);
  // Fifty world units become 75 pixels, so blue covers columns 75 to 149 and, counted from the
  // top, rows 75 to 149. Reading it at row 140 also shows that y was flipped.
  renderer->DrawQuad(nullptr, MakeQuad(0, 0, 50, 50, Color4B(0, 0, 255, 255)), kBlendNormal);
  renderer->EndFrame();
  EXPECT_EQ(renderer->PixelAt(70, 5), Color4B(0, 0, 0, 0));
  EXPECT_EQ(renderer->PixelAt(80, 5), red);
  EXPECT_EQ(renderer->PixelAt(219, 70), red);
  EXPECT_EQ(renderer->PixelAt(80, 140), Color4B(0, 0, 255, 255));  // the frame's lower-left
  EXPECT_EQ(renderer->PixelAt(230, 70), Color4B(0, 0, 0, 0));
}

TEST_F(SoftwareRendererTest, PngKeepsColoursAndTransparency) {
  const std::string dir = std::string(COVEN_TEST_OUTPUT_DIR) + "/render";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/quad.png";
  renderer_->BeginFrame(Size(100, 100));
  // World y 50..100 is the upper half, so this quad fills the top-left quarter of the picture and
  // leaves the rest transparent.
  renderer_->DrawQuad(nullptr, MakeQuad(0, 50, 50, 50, Color4B(10, 200, 30, 255)), kBlendNormal);
  renderer_->EndFrame();
  ASSERT_TRUE(renderer_->SavePng(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // The decoder chooses its own pixel layout; RGBA32 fixes the byte order to R, G, B, A on any
  // machine, which the byte comparisons below rely on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are stepped by pitch and not by width * 4, since a surface may pad its rows. Both points
  // lie on the diagonal, at (10, 10) and (90, 90).
  const Uint8* top_left = static_cast<const Uint8*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
  const Uint8* bottom_right = static_cast<const Uint8*>(rgba->pixels) + 90 * rgba->pitch + 90 * 4;
  EXPECT_EQ(std::vector<int>(top_left, top_left + 4), (std::vector<int>{10, 200, 30, 255}));
  EXPECT_EQ(bottom_right[3], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);

  // The parent folder does not exist, and SavePng must report that through its result.
  EXPECT_FALSE(renderer_->SavePng(dir + "/no/such/folder/quad.png"));
}

TEST_F(SoftwareRendererTest, TextTexturesTakeTheirBoxAndAlignment) {
  TextDefinition text;
  text.font_path = kFont;
  text.font_size = 20;
  text.text = "Hi";
  // No box is set yet, so the texture takes its size from the text itself; only lower bounds are
  // checked, because the exact size depends on the font.
  Texture* loose = renderer_->CreateTextTexture(text);
  ASSERT_NE(loose, nullptr);
  EXPECT_GT(loose->pixels_wide(), 10);
  EXPECT_GT(loose->pixels_high(), 15);

  // In a box, right-aligned: the ink is in the right part, the left part stays clear.
  text.dimensions = Size(100, 40);
  text.alignment = TextAlignment::kRight;
  Texture* boxed = renderer_->CreateTextTexture(text);
  ASSERT_NE(boxed, nullptr);
  // These two are fatal because the loop below indexes a 100x40 image; a smaller texture would be
  // read past its end.
  ASSERT_EQ(boxed->pixels_wide(), 100);
  ASSERT_EQ(boxed->pixels_high(), 40);
  int left_ink = 0;
  int right_ink = 0;
  const std::vector<uint8_t>& pixels = boxed->pixels();
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Four bytes per pixel with alpha last: x = 60, y = 2 gives (200 + 60) * 4 + 3 = 1043.
      // Counting only alpha above 128 leaves out the faint edges of smoothed letters.
      const uint8_t alpha = pixels[(static_cast<size_t>(y) * 100 + static_cast<size_t>(x)) * 4 + 3];
      if (alpha > 128) ++(x < 50 ? left_ink : right_ink);
    }
  }
  EXPECT_EQ(left_ink, 0);
  EXPECT_GT(right_ink, 20);

  // A font that cannot be found gives null and is recorded under the path as asked for. SetUp
  // cleared the record, so the entry comes from this call.
  text.font_path = "font/none.ttf";
  EXPECT_EQ(renderer_->CreateTextTexture(text), nullptr);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "font/none.ttf"));
}

TEST_F(SoftwareRendererTest, AFontFamilyIsTheFileOfThatNameInTheFontFolder) {
  const std::filesystem::path root = std::filesystem::path(COVEN_TEST_OUTPUT_DIR) / "fontroot";
  std::filesystem::create_directories(root / "font");
  // The output folder can survive from an earlier run, and without overwrite_existing the copy
  // would then fail.
  std::filesystem::copy_file(kFont, root / "font" / "Family.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  FileUtils* files = FileUtils::SharedInstance();
  files->set_asset_root(root.string());
  TextDefinition text;
  text.font_size = 20;
  text.text = "Hi";
  text.font_path = "Family";
  EXPECT_NE(renderer_->CreateTextTexture(text), nullptr);
  text.font_path = "Nobody";
  EXPECT_EQ(renderer_->CreateTextTexture(text), nullptr);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "Nobody"));
  // FileUtils is shared, so the asset root must not leak into later tests. The checks above are
  // non-fatal, so this line is reached even when one of them fails.
  files->Reset();
}

TEST_F(SoftwareRendererTest, ATextureOutlivesTheRendererThatDrewIt) {
  std::vector<uint8_t> blue(4 * 4 * 4, 0);
  // Sets bytes 2 and 3 of each pixel, blue and alpha, which makes the texture opaque blue. The
  // white quad below leaves that colour unchanged.
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  Texture* texture = Texture::CreateWithPixels(4, 4, blue);
  // The test's own reference, given back on the last line, keeps the texture alive across both
  // renderers.
  texture->Retain();
  for (int round = 0; round < 2; ++round) {
    // A new renderer each round; the first one's handle is left behind on the texture.
    renderer_ = SoftwareRenderer::Create(100, 100);
    renderer_->BeginFrame(Size(100, 100));
    renderer_->DrawQuad(texture, MakeQuad(0, 0, 100, 100, Color4B(255, 255, 255, 255)),
                        kBlendNormal);
    renderer_->EndFrame();
    EXPECT_EQ(At(50, 50), Color4B(0, 0, 255, 255)) << "round " << round;
  }
  // The order is the point here: the renderer is destroyed first, and the texture must then be
  // released without it.
  renderer_.reset();
  texture->Release();
}

}  // namespace
}  // namespace engine
