/*
 * Drives a menu with simulated touches and checks which item callbacks run. The fixture caches
 * three frames, then builds a scene whose menu holds item a at (100, 100) and item b at (200,
 * 100), and steps once before a test body starts. Each item's callback appends its name to fired_,
 * so that one string records what fired, how often and in what order. The tests then change the
 * state of an item, the menu or a competing layer between touches and compare fired_, the
 * selection and the shown pictures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/headless/harness.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Three 40 x 40 frames: "n.png", "s.png", "d.png".
void AddFrames() {
  // One opaque white strip of 120 x 40 pixels at 4 bytes each. The loop below cuts it at x = 0, 40
  // and 80.
  Texture* texture = Texture::CreateWithPixels(120, 40, std::vector<uint8_t>(120 * 40 * 4, 255));
  const char* names[] = {"n.png", "s.png", "d.png"};
  for (int i = 0; i < 3; ++i) {
    SpriteFrameCache::SharedInstance()->AddSpriteFrame(
        SpriteFrame::create(texture, Rect(40.0f * i, 0, 40, 40)), names[i]);
  }
}

// A full-window layer that claims every touch while it is visible, like a modal dialog.
class Blocker : public Layer {
 public:
  // The layer is autoreleased, so the caller must add it to a parent to keep it past the pool's
  // next drain.
  static Blocker* create(int priority) {
    auto* layer = new Blocker();
    layer->init();
    layer->set_touch_priority(priority);
    layer->set_touch_enabled(true);
    layer->Autorelease();
    return layer;
  }
  // Visibility is read at each touch, so hiding the layer is enough to let touches through; it
  // need not be taken out of touch handling first.
  bool TouchBegan(Touch*) override { return visible(); }
};

class MenuTest : public ::testing::Test {
 protected:
  // The frames go into the cache first because the items refer to them by name.
  void SetUp() override {
    AddFrames();
    scene_ = Scene::create();
    a_ = MakeItem("a", Point(100, 100));
    b_ = MakeItem("b", Point(200, 100));
    menu_ = Menu::create({a_, b_});
    scene_->AddChild(menu_);
    harness_.RunScene(scene_);
    harness_.Step();
  }

  // The name is captured by value, as the callback runs long after the argument is gone.
  // Appending, not assigning, makes a double fire visible: two taps on a give "aa".
  MenuItemImage* MakeItem(const std::string& name, const Point& at) {
    MenuItemImage* item =
        MenuItemImage::create("n.png", "s.png", "d.png", [this, name](Ref*) { fired_ += name; });
    item->set_position(at);
    return item;
  }

  // Declared first, so it is built before the other members and destroyed after them. The pointers
  // below hold no reference of their own; they last only as long as the scene tree keeps the
  // nodes.
  HeadlessHarness harness_;
  Scene* scene_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItemImage* a_ = nullptr;
  MenuItemImage* b_ = nullptr;
  std::string fired_;
};

TEST_F(MenuTest, ItemFiresWhenTheTouchThatBeganOnItEndsOnIt) {
  struct Case {
    const char* name;
    // Needs at least a down and an up point; a path of two sends no moves. With a at (100, 100)
    // and 40 x 40 in size, it covers 80 to 120 on both axes, so (119, 80) still hits it and (150,
    // 100) falls between the items.
    std::vector<Point> path;  // down, moves..., up
    const char* fired;
  } cases[] = {
      {"tap on a", {{100, 100}, {100, 100}}, "a"},
      {"tap on the edge of a", {{119, 80}, {119, 80}}, "a"},
      {"began on a, ended off", {{100, 100}, {150, 100}}, ""},
      {"began off, ended on a", {{150, 100}, {100, 100}}, ""},
      {"moved off a and back", {{100, 100}, {160, 100}, {105, 95}, {100, 100}}, "a"},
      {"began on a, ended on b", {{100, 100}, {150, 100}, {200, 100}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_.clear();
    harness_.TouchDown(c.path.front());
    // Skips the first and last points, which are the down and the up. A path of four sends moves
    // for indices 1 and 2.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) harness_.TouchMove(c.path[i]);
    harness_.TouchUp(c.path.back());
    EXPECT_EQ(fired_, c.fired);
    // Whatever the path, neither item may stay selected once the touch is over, or the next case
    // would start from a pressed item.
    EXPECT_FALSE(a_->is_selected());
    EXPECT_FALSE(b_->is_selected());
  }
}

// Each case switches one thing off and taps a, then restores it and taps again. The second tap
// must fire, which shows that the switch alone stopped the first.
TEST_F(MenuTest, NothingFiresForDisabledHiddenOrInactiveParts) {
  struct Case {
    const char* name;
    std::function<void()> set;
  } cases[] = {
      {"item disabled", [this] { a_->set_enabled(false); }},
      {"item hidden", [this] { a_->set_visible(false); }},
      {"menu disabled", [this] { menu_->set_enabled(false); }},
      {"menu hidden", [this] { menu_->set_visible(false); }},
      {"menu touches off", [this] { menu_->set_touch_enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    harness_.Tap(100, 100);
    EXPECT_EQ(fired_, "");
    // All five switches are reset because the loop does not know which one the case turned off.
    a_->set_enabled(true);
    a_->set_visible(true);
    menu_->set_enabled(true);
    menu_->set_visible(true);
    menu_->set_touch_enabled(true);
    harness_.Tap(100, 100);
    EXPECT_EQ(fired_, "a");
    fired_.clear();
  }
}

// Follows one held touch on and off the item. Sliding off shows the normal picture and sliding
// back shows the selected one again, since the menu still owns the touch.
TEST_F(MenuTest, PressedItemShowsItsSelectedPicture) {
  EXPECT_EQ(a_->shown_image(), a_->normal_image());
  harness_.TouchDown(Point(100, 100));
  EXPECT_EQ(a_->shown_image(), a_->selected_image());
  EXPECT_TRUE(a_->selected_image()->visible());
  EXPECT_FALSE(a_->normal_image()->visible());
  harness_.TouchMove(Point(300, 300));
  EXPECT_EQ(a_->shown_image(), a_->normal_image());
  harness_.TouchMove(Point(100, 100));
  EXPECT_EQ(a_->shown_image(), a_->selected_image());
  menu_->set_enabled(false);  // lets go of the touch without firing
  EXPECT_EQ(a_->shown_image(), a_->normal_image());
  // The release lands on a, but the menu has already dropped the touch, so it must not count as a
  // tap.
  harness_.TouchUp(Point(100, 100));
  EXPECT_EQ(fired_, "");
  a_->set_enabled(false);
  EXPECT_EQ(a_->shown_image(), a_->disabled_image());
}

TEST_F(MenuTest, TouchWhoseEndTheMenuNeverSawIsForgotten) {
  harness_.TouchDown(Point(100, 100));
  // With touches off between down and up, the release never reaches the menu, which must not go on
  // holding a as its pressed item.
  menu_->set_touch_enabled(false);
  harness_.TouchUp(Point(100, 100));
  menu_->set_touch_enabled(true);
  EXPECT_EQ(fired_, "");
  // A fresh tap on b has to work as if the first touch had never happened: "b" fires and a is left
  // unselected.
  harness_.Tap(200, 100);
  EXPECT_EQ(fired_, "b");
  EXPECT_FALSE(a_->is_selected());
}

// The callback reads the index from its sender, so it sees the state after the change. Starting at
// 0 with three sub-items, four taps give 1, 2, then 0 by wrapping round, then 1.
TEST_F(MenuTest, ToggleChangesItsIndexBeforeItsCallback) {
  std::vector<unsigned> seen;
  MenuItemToggle* toggle = MenuItemToggle::create(
      [&seen](Ref* sender) {
        seen.push_back(static_cast<MenuItemToggle*>(sender)->selected_index());
      },
      {MenuItemImage::create("n.png", "s.png"), MenuItemImage::create("s.png", "n.png"),
       MenuItemImage::create("d.png", "n.png")});
  toggle->set_position(Point(300, 300));
  menu_->AddChild(toggle);
  harness_.Step();
  for (int i = 0; i < 4; ++i) harness_.Tap(300, 300);
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0, 1}));
  EXPECT_EQ(toggle->selected_item(), toggle->sub_items()[1]);
  EXPECT_EQ(toggle->selected_item()->parent(), toggle);
  // Only the selected sub-item is a child of the toggle; the other two stay in sub_items() without
  // being attached.
  EXPECT_EQ(toggle->children_count(), 1u);
  toggle->set_selected_index(7);  // ignored
  EXPECT_EQ(toggle->selected_index(), 1u);
}

// Lower priority numbers get a touch first. The menu's default of -128 loses to the dialog at
// -129, and moving the menu to -130 puts it in front.
TEST_F(MenuTest, MenuAtItsPriorityAgainstModalLayers) {
  Blocker* modal = Blocker::create(-129);
  scene_->AddChild(modal);
  harness_.Step();
  EXPECT_EQ(menu_->touch_priority(), Menu::kDefaultTouchPriority);
  harness_.Tap(100, 100);
  EXPECT_EQ(fired_, "") << "the dialog at -129 comes before the menu at -128 and swallows";

  modal->set_visible(false);
  harness_.Tap(100, 100);
  EXPECT_EQ(fired_, "a") << "a hidden dialog claims nothing";

  modal->set_visible(true);
  fired_.clear();
  menu_->set_touch_priority(-130);  // while registered, as a dialog lifts its menus
  harness_.Tap(100, 100);
  EXPECT_EQ(fired_, "a");
  harness_.Tap(300, 300);  // off the items: the menu lets the dialog have it
  // fired_ was not cleared after the previous tap, so a wrong second fire would read "aa".
  EXPECT_EQ(fired_, "a");
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
  a_->set_callback([this](Ref*) {
    fired_ += "a";
    // The menu is removed while it is still handling the touch that led here. After this the test
    // reads only scene_ and fired_, because menu_, a_ and b_ may no longer be alive.
    menu_->RemoveFromParent(true);
  });
  harness_.Tap(100, 100);
  harness_.Step(2);
  EXPECT_EQ(fired_, "a");
  EXPECT_EQ(scene_->children_count(), 0u);
}

TEST_F(MenuTest, OpacityAndColourPassOnToThePictures) {
  MenuItemToggle* toggle =
      MenuItemToggle::create(nullptr, {MenuItemImage::create("n.png", "s.png")});
  // The toggle joins before the colour and opacity are set, so the values have to travel from the
  // menu through the toggle and its sub-item to the picture.
  menu_->AddChild(toggle);
  menu_->set_opacity(70);
  menu_->set_color(Color3B(10, 20, 30));
  // Pictures that are hidden at the moment are checked too, since a later press or disable would
  // bring them into view.
  for (Node* picture : {a_->normal_image(), a_->selected_image(), a_->disabled_image(),
                        static_cast<MenuItemSprite*>(toggle->sub_items()[0])->normal_image()}) {
    EXPECT_EQ(picture->opacity(), 70);
    EXPECT_EQ(picture->color(), Color3B(10, 20, 30));
  }
}

TEST_F(MenuTest, OnlyMenuItemsJoinAMenu) {
  menu_->AddChild(Sprite::create());
  // The count stays at a and b; the plain sprite was turned away.
  EXPECT_EQ(menu_->children_count(), 2u);
}

}  // namespace
}  // namespace engine
