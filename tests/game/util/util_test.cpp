/*
 * Checks the small helpers for window scales, animations, sprites, text markers, parameter lists
 * and character sets. Tests that touch engine objects build their own headless harness first and
 * fill the sprite frame cache by hand, while the text tests run without one and watch the log
 * through LogCapture where an error line matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/animate.h"
#include "engine/base/log.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/animation.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "util/animateutil.h"
#include "util/encodeutil.h"
#include "util/paramvaluelist.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  // The sink captures this, so the object must stay where it is while installed. The destructor
  // clears the sink without restoring an earlier one, so captures can't be nested.
  LogCapture() {
    engine::SetLogSink(
        [this](engine::LogPriority, const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { engine::SetLogSink(nullptr); }
  std::vector<std::string> lines;
};

TEST(WindowUtilTest, ScalesFollowTheWindow) {
  struct Case {
    float width, height, scale_x, scale_y, button_scale;
  };
  // The scales are measured against 800 x 480: 1280 / 800 = 1.6 and 720 / 480 = 1.5. The button
  // scale is the smaller of the two, which the narrow 400 x 480 window shows from the other side.
  for (const Case& c : {Case{1280, 720, 1.6f, 1.5f, 1.5f}, Case{800, 480, 1, 1, 1},
                        Case{400, 480, 0.5f, 1, 0.5f}}) {
    engine::HeadlessHarness::Options options;
    options.frame_size = engine::Size(c.width, c.height);
    engine::HeadlessHarness harness(options);
    // Has to follow the harness, which sets the frame size that the scales come from.
    WindowUtil::DoInit();
    EXPECT_FLOAT_EQ(WindowUtil::width, c.width);
    EXPECT_FLOAT_EQ(WindowUtil::height, c.height);
    EXPECT_FLOAT_EQ(WindowUtil::scale_x, c.scale_x);
    EXPECT_FLOAT_EQ(WindowUtil::scale_y, c.scale_y);
    EXPECT_FLOAT_EQ(WindowUtil::button_scale, c.button_scale);
  }
}

TEST(AnimateUtilTest, StartRotatesTheFramesAndTheOldFrameComesBack) {
  engine::HeadlessHarness harness;
  // 40 x 8 pixels at 4 bytes each make 1280 bytes, room for five frames of 8 x 8 side by side.
  engine::Texture* texture = engine::Texture::CreateWithPixels(40, 8, std::vector<uint8_t>(1280));
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::SharedInstance();
  for (int i = 0; i < 5; ++i) {
    const std::string name = i < 4 ? "anim/ring/lg" + std::to_string(i) + ".png" : "still.png";
    cache->AddSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(8.0f * i, 0, 8, 8)),
                          name);
  }
  // Four frames starting at index 1: the sequence runs to 3 and then wraps to 0.
  engine::Animation* animation = AnimateUtil::GetAnimation("anim/ring/lg", 4, 0.1f, 1);
  std::vector<engine::SpriteFrame*> expected;
  for (int i : {1, 2, 3, 0})
    expected.push_back(cache->FindSpriteFrame("anim/ring/lg" + std::to_string(i) + ".png"));
  EXPECT_EQ(animation->frames(), expected);
  EXPECT_FLOAT_EQ(animation->delay_per_unit(), 0.1f);

  engine::Scene* scene = engine::Scene::create();
  harness.RunScene(scene);
  engine::Sprite* sprite = SpriteUtil::GetSprite("still.png");
  scene->AddChild(sprite);
  sprite->RunAction(engine::Animate::create(animation));
  harness.Step(3);
  EXPECT_EQ(sprite->display_frame(), expected[0]);
  // Four frames of 0.1 s last 0.4 s, so the animation has ended by now and the sprite is back on
  // the frame it had before.
  harness.StepSeconds(0.5);
  EXPECT_EQ(sprite->display_frame(), cache->FindSpriteFrame("still.png"));
}

// The frames of a sequence are remembered between calls; they must follow the frame cache when
// a name gets a new frame, and a sequence with a missing frame must record the miss each time.
TEST(AnimateUtilTest, ARememberedSequenceFollowsReplacedFramesAndMissesStayRecorded) {
  engine::HeadlessHarness harness;
  engine::Texture* texture = engine::Texture::CreateWithPixels(16, 8, std::vector<uint8_t>(512));
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::SharedInstance();
  // Each call creates new SpriteFrame objects under the same names, so the second call replaces
  // what the cache holds.
  auto add_frames = [&] {
    for (int i = 0; i < 2; ++i) {
      cache->AddSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(8.0f * i, 0, 8, 8)),
                            "anim/kept/k" + std::to_string(i) + ".png");
    }
  };
  add_frames();
  const std::vector<engine::SpriteFrame*> first =
      AnimateUtil::GetAnimation("anim/kept/k", 2, 0.1f, 0)->frames();
  EXPECT_EQ(AnimateUtil::GetAnimation("anim/kept/k", 2, 0.1f, 0)->frames(), first);
  add_frames();
  const std::vector<engine::SpriteFrame*> replaced = {cache->FindSpriteFrame("anim/kept/k0.png"),
                                                      cache->FindSpriteFrame("anim/kept/k1.png")};
  // Without this difference the next check would pass even for a stale sequence.
  ASSERT_NE(replaced, first);
  EXPECT_EQ(AnimateUtil::GetAnimation("anim/kept/k", 2, 0.1f, 0)->frames(), replaced);

  cache->RemoveSpriteFrameByName("anim/kept/k1.png");
  // The list of misses is cleared before each call, so the second round fails if a remembered
  // sequence skips the recording.
  for (int call = 0; call < 2; ++call) {
    engine::MissingAssets::Clear();
    EXPECT_EQ(AnimateUtil::GetAnimation("anim/kept/k", 2, 0.1f, 0)->frames().size(), 1u);
    EXPECT_FALSE(harness.missing_assets().empty()) << call;
  }
}

TEST(SpriteUtilTest, AMissingFrameGivesAnEmptySpriteAndIsRecorded) {
  engine::HeadlessHarness harness;
  EXPECT_EQ(SpriteUtil::GetFrame("prop/none.png"), nullptr);
  engine::Sprite* sprite = SpriteUtil::GetSprite("prop/none.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->display_frame(), nullptr);
  EXPECT_FALSE(harness.missing_assets().empty());
}

// Each value replaces the leftmost marker still there. A value with no marker left, such as the 30
// in the second case, is dropped and logs one line quoting the text so far; a marker with no
// value, as in "1 of X", stays without a log line.
TEST(EncodeUtilTest, ConvertInfoStrFillsMarkersFromTheLeft) {
  const std::string text = "X Diamonds gained to\n\nupgrade your character.";
  struct Case {
    std::string text;
    std::vector<int> values;
    std::string marker;
    std::string result;
    bool logs;
  };
  const Case cases[] = {
      {text, {20}, "X", "20 Diamonds gained to\n\nupgrade your character.", false},
      {text, {20, 30}, "X", "20 Diamonds gained to\n\nupgrade your character.", true},
      {"X of X", {1}, "X", "1 of X", false},
      {"# and #", {4, 5}, "#", "4 and 5", false},
      {"none", {}, "X", "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    EXPECT_EQ(EncodeUtil::ConvertInfoStr(c.text, c.values, c.marker), c.result);
    ASSERT_EQ(log.lines.size(), c.logs ? 1u : 0u);
    if (c.logs) {
      EXPECT_EQ(log.lines[0], "___In EncodeUtil::ConvertInfoStr replace " + c.result + " error");
    }
  }
}

// Numbers and strings mix in one list, and the marker defaults to X here. The "%d" inside the last
// element must come out as it went in, not be read as a format.
TEST(EncodeUtilTest, ConvertInfoStrInsertsListElementsUnchanged) {
  util::ParamValueList values;
  values.Append(3).Append("Leona").Append(std::string("a%db"));
  EXPECT_EQ(EncodeUtil::ConvertInfoStr("X: X says X", values), "3: Leona says a%db");

  LogCapture log;
  util::ParamValueList two;
  two.Append(1).Append(2);
  EXPECT_EQ(EncodeUtil::ConvertInfoStr("only X", two), "only 1");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("function:ConvertInfoStr line:97"), std::string::npos);
}

// The separator goes between elements, so one element has none, while an empty string still counts
// as an element and leaves the text ending in a separator.
TEST(ParamValueListTest, JoinsWithTheSeparator) {
  util::ParamValueList values;
  EXPECT_EQ(values.ToString(), "");
  values.Append(-5);
  EXPECT_EQ(values.ToString(), "-5");
  values.Append("x").Append(std::string());
  EXPECT_EQ(values.ToString(), "-5[[[[]]]]x[[[[]]]]");
}

// Each of the two characters takes three bytes in UTF-8 and two in GB, while the ASCII tail keeps
// its bytes: 9 bytes become 7 and turn back into the same 9.
TEST(EncodeUtilTest, CharacterSetsConvertBothWays) {
  const std::string utf8 = "\xe4\xb8\xad\xe6\x96\x87 ok";  // two Chinese characters
  const std::string gb = EncodeUtil::UTF8ToGB(utf8);
  EXPECT_EQ(gb, "\xd6\xd0\xce\xc4 ok");
  EXPECT_EQ(EncodeUtil::GBToUTF8(gb), utf8);
  EXPECT_EQ(EncodeUtil::UTF8ToGB(""), "");
  EXPECT_EQ(EncodeUtil::GBToUTF8(""), "");
  // Neither byte can occur in UTF-8; the failed conversion yields an empty string.
  EXPECT_EQ(EncodeUtil::UTF8ToGB("\xff\xfe"), "");
}

}  // namespace
