#include "showcase/showcaselayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/headless/harness.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Color4B kClear(0, 0, 0, 0);
constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
constexpr Color4B kYellow(255, 255, 0, 255);
constexpr Color4B kMagenta(230, 0, 230, 255);
constexpr Color4B kCyan(0, 230, 230, 255);

struct Probe {
  const char* what;
  float x, y;  // design point of the 800x480 screen
  Color4B color;
  int tolerance;
};

// Points whose colour only a correct drawing gives (see the layout in showcaselayer.cpp).
const Probe kProbes[] = {
    {"plain top-left", 44, 426, kRed, 0},
    {"plain top-right", 76, 426, kGreen, 0},
    {"plain bottom-left", 44, 394, kBlue, 0},
    {"plain bottom-right", 76, 394, kYellow, 0},
    {"turned 90 top-left", 134, 426, kBlue, 0},
    {"turned 90 top-right", 166, 426, kRed, 0},
    {"turned 90 bottom-right", 166, 394, kGreen, 0},
    {"mirrored top-left", 224, 426, kGreen, 0},
    {"mirrored bottom-right", 256, 394, kBlue, 0},
    {"stretched top-left", 316, 418, kRed, 0},
    {"stretched bottom-right", 364, 402, kYellow, 0},
    {"stretched beyond its height", 340, 430, kClear, 0},
    // Turned 45 degrees inside a parent scaled 1.5 x 0.75: a flat diamond.
    {"skewed top", 440, 427, kRed, 0},
    {"skewed right", 474, 410, kGreen, 0},
    {"skewed left", 406, 410, kBlue, 0},
    {"skewed bottom", 440, 393, kYellow, 0},
    {"tinted white", 540, 410, Color4B(255, 128, 0, 255), 0},
    {"half-opaque white over blue", 640, 410, Color4B(128, 128, 255, 255), 2},
    {"blue panel", 595, 380, kBlue, 0},
    {"red added onto green", 750, 410, kYellow, 0},
    {"green panel", 712, 380, kGreen, 0},
    {"batch, left frame", 40, 320, Color4B(255, 140, 0, 255), 0},
    {"batch, right frame", 84, 320, Color4B(0, 200, 220, 255), 0},
    {"digit 8, middle bar", 536, 271.5f, Color4B(255, 255, 255, 255), 0},
    {"digit 0, no middle bar", 408, 272, kClear, 0},
    // Radial 75 %, clockwise from twelve: every quarter but the top-left one.
    {"radial top-right", 380, 170, kMagenta, 0},
    {"radial top-left (not reached)", 340, 170, kClear, 0},
    {"radial bottom-left", 340, 130, kMagenta, 0},
    {"radial bottom-right", 380, 130, kMagenta, 0},
    // Bar 50 % from the left.
    {"bar left half", 455, 150, kCyan, 0},
    {"bar right half (not reached)", 505, 150, kClear, 0},
    // The scroll view shows its top block; the content is clipped to the 220x200 window.
    {"scroll view inside", 670, 130, Color4B(180, 40, 160, 255), 0},
    {"scroll content right of the window", 790, 130, kClear, 0},
    {"scroll content below the window", 670, 15, kClear, 0},
    {"nothing at the top left", 100, 470, kClear, 0},
    {"nothing at the top right", 798, 475, kClear, 0},
};

bool Near(const Color4B& a, const Color4B& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(const Color4B& c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

class ShowcaseLayerTest : public ::testing::TestWithParam<Size> {};

TEST_P(ShowcaseLayerTest, ChosenPixelsProveEachWayOfDrawing) {
  const Size frame = GetParam();
  HeadlessHarness::Options options;
  options.frame_size = frame;
  HeadlessHarness harness(options);
  HeadlessCapture capture(&harness);
  ASSERT_TRUE(capture.ok());
  harness.RunScene(ShowcaseLayer::scene());
  harness.Step(2);

  const float sx = frame.width / 800.0f;
  const float sy = frame.height / 480.0f;
  for (const Probe& probe : kProbes) {
    const Color4B got = capture.PixelAtWorld(Point(probe.x * sx, probe.y * sy));
    EXPECT_TRUE(Near(got, probe.color, probe.tolerance))
        << probe.what << " at " << probe.x << "," << probe.y << ": got " << Describe(got)
        << ", want " << Describe(probe.color);
  }
  // The frame as a picture, for a person to look at.
  const std::string dir = std::string(COVEN_TEST_OUTPUT_DIR) + "/showcase";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(capture.SavePng(dir + "/showcase-" + std::to_string(static_cast<int>(frame.width)) +
                              "x" + std::to_string(static_cast<int>(frame.height)) + ".png"));
  EXPECT_TRUE(harness.missing_assets().empty()) << MissingAssets::Describe();
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, ShowcaseLayerTest,
                         ::testing::Values(Size(800, 480), Size(1280, 720)));

TEST(ShowcaseLayerInputTest, MenuToggleButtonAndScrollViewAnswerTouches) {
  HeadlessHarness harness;
  HeadlessCapture capture(&harness);
  harness.RunScene(ShowcaseLayer::scene());
  harness.Step(1);
  auto* layer = static_cast<ShowcaseLayer*>(harness.running_scene()->children()[0]);

  harness.Tap(80, 190);   // the menu's tap item
  harness.Tap(230, 150);  // the control button
  harness.Tap(80, 100);   // the toggle: off -> on
  // Drag the scroll view's content up by 150 and hold still before letting go (no fling).
  harness.TouchDown(Point(670, 60));
  for (int i = 1; i <= 15; ++i) {
    harness.TouchMove(Point(670, 60.0f + 10.0f * static_cast<float>(i)));
    harness.Step(1);
  }
  harness.TouchMove(Point(670, 210));
  harness.Step(1);
  harness.TouchUp(Point(670, 210));
  harness.Step(30);
  EXPECT_EQ(layer->menu_taps(), 1);
  EXPECT_EQ(layer->button_presses(), 1);
  EXPECT_TRUE(Near(capture.PixelAtWorld(Point(80, 100)), Color4B(40, 200, 40, 255), 0));
  // A lower block now shows at the bottom of the window.
  EXPECT_TRUE(Near(capture.PixelAtWorld(Point(670, 50)), ShowcaseLayer::kBlockColors[2], 0))
      << Describe(capture.PixelAtWorld(Point(670, 50)));
}

}  // namespace
}  // namespace engine
