/*
 * Checks which part of a picture a progress timer shows for a given percentage, as a radial sweep
 * or as a bar. The timer's shape is a list of triangles in fractions of the picture, from 0 to 1
 * on both axes; a helper reduces it to an area and a bounding range that are compared with worked
 * values. Two more tests run the timer in a scene, one to let an action drive the percentage and
 * one to look at the vertices that reach the renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/progressto.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/texture.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "recordingrenderer.h"

namespace engine {
namespace {

struct Extent {
  float area = 0;
  // The ranges start inverted, so the first point sets both ends. An empty shape keeps min 1 and
  // max 0, which is what the 0 percent case compares with.
  float min_x = 1, max_x = 0, min_y = 1, max_y = 0;
};

Extent Measure(const std::vector<Point>& triangles) {
  Extent e;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Point a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Half the cross product of two edges; the absolute value makes the winding order irrelevant.
    // The sum equals the area covered only while the triangles do not overlap.
    e.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  for (const Point& p : triangles) {
    e.min_x = std::min(e.min_x, p.x);
    e.max_x = std::max(e.max_x, p.x);
    e.min_y = std::min(e.min_y, p.y);
    e.max_y = std::max(e.max_y, p.y);
  }
  return e;
}

class ProgressTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The picture is twice as wide as it is high, so a shape measured in pixels instead of
    // fractions would fail the checks.
    sprite_ = Sprite::CreateWithTexture(
        Texture::CreateWithPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)));
    timer_ = ProgressTimer::create(sprite_);
  }

  HeadlessHarness harness_;
  Sprite* sprite_ = nullptr;
  ProgressTimer* timer_ = nullptr;
};

// At 12.5 percent the sweep goes from the top middle to the top right corner, a triangle of 0.5 *
// 0.5 / 2 = 0.125. Reversed, 25 percent covers the left side instead, from 0 to 0.5.
TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTheTop) {
  struct Case {
    float percent;
    bool reverse;
    float area, min_x, max_x;
  } cases[] = {
      {0, false, 0, 1, 0},        {12.5f, false, 0.125f, 0.5f, 1}, {25, false, 0.25f, 0.5f, 1},
      {50, false, 0.5f, 0.5f, 1}, {75, false, 0.75f, 0, 1},        {100, false, 1, 0, 1},
      {25, true, 0.25f, 0, 0.5f}, {150, false, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    timer_->set_reverse_direction(c.reverse);
    timer_->set_percentage(c.percent);
    const Extent e = Measure(timer_->shape());
    EXPECT_NEAR(e.area, c.area, 1e-4);
    EXPECT_NEAR(e.min_x, c.min_x, 1e-4);
    EXPECT_NEAR(e.max_x, c.max_x, 1e-4);
  }
  // The last case set 150, and the stored value is held at 100.
  EXPECT_FLOAT_EQ(timer_->percentage(), 100);
}

// The midpoint is the place the bar grows from, and a change rate of 0 keeps that axis at full
// extent. With midpoint 0.5 and 50 percent the bar runs from 0.25 to 0.75; when both axes change,
// the area is 0.5 * 0.5 = 0.25. Reversing a bar that grows from the left makes it grow from the
// right, so 30 percent covers 0.7 to 1.
TEST_F(ProgressTimerTest, BarGrowsFromItsMidpointByItsChangeRate) {
  struct Case {
    const char* name;
    Point midpoint, rate;
    bool reverse;
    float percent;
    Extent expected;
  } cases[] = {
      {"from the left", {0, 0.5f}, {1, 0}, false, 30, {0.3f, 0, 0.3f, 0, 1}},
      {"from the right", {1, 0.5f}, {1, 0}, false, 30, {0.3f, 0.7f, 1, 0, 1}},
      {"from the middle", {0.5f, 0.5f}, {1, 0}, false, 50, {0.5f, 0.25f, 0.75f, 0, 1}},
      {"upwards", {0, 0}, {0, 1}, false, 40, {0.4f, 0, 1, 0, 0.4f}},
      {"both ways", {0.5f, 0.5f}, {1, 1}, false, 50, {0.25f, 0.25f, 0.75f, 0.25f, 0.75f}},
      {"reversed from the left", {0, 0.5f}, {1, 0}, true, 30, {0.3f, 0.7f, 1, 0, 1}},
      {"full", {1, 0.5f}, {1, 0}, false, 99.9f, {0.999f, 0.001f, 1, 0, 1}},
  };
  timer_->set_type(ProgressTimer::Type::kBar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timer_->set_midpoint(c.midpoint);
    timer_->set_bar_change_rate(c.rate);
    timer_->set_reverse_direction(c.reverse);
    timer_->set_percentage(c.percent);
    const Extent e = Measure(timer_->shape());
    EXPECT_NEAR(e.area, c.expected.area, 1e-4);
    EXPECT_NEAR(e.min_x, c.expected.min_x, 1e-4);
    EXPECT_NEAR(e.max_x, c.expected.max_x, 1e-4);
    EXPECT_NEAR(e.min_y, c.expected.min_y, 1e-4);
    EXPECT_NEAR(e.max_y, c.expected.max_y, 1e-4);
  }
  // At zero a bar has no triangles at all, rather than ones without area.
  timer_->set_percentage(0);
  EXPECT_TRUE(timer_->shape().empty());
}

TEST_F(ProgressTimerTest, ProgressToDrivesThePercentage) {
  Scene* scene = Scene::create();
  scene->AddChild(timer_);
  harness_.RunScene(scene);
  timer_->set_percentage(20);
  timer_->RunAction(ProgressTo::create(1, 80));
  // The first frame only starts the action, so 31 frames give 30 of progress, or half a second: 20
  // + (80 - 20) * 0.5 = 50.
  harness_.Step(31);
  EXPECT_NEAR(timer_->percentage(), 50, 1e-3);
  // Runs well past the end of the action, which must stop exactly at 80.
  harness_.Step(40);
  EXPECT_FLOAT_EQ(timer_->percentage(), 80);
}

TEST_F(ProgressTimerTest, DrawsWithTheSpritesLookNotItsOwn) {
  RecordingRenderer renderer;
  harness_.set_renderer(&renderer);
  Scene* scene = Scene::create();
  timer_->set_position(Point(100, 100));
  timer_->set_type(ProgressTimer::Type::kBar);
  timer_->set_midpoint(Point(0, 0.5f));
  timer_->set_bar_change_rate(Point(1, 0));
  timer_->set_percentage(50);
  // The timer itself is fully transparent while the sprite has opacity 90. Finding alpha 90 in
  // every vertex shows that the sprite's look is used.
  timer_->set_opacity(0);
  sprite_->set_opacity(90);
  sprite_->set_flip_x(true);
  scene->AddChild(timer_);
  harness_.RunScene(scene);
  harness_.Step();
  // A bar is one rectangle, drawn as one quad.
  ASSERT_EQ(renderer.triangles.size(), 0u);
  ASSERT_EQ(renderer.quads.size(), 1u);
  const Quad& q = renderer.quads[0];
  const std::vector<Vertex> v = {q.bottom_left, q.bottom_right, q.top_left, q.top_right};
  // Positions start far outside the screen and texture coordinates at the opposite ends of 0 to 1,
  // so the first vertex replaces them all.
  float min_x = 1e9f, max_x = -1e9f, min_u = 1, max_u = 0;
  for (const Vertex& vertex : v) {
    EXPECT_EQ(vertex.color.a, 90);
    min_x = std::min(min_x, vertex.position.x);
    max_x = std::max(max_x, vertex.position.x);
    min_u = std::min(min_u, vertex.tex_coord.x);
    max_u = std::max(max_u, vertex.tex_coord.x);
  }
  EXPECT_FLOAT_EQ(min_x, 100 - 32);  // the left half of a 64-wide picture centred at 100
  EXPECT_FLOAT_EQ(max_x, 100);
  EXPECT_FLOAT_EQ(min_u, 0.5f);  // flipped: the left half shows the picture's right half
  EXPECT_FLOAT_EQ(max_u, 1);
  // The renderer is a local and the harness lives on after it, so the pointer is cleared here.
  harness_.set_renderer(nullptr);
}

}  // namespace
}  // namespace engine
