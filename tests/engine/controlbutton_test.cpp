/*
 * Drives one button through a headless harness and checks the events it sends, the look it shows
 * in each state, its size, and how it holds pictures and titles. The fixture registers two sprite
 * frames, builds the button from them and puts it into a running scene. Simulated touches go in
 * through the harness; the button's targets append what they hear to one vector, which the tests
 * compare or count. The rest is read back from the button and its child sprites and labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/harness.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// A 60 x 30 button centred at (100, 100), backgrounds "n.png" (60 x 30) and "h.png".
class ControlButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four bytes per pixel, all 255. The two frames below split the 120 x 30 texture into a left
    // and a right half of 60 x 30.
    Texture* texture = Texture::CreateWithPixels(120, 30, std::vector<uint8_t>(120 * 30 * 4, 255));
    SpriteFrameCache::SharedInstance()->AddSpriteFrame(
        SpriteFrame::create(texture, Rect(0, 0, 60, 30)), "n.png");
    SpriteFrameCache::SharedInstance()->AddSpriteFrame(
        SpriteFrame::create(texture, Rect(60, 0, 60, 30)), "h.png");
    button_ = ControlButton::create("7", "font/a.ttf", 12);
    button_->set_background_frame_for_state("n.png", ControlState::kNormal);
    button_->set_background_frame_for_state("h.png", ControlState::kHighlighted);
    button_->set_position(Point(100, 100));
    // Each target records the kind of event in order of arrival, so a test can compare whole
    // sequences and not just counts.
    for (ControlEvent event :
         {ControlEvent::kTouchDown, ControlEvent::kTouchUpInside, ControlEvent::kTouchUpOutside}) {
      button_->AddTarget(event, [this](Ref*, ControlEvent e) { events_.push_back(e); });
    }
    Scene* scene = Scene::create();
    scene->AddChild(button_);
    harness_.RunScene(scene);
    harness_.Step();
  }

  // Built together with the fixture, so it is in place before SetUp creates textures, frames and
  // the scene.
  HeadlessHarness harness_;
  ControlButton* button_ = nullptr;
  std::vector<ControlEvent> events_;
};

TEST_F(ControlButtonTest, TouchUpInsideOnlyWhenTheTouchEndsOnTheButton) {
  using E = ControlEvent;
  // The button covers x 70..130 and y 85..115. The corner case therefore starts and ends one point
  // inside two opposite corners, "slid off" ends at x 200, well outside, and "began beside it"
  // starts at x 140, so even a release at the centre sends nothing.
  struct Case {
    const char* name;
    Point down, up;
    std::vector<E> events;
  } cases[] = {
      {"tap", {100, 100}, {100, 100}, {E::kTouchDown, E::kTouchUpInside}},
      {"corner", {71, 86}, {129, 114}, {E::kTouchDown, E::kTouchUpInside}},
      {"slid off", {100, 100}, {200, 100}, {E::kTouchDown, E::kTouchUpOutside}},
      {"began beside it", {140, 100}, {100, 100}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_.clear();
    harness_.TouchDown(c.down);
    harness_.TouchMove(c.up);
    harness_.TouchUp(c.up);
    EXPECT_EQ(events_, c.events);
    // Holds for each way a touch can finish, also when it slid off or never began on the button.
    EXPECT_FALSE(button_->highlighted());
  }
  events_.clear();
  button_->set_enabled(false);
  harness_.Tap(100, 100);
  // Enabled again before touch is switched off, so the second tap is stopped by the touch switch
  // alone. The vector is not cleared in between, so the one check at the end covers both taps.
  button_->set_enabled(true);
  button_->set_touch_enabled(false);
  harness_.Tap(100, 100);
  EXPECT_TRUE(events_.empty());
}

TEST_F(ControlButtonTest, EachStateShowsItsLookOrTheNormalOne) {
  button_->set_title_for_state("", ControlState::kDisabled);
  // The highlighted state gets a colour but no title, and the disabled state a title but no
  // colour. Each must take the missing part from elsewhere: the text "7" of the normal state, and
  // white.
  button_->set_title_color_for_state(Color3B(9, 9, 9), ControlState::kHighlighted);
  Sprite* normal = button_->background_for_state(ControlState::kNormal);
  Sprite* highlighted = button_->background_for_state(ControlState::kHighlighted);
  // Asks for the label anew at each call, because the label shown may differ from state to state.
  auto title = [this] { return dynamic_cast<LabelTTF*>(button_->current_title_label()); };

  EXPECT_EQ(button_->state(), ControlState::kNormal);
  EXPECT_EQ(button_->current_background(), normal);
  EXPECT_EQ(title()->string(), "7");

  harness_.TouchDown(Point(100, 100));
  EXPECT_EQ(button_->state(), ControlState::kHighlighted);
  EXPECT_EQ(button_->current_background(), highlighted);
  EXPECT_TRUE(highlighted->visible());
  EXPECT_FALSE(normal->visible());
  EXPECT_EQ(title()->string(), "7");
  EXPECT_EQ(title()->color(), Color3B(9, 9, 9));
  harness_.TouchUp(Point(100, 100));

  button_->set_enabled(false);
  EXPECT_EQ(button_->current_background(), normal) << "no disabled background: the normal one";
  EXPECT_EQ(title()->string(), "");
  EXPECT_EQ(title()->color(), kColorWhite);
}

TEST_F(ControlButtonTest, SizeFollowsThePreferredSizeAndTheBackgroundStretches) {
  EXPECT_EQ(button_->content_size(), Size(60, 30));
  button_->set_preferred_size(Size(90, 60));
  EXPECT_EQ(button_->content_size(), Size(90, 60));
  Sprite* background = button_->current_background();
  // The 60 x 30 picture fills 90 x 60: 90 / 60 = 1.5 across and 60 / 30 = 2 up. It sits at the
  // middle of the new size, (45, 30).
  EXPECT_FLOAT_EQ(background->scale_x(), 1.5f);
  EXPECT_FLOAT_EQ(background->scale_y(), 2);
  EXPECT_EQ(background->position(), Point(45, 30));
  events_.clear();
  // Around (100, 100) the larger button reaches x 145 and y 130, while the old one ended at 130
  // and 115. The two events are the touch down and the touch up inside.
  harness_.Tap(140, 125);  // inside the larger button only
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(ControlButtonTest, APictureSharedByStatesStaysUntilTheLastLetsItGo) {
  Sprite* shared = Sprite::CreateWithSpriteFrameName("h.png");
  button_->set_background_for_state(shared, ControlState::kNormal);
  button_->set_background_for_state(shared, ControlState::kDisabled);
  // The normal state drops the shared picture here, but the disabled state still uses it, so it
  // has to remain a child of the button. Only the next replacement, for the disabled state, may
  // detach it.
  button_->set_background_frame_for_state("n.png", ControlState::kNormal);
  EXPECT_EQ(shared->parent(), button_);
  button_->set_background_frame_for_state("n.png", ControlState::kDisabled);
  EXPECT_EQ(shared->parent(), nullptr);
  EXPECT_EQ(button_->children_count(), 4u) << "title, highlighted and two normal pictures";
}

TEST_F(ControlButtonTest, AnyTextLabelCanBeTheTitle) {
  LabelAtlas* digits = LabelAtlas::create("", "digits.png", 10, 20, '0');
  button_->set_title_label_for_state(digits, ControlState::kNormal);
  // A label handed in takes over the title already set for the state and is centred on the button:
  // half of 60 x 30 is (30, 15). A later title is written into this same label.
  EXPECT_EQ(digits->string(), "7");
  EXPECT_EQ(digits->parent(), button_);
  EXPECT_EQ(digits->position(), Point(30, 15));
  button_->set_title_for_state("12", ControlState::kNormal);
  EXPECT_EQ(digits->string(), "12");
}

TEST_F(ControlButtonTest, OpacityReachesTitlesAndBackgroundsColourOnlyBackgrounds) {
  button_->set_opacity(40);
  button_->set_color(Color3B(1, 2, 3));
  // The highlighted background is not the one on show, yet it must carry the new opacity and
  // colour too.
  for (ControlState state : {ControlState::kNormal, ControlState::kHighlighted}) {
    EXPECT_EQ(button_->background_for_state(state)->opacity(), 40);
    EXPECT_EQ(button_->background_for_state(state)->color(), Color3B(1, 2, 3));
  }
  EXPECT_EQ(button_->current_title_label()->opacity(), 40);
  EXPECT_EQ(button_->current_title_label()->color(), kColorWhite);
}

}  // namespace
}  // namespace engine
