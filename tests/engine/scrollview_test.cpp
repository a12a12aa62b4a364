/*
 * Drives a horizontal scroll view with simulated touches and checks which controls fire, where the
 * content ends up and what is clipped. Touch points are in screen coordinates, while the buttons
 * and the menu item lie in the strip that the view moves. The x offset is 0 at the left end and
 * falls to 200 - 1000 = -800 at the right end. Controls append their names to one string, which
 * shows both what fired and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/harness.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/scene.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/scrollviewdelegate.h"
#include "recordingrenderer.h"

namespace engine {
namespace {

// Counts the calls themselves, so a test can tell one notice per frame of movement from a single
// notice at the end.
class CountingDelegate : public ScrollViewDelegate {
 public:
  void ScrollViewDidScroll(ScrollView*) override { ++scrolls; }
  void ScrollViewDidZoom(ScrollView*) override { ++zooms; }
  int scrolls = 0;
  int zooms = 0;
};

// A 200 x 100 view at (100, 100) onto a 1000 x 100 strip. In the strip: a 40 x 40 button at
// (50, 50) and a menu item at (120, 50), so at (150, 150) and (220, 150) on the screen, and a
// button at (350, 50), outside the view.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The picture is built in memory, four bytes a pixel, and registered as "b.png", so that
    // buttons and menu items find it by name without a file.
    Texture* texture = Texture::CreateWithPixels(40, 40, std::vector<uint8_t>(40 * 40 * 4, 255));
    SpriteFrameCache::SharedInstance()->AddSpriteFrame(
        SpriteFrame::create(texture, Rect(0, 0, 40, 40)), "b.png");
    scene_ = Scene::create();
    Node* strip = Node::create();
    strip->set_content_size(Size(1000, 100));
    view_ = ScrollView::create(Size(200, 100), strip);
    view_->set_position(Point(100, 100));
    view_->set_direction(ScrollView::Direction::kHorizontal);
    view_->set_delegate(&delegate_);
    button_ = MakeButton(Point(50, 50), "button");
    strip->AddChild(button_);
    hidden_button_ = MakeButton(Point(350, 50), "hidden");
    strip->AddChild(hidden_button_);
    MenuItemImage* item =
        MenuItemImage::create("b.png", "b.png", [this](Ref*) { fired_ += "item;"; });
    item->set_position(Point(120, 50));
    Menu* menu = Menu::create({item});
    strip->AddChild(menu);
    scene_->AddChild(view_);
    harness_.RunScene(scene_);
    harness_.Step();
  }

  // The callback outlives this call, so it holds its own copy of the name. It fires when a touch
  // is released inside the button, which is why a drag that scrolls has to keep it from firing.
  ControlButton* MakeButton(const Point& at, const std::string& name) {
    ControlButton* button = ControlButton::create();
    button->set_background_frame_for_state("b.png", ControlState::kNormal);
    button->set_position(at);
    button->AddTarget(ControlEvent::kTouchUpInside,
                      [this, name](Ref*, ControlEvent) { fired_ += name + ";"; });
    return button;
  }

  HeadlessHarness harness_;
  CountingDelegate delegate_;
  Scene* scene_ = nullptr;
  ScrollView* view_ = nullptr;
  ControlButton* button_ = nullptr;
  ControlButton* hidden_button_ = nullptr;
  std::string fired_;
};

// Zero steps means a tap, otherwise a drag in that many moves. The expected offset is the finger's
// travel, as in 110 - 160 = -50, except for the wobble of 5 points, which is too small to scroll.
// Drags and taps alternate to show that no state of one touch spoils the next. The hidden button
// would lie at x = 450, past the view's right edge at 300.
TEST_F(ScrollViewTest, TapsReachTheButtonsAndDragsScroll) {
  struct Case {
    const char* name;
    Point from, to;
    int steps;
    const char* fired;
    float offset_x;  // right after the touch ends
  } cases[] = {
      {"tap on the button", {150, 150}, {150, 150}, 0, "button;", 0},
      {"small wobble is still a tap", {150, 150}, {155, 152}, 1, "button;", 0},
      {"drag from the button", {160, 150}, {110, 150}, 5, "", -50},
      {"tap on the button after a drag", {150, 150}, {150, 150}, 0, "button;", 0},
      {"drag from the button again", {160, 150}, {110, 150}, 5, "", -50},
      {"tap on the menu item after a drag", {220, 150}, {220, 150}, 0, "item;", 0},
      {"drag from the menu item", {230, 150}, {180, 150}, 5, "", -50},
      {"tap on the menu item after dragging from it", {220, 150}, {220, 150}, 0, "item;", 0},
      {"vertical drag moves nothing", {150, 150}, {150, 190}, 4, "", 0},
      {"tap where the hidden button lies, outside the view", {450, 150}, {450, 150}, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen positions in the table hold only while the strip is at offset 0.
    view_->set_content_offset(Point(0, 0));
    fired_.clear();
    if (c.steps == 0) {
      harness_.Tap(c.from);
    } else {
      harness_.Drag(c.from, c.to, c.steps);
    }
    EXPECT_EQ(fired_, c.fired);
    EXPECT_FLOAT_EQ(view_->content_offset().x, c.offset_x);
    EXPECT_FLOAT_EQ(view_->content_offset().y, 0);
    EXPECT_FALSE(view_->is_dragging());
    // A released drag glides on, so it gets time to settle before the next case moves the strip
    // back.
    harness_.StepSeconds(3);
  }
}

// The first drag travels 130 - 280 = -150 and may glide no further than -800. The second pulls the
// strip 180 points past its left end, which is allowed while the finger is down; after release it
// must return to 0.
TEST_F(ScrollViewTest, ReleasedDragGlidesThenStaysInBounds) {
  harness_.Drag(Point(280, 150), Point(130, 150), 5);
  EXPECT_FLOAT_EQ(view_->content_offset().x, -150);
  harness_.StepSeconds(3);
  const float rest = view_->content_offset().x;
  EXPECT_LT(rest, -150) << "the content glides on after the finger lifts";
  EXPECT_GE(rest, view_->min_container_offset().x);
  EXPECT_FALSE(view_->is_scrolling());

  view_->set_content_offset(Point(0, 0));
  harness_.Drag(Point(110, 150), Point(290, 150), 6);  // far past the left edge
  EXPECT_FLOAT_EQ(view_->content_offset().x, 180);
  harness_.StepSeconds(3);
  EXPECT_FLOAT_EQ(view_->content_offset().x, 0) << "moved back inside its bounds";
  EXPECT_FLOAT_EQ(view_->min_container_offset().x, -800);
}

// The same drag reaches 180 in the bouncing case; here the offset is held at 0 throughout.
TEST_F(ScrollViewTest, WithoutBouncingADragStopsAtTheEdge) {
  view_->set_bounceable(false);
  harness_.Drag(Point(110, 150), Point(290, 150), 6);
  EXPECT_FLOAT_EQ(view_->content_offset().x, 0);
}

TEST_F(ScrollViewTest, ContentOffsetAtOnceAndAnimated) {
  view_->set_content_offset(Point(-300, 0));
  EXPECT_EQ(view_->content_offset(), Point(-300, 0));
  EXPECT_EQ(delegate_.scrolls, 1);
  view_->set_content_offset(Point(250, 0));  // kept as given, beyond the bounds
  EXPECT_EQ(view_->content_offset(), Point(250, 0));

  view_->set_content_offset(Point(-50, 0), true);
  // The animated call changes nothing by itself; the first movement comes with the next frame.
  EXPECT_EQ(view_->content_offset(), Point(250, 0));
  harness_.Step(5);  // 5/60 s of 0.15 s
  // 0.15 s is 9 frames, so 5 frames cover 5/9 of the way from 250 to -50: 250 - 166.67 = 83.33.
  EXPECT_NEAR(view_->content_offset().x, 250 - 300 * (5.0f / 9), 0.01);
  EXPECT_EQ(delegate_.scrolls, 2 + 5) << "the delegate hears every frame of the move";
  // These bring the total to 10 frames, one more than the move needs, so it must have ended
  // exactly on its target.
  harness_.Step(5);
  EXPECT_EQ(view_->content_offset(), Point(-50, 0));
  EXPECT_FALSE(view_->is_scrolling());

  view_->set_zoom_scale(2);
  EXPECT_EQ(delegate_.zooms, 1);
  // Zoom doubles the strip to 2000 points while the view stays 200 wide.
  EXPECT_FLOAT_EQ(view_->min_container_offset().x, 200 - 2000);
}

// The clip is in world coordinates, so scaling the view by 2 doubles its size, while the corner
// stays at (100, 100).
TEST_F(ScrollViewTest, DrawingIsClippedToTheView) {
  RecordingRenderer renderer;
  harness_.set_renderer(&renderer);
  struct Case {
    float scale;
    Rect clip;
  } cases[] = {{1, Rect(100, 100, 200, 100)}, {2, Rect(100, 100, 400, 200)}};
  for (const Case& c : cases) {
    view_->set_scale(c.scale);
    harness_.Step();
    // The recorder empties its lists at the start of a frame, so this counts the clips of the last
    // frame alone. A depth of 0 below means that the clip was also taken off again.
    ASSERT_EQ(renderer.clips.size(), 1u);
    EXPECT_EQ(renderer.clips[0], c.clip);
    EXPECT_EQ(renderer.clip_depth(), 0);
  }
  view_->set_clipping_to_bounds(false);
  harness_.Step();
  EXPECT_TRUE(renderer.clips.empty());
  // The renderer is a local that dies before the harness, so the harness must let go of it here.
  harness_.set_renderer(nullptr);
}

// Touches are switched off right after a drag, with no time given for its glide to end. The button
// must still answer, and neither the old glide nor the new drag may move the strip from 0.
TEST_F(ScrollViewTest, ButtonsStillWorkWhenTheViewTakesNoTouches) {
  harness_.Drag(Point(200, 150), Point(150, 150), 5);
  view_->set_touch_enabled(false);
  view_->set_content_offset(Point(0, 0));
  fired_.clear();
  harness_.Tap(150, 150);
  EXPECT_EQ(fired_, "button;");
  harness_.Drag(Point(160, 150), Point(110, 150), 5);
  EXPECT_EQ(view_->content_offset(), Point(0, 0));
}

}  // namespace
}  // namespace engine
