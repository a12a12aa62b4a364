/*
 * Checks the scene tree from the bottom up: child order, transforms, running state, draw batching
 * and what happens when a texture is wrong or missing. Most tests build a small tree by hand and
 * read it back directly. The batching test also runs a scene through the harness with a counting
 * renderer, and the texture test collects error lines through a log sink. The harness is part of
 * the fixture, so each test gets a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/headless/harness.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"

namespace engine {
namespace {

// Every byte is 255, which makes opaque white; the buffer must hold exactly four bytes per pixel.
Texture* MakeTexture(int w, int h) {
  return Texture::CreateWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

// Returns the tags in the order the node stores its children, so a test can compare a whole
// ordering at once.
std::vector<int> Tags(const Node* node) {
  std::vector<int> tags;
  for (const Node* child : node->children()) tags.push_back(child->tag());
  return tags;
}

class NodeTest : public ::testing::Test {
 protected:
  HeadlessHarness harness_;
};

// Sorted by z, with ties kept in order of arrival: tags 2 and 5 at -1, then 1 and 3 at 0, then 4
// at 5.
TEST_F(NodeTest, ChildrenOrderedByZThenArrival) {
  Node* parent = Node::create();
  struct {
    int z, tag;
  } adds[] = {{0, 1}, {-1, 2}, {0, 3}, {5, 4}, {-1, 5}};
  for (auto a : adds) parent->AddChild(Node::create(), a.z, a.tag);
  EXPECT_EQ(Tags(parent), std::vector<int>({2, 5, 1, 3, 4}));
  parent->ReorderChild(parent->GetChildByTag(1), 0);  // goes after the others of its z
  EXPECT_EQ(Tags(parent), std::vector<int>({2, 5, 3, 1, 4}));
  // The largest int moves tag 2 to the end. Comparing z values by subtraction would overflow here,
  // as against the -1 of tag 5.
  parent->GetChildByTag(2)->set_z_order(2147483647);
  EXPECT_EQ(Tags(parent), std::vector<int>({5, 3, 1, 4, 2}));
  parent->RemoveChildByTag(3);
  EXPECT_EQ(parent->GetChildByTag(3), nullptr);
  EXPECT_EQ(Tags(parent), std::vector<int>({5, 1, 4, 2}));
}

// Each case maps a local point to the world and back. For the centre anchor, the origin lands at
// 100 - 0.5 * 20 = 90 and 50 - 0.5 * 10 = 45. For the scaled node, the corner (10, 10) is 5 from
// the anchor on each axis, so it lands at 50 + 5 * 2 = 60.
TEST_F(NodeTest, TransformsAndConversions) {
  struct Case {
    const char* name;
    Point position, anchor;
    Size size;
    float scale_x, scale_y, rotation;
    Point local, world;
  } cases[] = {
      {"anchor at centre", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, {0, 0}, {90, 45}},
      {"separate scales", {0, 0}, {0, 0}, {20, 10}, 2, 3, 0, {5, 5}, {10, 15}},
      {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {10, 0}, {0, -10}},
      {"scaled about the anchor", {50, 50}, {0.5f, 0.5f}, {10, 10}, 2, 2, 0, {10, 10}, {60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    parent->set_position(Point(0, 0));
    Node* n = Node::create();
    parent->AddChild(n);
    n->set_position(c.position);
    n->set_anchor_point(c.anchor);
    n->set_content_size(c.size);
    n->set_scale(c.scale_x, c.scale_y);
    n->set_rotation(c.rotation);
    // The tolerance absorbs float rounding, since the sine and cosine of 90 degrees do not come
    // out exact.
    EXPECT_TRUE(n->ConvertToWorldSpace(c.local).FuzzyEquals(c.world, 1e-3f));
    EXPECT_TRUE(n->ConvertToNodeSpace(c.world).FuzzyEquals(c.local, 1e-3f));
  }
  // A parent's transform carries into its children; the bounding box is in the parent's space.
  Node* outer = Node::create();
  outer->set_position(Point(100, 0));
  outer->set_scale(2);
  Node* inner = Node::create();
  inner->set_content_size(Size(10, 20));
  inner->set_position(Point(5, 5));
  outer->AddChild(inner);
  // The inner position is scaled by the outer node and then shifted: 100 + 2 * 5 = 110 and 0 + 2 *
  // 5 = 10.
  EXPECT_EQ(inner->ConvertToWorldSpace(Point(0, 0)), Point(110, 10));
  EXPECT_EQ(inner->bounding_box(), Rect(5, 5, 10, 20));
  // From here the position names the lower left corner whatever the anchor is. Otherwise the
  // centre anchor set next would move the box to (0, -5).
  inner->set_ignore_anchor_point_for_position(true);
  inner->set_anchor_point(Point(0.5f, 0.5f));
  EXPECT_EQ(inner->bounding_box(), Rect(5, 5, 10, 20));
}

// Adding a branch to a running scene must start the whole subtree, not just its root, and removing
// it must stop the leaf as well.
TEST_F(NodeTest, StageCallsReachChildrenAddedLater) {
  Scene* scene = Scene::create();
  harness_.RunScene(scene);
  Node* branch = Node::create();
  Node* leaf = Node::create();
  branch->AddChild(leaf);
  EXPECT_FALSE(leaf->is_running());
  scene->AddChild(branch);
  EXPECT_TRUE(leaf->is_running());
  // Holds the branch across its removal; without this reference the parent's could be the last,
  // and reading leaf afterwards would touch freed memory.
  RefPtr<Node> keep(branch);
  branch->RemoveFromParent(false);
  EXPECT_FALSE(leaf->is_running());
}

TEST_F(NodeTest, NullRendererCountsBatchesOfOneTextureAndBlend) {
  NullRenderer renderer;
  harness_.set_renderer(&renderer);
  Texture* atlas = MakeTexture(32, 16);
  Texture* other = MakeTexture(4, 4);
  Scene* scene = Scene::create();
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas, 8);
  for (int i = 0; i < 5; ++i) batch->AddChild(Sprite::CreateWithTexture(atlas, Rect(0, 0, 16, 16)));
  scene->AddChild(batch);
  scene->AddChild(LayerColor::create(Color4B(0, 0, 0, 100), 50, 50));  // a batch of its own
  scene->AddChild(Sprite::CreateWithTexture(atlas));
  Sprite* glow = Sprite::CreateWithTexture(atlas);
  glow->set_blend_func(kBlendAdditive);  // same texture, other blend: new batch
  scene->AddChild(glow);
  scene->AddChild(Sprite::CreateWithTexture(other));
  Sprite* hidden = Sprite::CreateWithTexture(other);
  hidden->set_visible(false);
  scene->AddChild(hidden);
  harness_.RunScene(scene);
  harness_.Step(1);
  EXPECT_EQ(renderer.frame_quads(), 8);
  // The five are the sprite batch, the colour layer, the atlas sprite, the additive sprite and the
  // sprite with the other texture. The atlas sprite cannot join the sprite batch because the
  // colour layer is drawn between them. The hidden sprite adds none.
  EXPECT_EQ(renderer.frame_batches(), 5);
}

TEST_F(NodeTest, BatchChildrenMustUseTheBatchTexture) {
  std::vector<std::string> errors;
  SetLogSink([&](LogPriority p, const std::string& line) {
    if (p == LogPriority::kError) errors.push_back(line);
  });
  Texture* atlas = MakeTexture(32, 16);
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas);
  Sprite* good = Sprite::CreateWithTexture(atlas, Rect(0, 0, 8, 8));
  batch->AddChild(good);
  // A grandchild with the same texture is fine. The next three steps each break the rule in
  // another way: a grandchild with a foreign texture, a child that is no sprite, and a frame from
  // a foreign texture given to a sprite already in the batch.
  good->AddChild(Sprite::CreateWithTexture(atlas, Rect(8, 0, 8, 8)));
  EXPECT_TRUE(errors.empty());
  good->AddChild(Sprite::CreateWithTexture(MakeTexture(2, 2)));
  batch->AddChild(Node::create());
  good->set_display_frame(SpriteFrame::create(MakeTexture(2, 2), Rect(0, 0, 2, 2)));
  // The sink writes to the local errors vector by reference, so it is taken out before that vector
  // goes away.
  SetLogSink(nullptr);
  int asserts = 0;
  // Counts only lines that carry a function name, so other error lines do not disturb the total.
  // Each match adds 1.
  for (const std::string& e : errors) asserts += e.find(" function:") != std::string::npos;
  EXPECT_EQ(asserts, 3);
  EXPECT_NE(errors.back().find("function:set_display_frame line:"), std::string::npos);
}

// A missing picture still yields a usable sprite, with no texture and zero size, so callers get no
// null. The name goes into the missing list by kind, frame or file.
TEST_F(NodeTest, SpriteFromAMissingFrameIsEmptyAndRecorded) {
  Sprite* sprite = Sprite::CreateWithSpriteFrameName("prop/none.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->content_size(), Size());
  Sprite* file = Sprite::create("nowhere.png");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFrame, "prop/none.png"));
  EXPECT_TRUE(MissingAssets::Contains(MissingAssets::Kind::kFile, "nowhere.png"));
  sprite->set_display_frame_name("prop/none.png");  // recorded once
  // One frame and one file; asking for the same frame again did not add a third entry.
  EXPECT_EQ(harness_.missing_assets().size(), 2u);
}

}  // namespace
}  // namespace engine
