/*
 * Builds a demonstration screen from pictures that ShowcaseArt supplies. scene() wraps a layer
 * from create(), whose init() makes the stage and only then calls the two methods that fill it,
 * because both hang their nodes on stage_. Positions are in 800 by 480 units, which the stage's
 * scale maps to the window. Colour layers lie at z 0, under the sprites at z 1.
 */
#include "engine/platform/showcase/showcaselayer.h"

#include "engine/action/easeinout.h"
#include "engine/action/moveby.h"
#include "engine/action/repeatforever.h"
#include "engine/action/rotateby.h"
#include "engine/action/sequence.h"
#include "engine/core/director.h"
#include "engine/platform/showcase/showcaseart.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"

namespace engine {

namespace {

constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 480;
constexpr int kCheckerSize = 64;

}  // namespace

Scene* ShowcaseLayer::scene() {
  Scene* scene = Scene::create();
  scene->AddChild(ShowcaseLayer::create());
  return scene;
}

ShowcaseLayer* ShowcaseLayer::create() {
  ShowcaseLayer* layer = new ShowcaseLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  // The caller gets an autoreleased layer and must attach or retain it to keep it.
  layer->Autorelease();
  return layer;
}

bool ShowcaseLayer::init() {
  if (!Layer::init()) return false;
  set_keypad_enabled(true);
  // Everything is placed on the design screen; the stage scales it to the frame.
  const Size frame = Director::SharedInstance()->win_size();
  stage_ = Node::create();
  stage_->set_content_size(Size(kDesignWidth, kDesignHeight));
  // Each axis scales by itself, so the stage fills the window even when the proportions differ:
  // 800 by 600 gives 1 and 1.25.
  stage_->set_scale(frame.width / kDesignWidth, frame.height / kDesignHeight);
  AddChild(stage_, 0, kStage);
  AddStillSprites();
  AddMovingSprites();
  return true;
}

void ShowcaseLayer::KeyBackClicked() { Director::SharedInstance()->End(); }

// Returns the sprite already attached to the stage, so a caller can chain the one property its
// picture is meant to show.
Sprite* ShowcaseLayer::AddSprite(int tag, float x, float y) {
  Sprite* sprite = Sprite::CreateWithTexture(ShowcaseArt::Checker(kCheckerSize));
  sprite->set_position(x, y);
  stage_->AddChild(sprite, 1, tag);
  return sprite;
}

void ShowcaseLayer::AddStillSprites() {
  // Top row: pictures that stand still, each proving one way of drawing.
  AddSprite(kPlainSprite, 60, 410);
  AddSprite(kTurnedSprite, 150, 410)->set_rotation(90);
  AddSprite(kMirroredSprite, 240, 410)->set_flip_x(true);
  AddSprite(kStretchedSprite, 340, 410)->set_scale(1.5f, 0.5f);

  // A turned picture inside a parent stretched unevenly: skewed on the screen.
  Node* skew = Node::create();
  skew->set_position(440, 410);
  // The child's turn is applied first and this stretch after it, which is what takes the right
  // angles out of the picture's corners.
  skew->set_scale(1.5f, 0.75f);
  stage_->AddChild(skew, 1, kSkewParent);
  Sprite* skewed = Sprite::CreateWithTexture(ShowcaseArt::Checker(kCheckerSize));
  skewed->set_rotation(45);
  skew->AddChild(skewed);

  Sprite* tinted = Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  tinted->set_position(540, 410);
  // The tint multiplies the texture's colour, so on white the result is exactly 255, 128, 0.
  tinted->set_color(Color3B(255, 128, 0));
  stage_->AddChild(tinted, 1, kTintedSprite);

  // Half-opaque white over blue, and red added onto green.
  LayerColor* blue = LayerColor::create(Color4B(0, 0, 255, 255), 110, 80);
  blue->set_position(585, 370);
  stage_->AddChild(blue, 0);
  Sprite* faded = Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  faded->set_position(640, 410);
  // Opacity 128 of 255 is about half: over pure blue the white should come out near 128, 128, 255.
  faded->set_opacity(128);
  stage_->AddChild(faded, 1, kFadedSprite);

  LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 90, 80);
  green->set_position(705, 370);
  stage_->AddChild(green, 0);
  Sprite* added = Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  added->set_position(750, 410);
  added->set_color(Color3B(255, 0, 0));
  // Additive blending keeps all of what is below, so full red on full green gives yellow (255,
  // 255, 0).
  added->set_blend_func(kBlendAdditive);
  stage_->AddChild(added, 1, kAdditiveSprite);
}

void ShowcaseLayer::AddMovingSprites() {
  // A batch of six sprites showing the two frames of one texture.
  Texture* atlas = ShowcaseArt::Atlas();
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas);
  stage_->AddChild(batch, 1, kBatch);
  for (int i = 0; i < 6; ++i) {
    // Even sprites take the left frame and odd ones the right; they stand 44 apart, from x 40 to
    // 260.
    const float frame_x = static_cast<float>((i % 2) * ShowcaseArt::kAtlasFrame);
    Sprite* sprite = Sprite::CreateWithTexture(
        atlas, Rect(frame_x, 0, ShowcaseArt::kAtlasFrame, ShowcaseArt::kAtlasFrame));
    sprite->set_position(40.0f + 44.0f * static_cast<float>(i), 320);
    batch->AddChild(sprite);
  }

  // A checker that turns for ever and one that glides to and fro.
  Sprite* spinner = Sprite::CreateWithTexture(ShowcaseArt::Checker(32));
  spinner->set_position(60, 260);
  // A whole turn ends at the angle it began with, so the repeat shows no jump.
  spinner->RunAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
  stage_->AddChild(spinner, 1, kSpinner);

  Sprite* glider = Sprite::CreateWithTexture(ShowcaseArt::Checker(32));
  glider->set_position(120, 260);
  // The two moves must cancel out, because MoveBy is relative: x goes from 120 to 280 and back in
  // 3 seconds, and any remainder would make the sprite drift with every repeat.
  MoveBy* there = MoveBy::create(1.5f, Point(160, 0));
  glider->RunAction(RepeatForever::create(Sequence::create(
      {EaseInOut::create(there, 2.0f), EaseInOut::create(MoveBy::create(1.5f, Point(-160, 0)), 2.0f)})));
  stage_->AddChild(glider, 1);
}

}  // namespace engine
