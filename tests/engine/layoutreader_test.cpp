/*
 * Builds node trees from layout XML, read from a string or a file, and checks the nodes, their
 * bindings and their release. The reader looks up each class name in a loader library, to which
 * SetUp adds two custom layers. A custom layer that is also a LayoutOwner gets the member names
 * and selectors of the nodes inside it, while the owner passed to the reader gets those outside.
 * Callbacks and load notices write to one shared event list, whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/layoutowner.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/scene.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Outlives each test, so SetUp empties it.
std::vector<std::string> g_events;

// A map-like pair of custom layers: the main one binds two members and two menu selectors, the
// child one (inside the scroll view) the level buttons' control selector.
class MainLayer : public Layer, public LayoutOwner {
 public:
  static MainLayer* create() {
    auto* layer = new MainLayer();
    layer->init();
    layer->Autorelease();
    return layer;
  }
  bool AssignLayoutMember(const std::string& name, Node* node) override {
    if (name == "LevelScrollView") scroll_view = dynamic_cast<ScrollView*>(node);
    if (name == "Menu") menu = dynamic_cast<Menu*>(node);
    // The answer goes by the name alone: a known name with a node of the wrong type still returns
    // true and leaves the pointer null.
    return name == "LevelScrollView" || name == "Menu";
  }
  MenuItem::Callback ResolveMenuSelector(const std::string& name) override {
    if (name != "OnWitchClick") return nullptr;
    // The cast relies on the sender being a Node, here the clicked menu item. The lambda captures
    // nothing and so does not depend on the layer's lifetime.
    return [](Ref* sender) {
      g_events.push_back("witch " + std::to_string(static_cast<Node*>(sender)->tag()));
    };
  }
  void OnLayoutLoaded() override {
    // The number of children at this moment shows that they were attached before the call.
    g_events.push_back("main loaded, children " + std::to_string(children_count()));
  }
  ScrollView* scroll_view = nullptr;
  Menu* menu = nullptr;
};

class ChildLayer : public Layer, public LayoutOwner {
 public:
  static ChildLayer* create() {
    auto* layer = new ChildLayer();
    layer->init();
    layer->Autorelease();
    return layer;
  }
  ControlButton::Callback ResolveControlSelector(const std::string& name) override {
    if (name != "OnLevelClick") return nullptr;
    return [](Ref* sender, ControlEvent) {
      g_events.push_back("level " + std::to_string(static_cast<Node*>(sender)->tag()));
    };
  }
  void OnLayoutLoaded() override {
    g_events.push_back("child loaded, children " + std::to_string(children_count()));
  }
};

// The reader's root owner.
class RootOwner : public LayoutOwner {
 public:
  bool AssignLayoutMember(const std::string& name, Node* node) override {
    // Takes whatever it is offered, so a name that wrongly got past an inner owner would show up
    // in the map. The pointers are raw and keep no node alive.
    members[name] = node;
    return true;
  }
  std::map<std::string, Node*> members;
};

// Good entries are mixed with ones that must lead nowhere: the selectors OnSomethingElse and
// OnNobody, the member Stranger, which MainLayer does not know, and the class Mystery, which has
// no loader and contains a sprite that would be valid by itself.
const char kLayout[] = R"(<layout>
  <node class="MainLayer" member="Root" width="800" height="480">
    <node class="ScrollView" member="LevelScrollView" x="0" y="40" viewWidth="800"
          viewHeight="360" direction="horizontal">
      <node class="ChildLayer" width="4000" height="360">
        <node class="Sprite" tag="12345" frame="deco.png" x="120" y="200" zorder="-5"/>
        <node class="ControlButton" tag="1" x="140" y="120" title="1" fontSize="24"
              normal="level.png" highlighted="level.png" selector="OnLevelClick"/>
        <node class="ControlButton" tag="2" x="340" y="120" title="2" normal="level.png"
              selector="OnSomethingElse"/>
        <node class="Mystery" tag="99"><node class="Sprite" tag="98"/></node>
      </node>
    </node>
    <node class="Menu" member="Menu" x="0" y="0">
      <node class="MenuItemImage" tag="10000" x="60" y="430" normal="icon.png"
            selected="icon.png" selector="OnWitchClick"/>
      <node class="MenuItemImage" tag="10004" x="160" y="430" normal="icon.png"
            selector="OnNobody"/>
    </node>
    <node class="LabelAtlas" member="Stranger" tag="7" text="12" charMap="digits.png"
          itemWidth="22" itemHeight="22" startChar="0" x="500" y="450"/>
  </node>
</layout>)";

class LayoutReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    Texture* texture = Texture::CreateWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
    for (const char* name : {"deco.png", "level.png", "icon.png"}) {
      // The frames are registered under the names the layout uses, so no image files are needed.
      SpriteFrameCache::SharedInstance()->AddSpriteFrame(
          SpriteFrame::create(texture, Rect(0, 0, 40, 40)), name);
    }
    library_ = NodeLoaderLibrary::CreateWithDefaults();
    ASSERT_TRUE(library_->RegisterCustomClass<MainLayer>("MainLayer"));
    ASSERT_TRUE(library_->RegisterCustomClass<ChildLayer>("ChildLayer"));
  }

  HeadlessHarness harness_;
  std::unique_ptr<NodeLoaderLibrary> library_;
  RootOwner owner_;
};

TEST_F(LayoutReaderTest, BuildsTheTreeBindsMembersAndCallsLoadedInnerFirst) {
  std::filesystem::create_directories(COVEN_TEST_OUTPUT_DIR);
  const std::string path = std::string(COVEN_TEST_OUTPUT_DIR) + "/layout_test.ccbi";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // reader opens the file.
  std::ofstream(path) << kLayout;
  Node* root = LayoutReader(library_.get()).ReadNodeGraphFromFile(path, &owner_);
  ASSERT_NE(root, nullptr);
  auto* main = dynamic_cast<MainLayer*>(root);
  ASSERT_NE(main, nullptr);

  // Only the root's own name reaches the outer owner. LevelScrollView and Menu went to MainLayer,
  // and Stranger, which it turned down, was not passed on.
  EXPECT_EQ(owner_.members, (std::map<std::string, Node*>{{"Root", root}}));
  ASSERT_NE(main->scroll_view, nullptr);
  ASSERT_NE(main->menu, nullptr);
  EXPECT_EQ(main->scroll_view->parent(), main);
  EXPECT_EQ(main->menu->children_count(), 2u);
  EXPECT_EQ(main->scroll_view->view_size(), Size(800, 360));
  EXPECT_EQ(main->scroll_view->direction(), ScrollView::Direction::kHorizontal);

  // The custom layer has become the scroll view's container itself and is not wrapped in another
  // one.
  auto* child = dynamic_cast<ChildLayer*>(main->scroll_view->container());
  ASSERT_NE(child, nullptr) << "the scroll view's element child is its content";
  EXPECT_EQ(child->content_size(), Size(4000, 360));
  EXPECT_EQ(child->children_count(), 3u) << "the unknown class is left out with its insides";
  EXPECT_EQ(child->GetChildByTag(12345)->z_order(), -5);
  auto* atlas = dynamic_cast<LabelAtlas*>(main->GetChildByTag(7));
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->string(), "12");
  EXPECT_EQ(atlas->start_char(), '0');

  // Main's three children are the scroll view, the menu and the label.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"child loaded, children 3", "main loaded, children 3"}));
}

TEST_F(LayoutReaderTest, SelectorsBindToTheirOwnersAndUnknownNamesToNothing) {
  Node* root = LayoutReader(library_.get()).ReadNodeGraphFromString(kLayout, &owner_);
  ASSERT_NE(root, nullptr);
  Scene* scene = Scene::create();
  scene->AddChild(root);
  harness_.RunScene(scene);
  harness_.Step();
  // Drops the two load notices, so that only clicks are compared.
  g_events.clear();

  harness_.Tap(140, 160);  // level 1 (the scroll view is 40 up)
  harness_.Tap(340, 160);  // level 2: an unknown selector
  harness_.Tap(60, 430);   // witch icon
  harness_.Tap(160, 430);  // an unknown menu selector
  // Two of the four taps leave no trace, as their selectors resolved to nothing. The item itself
  // was still built, as the lookup below shows.
  EXPECT_EQ(g_events, (std::vector<std::string>{"level 1", "witch 10000"}));
  auto* unbound = dynamic_cast<MenuItem*>(harness_.FindByTag(10004));
  ASSERT_NE(unbound, nullptr);
  EXPECT_FALSE(unbound->has_callback());
}

TEST_F(LayoutReaderTest, EveryNodeIsFreedWhenTheScreenIsReplaced) {
  if (Ref::LiveCount() < 0) GTEST_SKIP() << "object counting is off in this build";
  // Runs a frame before counting, so that objects left over from SetUp can go first.
  harness_.Step();
  const long before = Ref::LiveCount();
  Scene* scene = Scene::create();
  scene->AddChild(LayoutReader(library_.get()).ReadNodeGraphFromString(kLayout, &owner_));
  harness_.RunScene(scene);
  harness_.Step();
  harness_.Drag(Point(300, 200), Point(200, 200), 5);  // scroll, then tap a button and an item
  harness_.Tap(60, 430);
  harness_.Step(30);
  // The layout makes ten nodes, and the scene is the eleventh object, so the count must rise by
  // more than 10 even before frames and other helpers.
  EXPECT_GT(Ref::LiveCount(), before + 10);
  harness_.RunScene(Scene::create());
  harness_.Step(2);
  // No scene was on stage when the baseline was taken, hence the one extra.
  EXPECT_EQ(Ref::LiveCount(), before + 1) << "only the new scene is left";
}

TEST_F(LayoutReaderTest, CommonAttributes) {
  const char kNode[] = R"(<layout><node class="Node" x="12.5" y="-3" anchorX="0.25" anchorY="1"
      width="30" height="40" scale="2" scaleY="3" rotation="45" visible="false" tag="77"
      zorder="4" opacity="128" color="10,20,30"/></layout>)";
  // Without an owner a layout can still be read; this one names no member or selector.
  Node* node = LayoutReader(library_.get()).ReadNodeGraphFromString(kNode, nullptr);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->position(), Point(12.5f, -3));
  EXPECT_EQ(node->anchor_point(), Point(0.25f, 1));
  EXPECT_EQ(node->content_size(), Size(30, 40));
  EXPECT_FLOAT_EQ(node->scale_x(), 2);
  // "scale" sets both axes, and "scaleY" then overrides the vertical one.
  EXPECT_FLOAT_EQ(node->scale_y(), 3);
  EXPECT_FLOAT_EQ(node->rotation(), 45);
  EXPECT_FALSE(node->visible());
  EXPECT_EQ(node->tag(), 77);
  EXPECT_EQ(node->z_order(), 4);
  EXPECT_EQ(node->opacity(), 128);
  EXPECT_EQ(node->color(), Color3B(10, 20, 30));
}

TEST_F(LayoutReaderTest, BadInputGivesNoTree) {
  // One reader serves all the cases, so a failed read must not spoil the next.
  LayoutReader reader(library_.get());
  struct Case {
    const char* name;
    const char* xml;
  } cases[] = {
      {"not well-formed", "<layout><node class=\"Node\"></layout>"},
      {"no layout element", "<nodes><node class=\"Node\"/></nodes>"},
      {"empty layout", "<layout/>"},
      {"unknown root class", "<layout><node class=\"Nothing\"/></layout>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An unknown class at the root leaves nothing to return, while deeper in a tree only that node
    // and its insides are left out.
    EXPECT_EQ(reader.ReadNodeGraphFromString(c.xml, &owner_), nullptr);
  }
  EXPECT_EQ(reader.ReadNodeGraphFromFile("missing.ccbi", &owner_), nullptr);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "missing.ccbi"));
  // A custom class has to build on a known base, so registering it with an unknown one is refused.
  EXPECT_FALSE(library_->RegisterCustomClass<MainLayer>("Other", "NoSuchBase"));
}

}  // namespace
}  // namespace engine
