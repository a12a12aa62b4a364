/*
 * Draws textured quads into a surface in memory and checks both which kind of SDL call the batcher
 * chose and the pixels that came out. A quad carries its screen corners, a source rectangle, a
 * blend mode and one colour for each corner. Quads go to DrawQuad, then Flush ends the batcher's
 * pending work and SDL_RenderFlush ends SDL's, and only after both can pixels be read. The
 * counters add up over draws, so they are reset before each measured pass.
 */
#include "engine/render/sdl/sdlquadbatcher.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Indexed by i with column i % 2 and row i / 2, the layout used by both the drawing and the
// checks. The values are ARGB, all fully opaque.
constexpr Uint32 kQuadrantColors[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};

// A 200x200 software target and a 40x40 texture whose quadrants are red (top-left), green
// (top-right), blue (bottom-left) and yellow (bottom-right), so any wrong turn or mirror shows.
class SdlQuadBatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into target_, which lets Pixel read the result from its
    // memory.
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 4; ++i) {
      SDL_Rect quadrant{(i % 2) * 20, (i / 2) * 20, 20, 20};
      SDL_FillRect(picture, &quadrant, kQuadrantColors[i]);
    }
    texture_ = SDL_CreateTextureFromSurface(renderer_, picture);
    // The texture has its own copy of the pixels, so the surface is no longer needed.
    SDL_FreeSurface(picture);
    batcher_.set_renderer(renderer_);
  }
  // The order matters: a texture belongs to its renderer, and the renderer draws into the surface,
  // so the surface goes last.
  void TearDown() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  // Clears to transparent black, so the alpha found later comes from the quads alone.
  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    batcher_.ResetStats();
  }
  // The pitch is the length of a row in bytes and is divided by 4 to count in pixels. With 800
  // bytes a row, (30, 30) is element 30 * 200 + 30 = 6030.
  Uint32 Pixel(float x, float y) const {
    int col = static_cast<int>(std::floor(x));
    int row = static_cast<int>(std::floor(y));
    return static_cast<const Uint32*>(target_->pixels)[row * target_->pitch / 4 + col];
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SdlQuadBatcher batcher_;
};

// Plain scaling needs only a copy, a turn or mirror needs the extended copy, and skew cannot be
// drawn by either and needs geometry. The batcher sees just four corners, so it has to work out
// the transform from them. The pixel check then shows that the cheaper call gives the right
// picture.
TEST_F(SdlQuadBatcherTest, EachTransformUsesTheCheapestExactCall) {
  enum Call { kCopy, kCopyEx, kGeometry };
  struct Case {
    float degrees, scale_x, scale_y, skew;
    Call call;
  };
  const Case cases[] = {
      {0, 1, 1, 0, kCopy},        {0, 2, 0.5f, 0, kCopy},      {0, -1, 1, 0, kCopyEx},
      {0, 1, -1, 0, kCopyEx},     {0, -1, -1, 0, kCopyEx},     {30, 1, 1, 0, kCopyEx},
      {90, 1, 1, 0, kCopyEx},     {-45, 1.5f, 1, 0, kCopyEx},  {200, -1, 1, 0, kCopyEx},
      {0, 1, 1, 0.4f, kGeometry}, {30, 1, 2, 0.3f, kGeometry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " deg, scale " << c.scale_x << "x" << c.scale_y
                                    << ", skew " << c.skew);
    const float a = c.degrees * 3.14159265f / 180.0f;
    // Texture pixel (u, v) -> screen: centred on (100, 100), scaled, skewed, then turned.
    auto map = [&](float u, float v) {
      // At scale 2 x 0.5 without a turn, pixel (0, 0) becomes (-40, -10) from the centre, so (60,
      // 90) on the screen. As y points down, a positive angle turns clockwise.
      float x = (u - 20) * c.scale_x + (v - 20) * c.skew;
      float y = (v - 20) * c.scale_y;
      return SDL_FPoint{100 + std::cos(a) * x - std::sin(a) * y,
                        100 + std::sin(a) * x + std::cos(a) * y};
    };
    SdlQuad quad;
    quad.texture = texture_;
    quad.source = SDL_Rect{0, 0, 40, 40};
    quad.texture_width = quad.texture_height = 40;
    // The corners go round the picture: top-left, top-right, bottom-right, bottom-left.
    quad.corners[0] = map(0, 0);
    quad.corners[1] = map(40, 0);
    quad.corners[2] = map(40, 40);
    quad.corners[3] = map(0, 40);
    for (SDL_Color& color : quad.colors) color = SDL_Color{255, 255, 255, 255};
    Clear();
    batcher_.DrawQuad(quad);
    batcher_.Flush();
    SDL_RenderFlush(renderer_);
    EXPECT_EQ(batcher_.stats().copies, c.call == kCopy ? 1 : 0);
    EXPECT_EQ(batcher_.stats().copies_ex, c.call == kCopyEx ? 1 : 0);
    EXPECT_EQ(batcher_.stats().geometry_calls, c.call == kGeometry ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
      // Looks at the middle of each quadrant, away from the edges, where rounding could pick a
      // neighbouring colour.
      SDL_FPoint centre = map((i % 2) * 20 + 10.0f, (i / 2) * 20 + 10.0f);
      EXPECT_EQ(Pixel(centre.x, centre.y), kQuadrantColors[i]) << "quadrant " << i;
    }
  }
}

TEST_F(SdlQuadBatcherTest, ColourModulationAndVertexColours) {
  SdlQuad quad;
  quad.texture = texture_;
  quad.source = SDL_Rect{0, 0, 20, 20};  // the red quadrant
  quad.texture_width = quad.texture_height = 40;
  quad.corners[0] = SDL_FPoint{10, 10};
  quad.corners[1] = SDL_FPoint{50, 10};
  quad.corners[2] = SDL_FPoint{50, 50};
  quad.corners[3] = SDL_FPoint{10, 50};
  // One colour for all corners can be applied to the whole texture, so a plain copy is enough:
  // full red times 128/255 gives 128.
  for (SDL_Color& color : quad.colors) color = SDL_Color{128, 255, 255, 255};
  Clear();
  batcher_.DrawQuad(quad);
  // The same with one corner's colour different: only geometry can draw it.
  for (SDL_FPoint& corner : quad.corners) corner.x += 100;
  // Corner 2 is the bottom-right one, now at (150, 50), and it fades to nothing.
  quad.colors[2] = SDL_Color{255, 255, 255, 0};
  batcher_.DrawQuad(quad);
  batcher_.Flush();
  SDL_RenderFlush(renderer_);
  EXPECT_EQ(batcher_.stats().copies, 1);
  EXPECT_EQ(batcher_.stats().geometry_calls, 1);
  const Uint32 half_red = Pixel(30, 30);
  EXPECT_NEAR(static_cast<int>((half_red >> 16) & 0xff), 128, 1);
  // Near the opaque corner of the vertex-coloured quad it is red; near the clear corner, fainter.
  const Uint32 near_opaque = Pixel(112, 12);
  EXPECT_NEAR(static_cast<int>((near_opaque >> 16) & 0xff), 128, 4);
  // The source is pure red, so no corner colour can bring in green or blue.
  EXPECT_EQ(near_opaque & 0xffff, 0u);
  EXPECT_GT(near_opaque >> 24, 0xd0u);
  EXPECT_LT(Pixel(148, 48) >> 24, 0x40u);
}

// A picture without an alpha channel at full opacity is copied straight (no blending); with
// an alpha channel, or faded, it blends. The pixels are the same either way.
TEST_F(SdlQuadBatcherTest, APictureWithoutAlphaAtFullOpacityIsCopiedStraight) {
  // A 24-bit format without alpha, which the texture made from it also lacks.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 200, 0));
  SDL_Texture* opaque = SDL_CreateTextureFromSurface(renderer_, rgb);
  SDL_FreeSurface(rgb);
  struct Case {
    SDL_Texture* texture;
    Uint8 alpha;
    SDL_BlendMode used;
  };
  const Case cases[] = {{opaque, 255, SDL_BLENDMODE_NONE},
                        {opaque, 128, SDL_BLENDMODE_BLEND},
                        {texture_, 255, SDL_BLENDMODE_BLEND}};
  for (const Case& c : cases) {
    SdlQuad quad;
    quad.texture = c.texture;
    quad.source = SDL_Rect{0, 0, 8, 8};
    quad.texture_width = quad.texture_height = 8;
    quad.corners[0] = SDL_FPoint{10, 10};
    quad.corners[1] = SDL_FPoint{18, 10};
    quad.corners[2] = SDL_FPoint{18, 18};
    quad.corners[3] = SDL_FPoint{10, 18};
    for (SDL_Color& color : quad.colors) color = SDL_Color{255, 255, 255, c.alpha};
    Clear();
    batcher_.DrawQuad(quad);
    batcher_.Flush();
    SDL_RenderFlush(renderer_);
    // Starts from a value that no case expects, so a failed query cannot pass as a match. The mode
    // left on the texture shows how it was last drawn.
    SDL_BlendMode used = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(c.texture, &used);
    EXPECT_EQ(used, c.used) << static_cast<int>(c.alpha);
    // 200 is 0xc8, so the green arrives unchanged and fully opaque.
    if (c.texture == opaque && c.alpha == 255) EXPECT_EQ(Pixel(12, 12), 0xff00c800u);
  }
  SDL_DestroyTexture(opaque);
}

TEST_F(SdlQuadBatcherTest, CountsRunsOfOneTextureAndMergesTheirGeometry) {
  // Its pixels are never filled in, because this test looks only at the counters.
  SDL_Texture* other =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  SdlQuad quad;
  quad.source = SDL_Rect{0, 0, 40, 40};
  quad.texture_width = quad.texture_height = 40;
  for (SDL_Color& color : quad.colors) color = SDL_Color{255, 255, 255, 255};
  auto draw_skewed = [&](SDL_Texture* texture, SDL_BlendMode blend, float x) {
    quad.texture = texture;
    quad.blend = blend;
    // The bottom edge is shifted 5 to the right, which makes a slanted shape that only geometry
    // can draw.
    quad.corners[0] = SDL_FPoint{x, 0};
    quad.corners[1] = SDL_FPoint{x + 10, 0};
    quad.corners[2] = SDL_FPoint{x + 15, 10};
    quad.corners[3] = SDL_FPoint{x + 5, 10};
    batcher_.DrawQuad(quad);
  };
  Clear();
  draw_skewed(texture_, SDL_BLENDMODE_BLEND, 0);
  draw_skewed(texture_, SDL_BLENDMODE_BLEND, 20);
  draw_skewed(texture_, SDL_BLENDMODE_BLEND, 40);  // one run, one geometry call
  draw_skewed(texture_, SDL_BLENDMODE_ADD, 60);    // a new run: the blend changed
  draw_skewed(other, SDL_BLENDMODE_ADD, 80);       // and the texture
  draw_skewed(other, SDL_BLENDMODE_ADD, 100);
  // Ends the last run, which no later change of texture or blend would close. The six quads form
  // runs of 3, 1 and 2.
  batcher_.Flush();
  EXPECT_EQ(batcher_.stats().quads, 6);
  EXPECT_EQ(batcher_.stats().batches, 3);
  EXPECT_EQ(batcher_.stats().geometry_calls, 3);
  // Comes after the flush, since waiting quads still refer to this texture.
  SDL_DestroyTexture(other);
}

}  // namespace
}  // namespace engine
