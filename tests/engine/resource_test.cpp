/*
 * Checks how asset files become textures, sprite frames, particle settings and strings, and what
 * callers get when a file is absent or malformed. The fixture tests write small files into a
 * folder of their own process, make it the asset root, and load them by relative name through the
 * shared caches. Those caches are reached through static calls, so the exact frame counts rely on
 * the frame cache being empty when a test starts. The clock test needs no files; it fixes the
 * process-wide time, moves it forward and gives the system time back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// The first bytes of a PNG: signature and IHDR with the size; nothing here decodes further.
std::string PngHeader(uint32_t w, uint32_t h) {
  // The length is passed because the literal holds zero bytes: 8 of signature, 4 of chunk length
  // and 4 of "IHDR" make 16. Without it the string would end after the signature.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h}) {
    // PNG numbers are big-endian, so the highest byte goes first: 1024 is written as 00 00 04 00.
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  }
  // These five bytes complete the 13-byte chunk body (4 + 4 + 5) announced by the \x0d above. The
  // length is again explicit because three of them are zero.
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

// Gives each test a running headless engine and a writable folder that serves as the asset root.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps tests that run as parallel processes from overwriting each other's
    // files.
    root_ = std::string(COVEN_TEST_OUTPUT_DIR) + "/resource_test_" + std::to_string(getpid());
    // mkdir makes one level at a time, so the parents come first. The results are not checked,
    // which lets a folder left by an earlier test be used again.
    mkdir(COVEN_TEST_OUTPUT_DIR, 0755);
    mkdir(root_.c_str(), 0755);
    mkdir((root_ + "/prop").c_str(), 0755);
    FileUtils::SharedInstance()->set_asset_root(root_);
  }
  // Binary mode and the string's own size keep the zero bytes of a PNG header intact. The ASSERT
  // leaves only this helper: the calling test is marked failed but runs on.
  void Write(const std::string& name, const std::string& content) {
    FILE* f = std::fopen((root_ + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  HeadlessHarness harness_;
  std::string root_;
};

TEST_F(ResourceTest, TextureSizeComesFromThePngHeader) {
  Write("prop.png", PngHeader(1024, 512));
  Write("bad.png", "not a picture at all, just text");
  Texture* t = TextureCache::SharedInstance()->AddImage("prop.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixels_wide(), 1024);
  EXPECT_EQ(t->pixels_high(), 512);
  // Asking again for the same name must give the same pointer, which shows that the texture comes
  // from the cache.
  EXPECT_EQ(TextureCache::SharedInstance()->AddImage("prop.png"), t);
  EXPECT_EQ(TextureCache::SharedInstance()->AddImage("bad.png"), nullptr);
  EXPECT_EQ(TextureCache::SharedInstance()->AddImage("absent.png"), nullptr);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "absent.png"));
  int w = 0, h = 0;
  // The first 20 of the 29 bytes hold everything up to the width, so the height is cut off and no
  // size can be read.
  std::string truncated = PngHeader(5, 5).substr(0, 20);
  EXPECT_FALSE(Texture::ReadPngSize(reinterpret_cast<const uint8_t*>(truncated.data()),
                                    truncated.size(), &w, &h));
  // At four bytes a pixel, 2 x 2 pixels need 16 bytes; 15 is one short.
  EXPECT_EQ(Texture::CreateWithPixels(2, 2, std::vector<uint8_t>(15)), nullptr);
}

// Of the five frames two are kept. "outside" ends at 200 + 78 = 278, beyond the 256 wide texture,
// "nosize" has no width or height, and "nan" has no usable x. A bad frame is skipped without
// failing the file, and the unknown "note" attribute does no harm.
TEST_F(ResourceTest, FrameListAddsEveryGoodFrame) {
  Write("prop.png", PngHeader(256, 128));
  Write("prop.plist",
        "<framelist texture=\"prop.png\" width=\"256\" height=\"128\">\n"
        "  <frame name=\"prop/0.png\" x=\"0\" y=\"0\" w=\"78\" h=\"68\"/>\n"
        "  <frame name=\"prop/strong-0.png\" x=\"80\" y=\"10\" w=\"78\" h=\"68\" note=\"extra\"/>\n"
        "  <frame name=\"prop/outside.png\" x=\"200\" y=\"0\" w=\"78\" h=\"68\"/>\n"
        "  <frame name=\"prop/nosize.png\" x=\"0\" y=\"0\"/>\n"
        "  <frame name=\"prop/nan.png\" x=\"nan\" y=\"0\" w=\"4\" h=\"4\"/>\n"
        "</framelist>\n");
  SpriteFrameCache* cache = SpriteFrameCache::SharedInstance();
  ASSERT_TRUE(cache->AddSpriteFramesWithFile("prop.plist"));
  EXPECT_EQ(cache->size(), 2u);
  SpriteFrame* strong = cache->SpriteFrameByName("prop/strong-0.png");
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(strong->rect(), Rect(80, 10, 78, 68));
  EXPECT_EQ(strong->texture(), TextureCache::SharedInstance()->TextureForKey("prop.png"));
  Sprite* sprite = Sprite::CreateWithSpriteFrameName("prop/0.png");
  EXPECT_EQ(sprite->content_size(), Size(78, 68));
  EXPECT_EQ(cache->SpriteFrameByName("prop/outside.png"), nullptr);
  cache->RemoveSpriteFramesFromFile("prop.plist");
  EXPECT_EQ(cache->size(), 0u);
  EXPECT_EQ(sprite->display_frame()->rect(), Rect(0, 0, 78, 68));  // the sprite keeps its frame
}

// Each case rewrites the same file and must leave the cache empty, so a list that fails part of
// the way adds no frames. The "missing texture" text is well formed and fails only because its
// picture cannot be loaded.
TEST_F(ResourceTest, BrokenFrameListsFailWithoutCrashing) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"garbage", "<<<<&&&"},
      {"truncated", "<framelist texture=\"prop.png\"><frame name=\"a\" x=\"0"},
      {"wrong root", "<particles/>"},
      {"missing texture",
       "<framelist texture=\"gone.png\"><frame name=\"a\" x=\"0\" y=\"0\" w=\"1\" "
       "h=\"1\"/></framelist>"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("broken.plist", c.text);
    EXPECT_FALSE(SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("broken.plist"));
    EXPECT_EQ(SpriteFrameCache::SharedInstance()->size(), 0u);
  }
  EXPECT_FALSE(SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("nothing.plist"));
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "nothing.plist"));
}

TEST_F(ResourceTest, ParticleFileDefaultsAndValues) {
  Write("explosion.plist",
        "<particles texture=\"particles/spark.png\" maxParticles=\"120\" duration=\"0.6\" "
        "gravityY=\"-200\" startColor=\"1,0.8,0.3,1\" endColor=\"1,0.2\" additive=\"true\"/>");
  ParticleConfig c;
  ASSERT_TRUE(ParticleConfig::ReadFromFile("explosion.plist", &c));
  EXPECT_EQ(c.texture, "particles/spark.png");
  EXPECT_EQ(c.max_particles, 120);
  EXPECT_FLOAT_EQ(c.duration, 0.6f);
  EXPECT_FLOAT_EQ(c.gravity_y, -200);
  EXPECT_EQ(c.start_color, Color4F(1, 0.8f, 0.3f, 1));
  EXPECT_EQ(c.end_color, Color4F(1, 0.2f, 1, 1));  // components not given stay opaque white
  EXPECT_TRUE(c.additive);
  EXPECT_EQ(c.speed, 0);
  ParticleConfig defaults;
  ASSERT_TRUE(ParticleConfig::ReadFromString("<particles/>", &defaults));
  EXPECT_EQ(defaults.max_particles, 100);
  EXPECT_FALSE(defaults.additive);
  EXPECT_FALSE(ParticleConfig::ReadFromString("<particles", &defaults));
  ParticleConfig wild;
  // Out-of-range numbers must not reach the particle system: 3e30 is limited to 100000, an
  // infinite speed falls back to 0, and the colour with a nan compares equal to a default Color4F.
  ASSERT_TRUE(ParticleConfig::ReadFromString(
      "<particles maxParticles=\"3e30\" speed=\"inf\" startColor=\"nan,0\"/>", &wild));
  EXPECT_EQ(wild.max_particles, 100000);
  EXPECT_EQ(wild.speed, 0);
  EXPECT_EQ(wild.start_color, Color4F());
}

TEST_F(ResourceTest, FilePathsAndData) {
  Write("a.txt", "hello");
  FileUtils* files = FileUtils::SharedInstance();
  EXPECT_EQ(files->FullPathForFilename("a.txt"), root_ + "/a.txt");
  // A name that is not found comes back unchanged, without the root in front.
  EXPECT_EQ(files->FullPathForFilename("b.txt"), "b.txt");
  EXPECT_TRUE(files->IsFileExist("a.txt"));
  EXPECT_FALSE(files->IsFileExist("prop"));  // a directory is no file
  EXPECT_EQ(files->GetStringFromFile("a.txt"), "hello");
  EXPECT_EQ(files->GetStringFromFile("b.txt"), "");
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "b.txt"));
  files->set_writable_path(root_);
  EXPECT_EQ(files->writable_path(), root_ + "/");
}

TEST(ClockTest, FixedTimeAndLocalDate) {
  // The expected dates are in UTC, so the zone is fixed first; tzset makes the C library take up
  // the changed variable.
  setenv("TZ", "UTC", 1);
  tzset();
  Clock::SetFixedTime(1767225600.5);  // 2026-01-01 00:00:00.5 UTC, a Thursday
  EXPECT_EQ(Clock::NowMilliseconds(), 1767225600500);
  Clock::Date d = Clock::LocalDate();
  EXPECT_EQ(d.year, 2026);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.weekday, 4);
  // 31 days carry the date over the whole of January, and 3661 s is 1 h 1 min 1 s, so the clock
  // lands on 1 February, 01:01:01.5.
  Clock::Advance(86400 * 31 + 3661);
  d = Clock::LocalDate();
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.hour, 1);
  EXPECT_EQ(d.minute, 1);
  // The fixed time belongs to the whole process, so it has to be given back before other tests
  // read the clock.
  Clock::UseSystemTime();
  EXPECT_FALSE(Clock::is_fixed());
  EXPECT_GT(Clock::NowSeconds(), 1.7e9);
}

}  // namespace
}  // namespace engine
