/*
 * Builds a screen of sample nodes, after which only repeating actions, particles and touches
 * change it. scene() wraps a layer from create(), and init() makes the stage before calling the
 * Add methods, because each of them places its nodes there in 800x480 coordinates. Z orders decide
 * what covers what: colour backdrops are at 0, most nodes at 1 and the particles at 2. The control
 * callbacks write to the layer's two counters, which its getters expose.
 */
#include "showcase/showcaselayer.h"

#include "engine/action/eases.h"
#include "engine/action/moveby.h"
#include "engine/action/progressfromto.h"
#include "engine/action/repeatforever.h"
#include "engine/action/rotateby.h"
#include "engine/action/sequence.h"
#include "engine/base/create.h"
#include "engine/core/director.h"
#include "engine/resource/particleconfig.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/menuitemtoggle.h"
#include "engine/scene/particlesystem.h"
#include "engine/scene/progresstimer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "showcase/showcaseart.h"

namespace engine {

namespace {

constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 480;
constexpr int kCheckerSize = 64;
// A cache name only: AddLabels registers the digits drawn in memory under it, and the label then
// asks for the same name.
constexpr char kDigitsFrame[] = "showcase/digits.png";

Sprite* Picture(Texture* texture) {
  return Sprite::CreateWithTexture(texture);
}

}  // namespace

const char* const ShowcaseLayer::kFontFile =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

Scene* ShowcaseLayer::scene() {
  Scene* scene = Scene::create();
  scene->AddChild(ShowcaseLayer::create());
  return scene;
}

ShowcaseLayer* ShowcaseLayer::create() {
  return InitAndAutorelease(new ShowcaseLayer());
}

bool ShowcaseLayer::init() {
  if (!Layer::init()) return false;
  // Asks for key events, which KeyBackClicked answers.
  set_keypad_enabled(true);
  // Everything is placed on the design screen; the stage scales it to the frame.
  const Size frame = Director::SharedInstance()->win_size();
  stage_ = Node::create();
  stage_->set_content_size(Size(kDesignWidth, kDesignHeight));
  // Each axis has its own factor, so the stage fills the frame even when the shape differs:
  // 1600x480 gives 2 and 1, stretching everything sideways. At 800x480 both are 1 and the pictures
  // keep their pixel sizes.
  stage_->set_scale(frame.width / kDesignWidth, frame.height / kDesignHeight);
  AddChild(stage_, 0, kStage);
  AddStillSprites();
  AddMovingSprites();
  AddLabels();
  AddControls();
  AddProgressTimers();
  AddParticles();
  AddScrollView();
  return true;
}

void ShowcaseLayer::KeyBackClicked() {
  Director::SharedInstance()->End();
}

// Hands the sprite back already placed on the stage, so a caller can add the one change it wants
// to show.
Sprite* ShowcaseLayer::AddSprite(int tag, float x, float y) {
  Sprite* sprite = Sprite::CreateWithTexture(ShowcaseArt::Checker(kCheckerSize));
  sprite->set_position(x, y);
  stage_->AddChild(sprite, 1, tag);
  return sprite;
}

void ShowcaseLayer::AddStillSprites() {
  // Top row: pictures that stand still, each proving one way of drawing.
  AddSprite(kPlainSprite, 60, 410);
  // A quarter turn covers the same 64x64 square, so only the quadrant colours reveal it.
  AddSprite(kTurnedSprite, 150, 410)->set_rotation(90);
  AddSprite(kMirroredSprite, 240, 410)->set_flip_x(true);
  // The 64x64 picture becomes 96x32.
  AddSprite(kStretchedSprite, 340, 410)->set_scale(1.5f, 0.5f);

  // A turned picture inside a parent stretched unevenly: skewed on the screen.
  Node* skew = Node::create();
  skew->set_position(440, 410);
  skew->set_scale(1.5f, 0.75f);
  stage_->AddChild(skew, 1, kSkewParent);
  Sprite* skewed = Sprite::CreateWithTexture(ShowcaseArt::Checker(kCheckerSize));
  // The turn sits on the child and the stretch on the parent, so the stretch acts on the already
  // turned square. Its diagonals of about 90.5 become about 136 across and 68 high, a rhombus;
  // turn and scale on one sprite would leave a rectangle.
  skewed->set_rotation(45);
  skew->AddChild(skewed);

  Sprite* tinted =
      Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  tinted->set_position(540, 410);
  // The picture is plain white, so the tint alone decides the colour seen.
  tinted->set_color(Color3B(255, 128, 0));
  stage_->AddChild(tinted, 1, kTintedSprite);

  // Half-opaque white over blue, and red added onto green.
  LayerColor* blue = LayerColor::create(Color4B(0, 0, 255, 255), 110, 80);
  // The block is placed by its corner and centred behind the sprite: 585 + 110 / 2 = 640 and 370 +
  // 80 / 2 = 410.
  blue->set_position(585, 370);
  stage_->AddChild(blue, 0);
  Sprite* faded =
      Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  faded->set_position(640, 410);
  // 128 of 255 is just over half, so the overlap comes out near (128, 128, 255).
  faded->set_opacity(128);
  stage_->AddChild(faded, 1, kFadedSprite);

  LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 90, 80);
  green->set_position(705, 370);
  stage_->AddChild(green, 0);
  Sprite* added =
      Sprite::CreateWithTexture(ShowcaseArt::Solid(48, 48, Color4B(255, 255, 255, 255)));
  added->set_position(750, 410);
  added->set_color(Color3B(255, 0, 0));
  // Red added to the green behind it gives yellow, where normal blending would show plain red.
  added->set_blend_func(kBlendAdditive);
  stage_->AddChild(added, 1, kAdditiveSprite);
}

void ShowcaseLayer::AddMovingSprites() {
  // A batch of six sprites showing the two frames of one texture.
  Texture* atlas = ShowcaseArt::Atlas();
  SpriteBatch* batch = SpriteBatch::CreateWithTexture(atlas);
  stage_->AddChild(batch, 1, kBatch);
  for (int i = 0; i < 6; ++i) {
    // Even sprites take the left frame and odd ones the right: i = 3 gives 1 * 32 = 32.
    const float frame_x = static_cast<float>((i % 2) * ShowcaseArt::kAtlasFrame);
    Sprite* sprite = Sprite::CreateWithTexture(
        atlas, Rect(frame_x, 0, ShowcaseArt::kAtlasFrame, ShowcaseArt::kAtlasFrame));
    // Steps of 44 leave 12 between the 32-wide frames; the last sprite stands at 40 + 44 * 5 =
    // 260.
    sprite->set_position(40.0f + 44.0f * static_cast<float>(i), 320);
    batch->AddChild(sprite);
  }

  // A checker that turns for ever and one that glides to and fro.
  Sprite* spinner = Sprite::CreateWithTexture(ShowcaseArt::Checker(32));
  spinner->set_position(60, 260);
  // One whole turn every two seconds ends at the angle it began with, so the repeat shows no jump.
  spinner->RunAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
  stage_->AddChild(spinner, 1, kSpinner);

  Sprite* glider = Sprite::CreateWithTexture(ShowcaseArt::Checker(32));
  glider->set_position(120, 260);
  // Glides from x 120 to 260; the second move is its exact opposite, so the sprite doesn't drift
  // however often the pair repeats.
  MoveBy* there = MoveBy::create(1.5f, Point(140, 0));
  glider->RunAction(RepeatForever::create(
      Sequence::create({EaseInOut::create(there, 2.0f),
                        EaseInOut::create(MoveBy::create(1.5f, Point(-140, 0)), 2.0f)})));
  stage_->AddChild(glider, 1);
}

void ShowcaseLayer::AddLabels() {
  LabelTTF* title = LabelTTF::create("Coven Clash engine showcase", kFontFile, 26);
  title->set_position(590, 330);
  title->set_color(Color3B(255, 240, 200));
  stage_->AddChild(title, 1, kTitle);

  // A character-map label over seven-segment digits drawn in memory.
  SpriteFrameCache::SharedInstance()->AddSpriteFrame(
      SpriteFrame::create(ShowcaseArt::Digits(),
                          Rect(0, 0, ShowcaseArt::kDigitWidth * 10, ShowcaseArt::kDigitHeight)),
      kDigitsFrame);
  // The frame has to be in the cache before this lookup by name. '0' is the character of the first
  // cell, so '7' takes the cell starting at 7 * 16 = 112, which relies on Digits drawing its
  // figures in ascending order.
  LabelAtlas* digits = LabelAtlas::create("0123456789", kDigitsFrame, ShowcaseArt::kDigitWidth,
                                          ShowcaseArt::kDigitHeight, '0');
  digits->set_position(400, 260);
  stage_->AddChild(digits, 1, kDigits);
}

void ShowcaseLayer::AddControls() {
  // Made before the menu because the tap callback captures this pointer. The callback doesn't own
  // the label, so the label must stay on the stage as long as the menu can be tapped.
  LabelTTF* count = LabelTTF::create("taps: 0", kFontFile, 18);
  count->set_position(80, 150);
  stage_->AddChild(count, 1, kMenuTapCount);

  const Color4B dark(40, 40, 40, 255);
  MenuItemSprite* tap = MenuItemSprite::create(
      Picture(ShowcaseArt::Panel(120, 40, Color4B(120, 120, 140, 255), dark)),
      Picture(ShowcaseArt::Panel(120, 40, Color4B(220, 220, 240, 255), dark)), [this, count](Ref*) {
        ++menu_taps_;
        count->set_string("taps: " + std::to_string(menu_taps_));
      });
  tap->set_position(80, 190);

  // Off shows red, on shows green; a tap moves it on before its callback runs.
  MenuItemToggle* toggle = MenuItemToggle::create(
      nullptr, {MenuItemSprite::create(
                    Picture(ShowcaseArt::Panel(120, 40, Color4B(200, 40, 40, 255), dark)),
                    Picture(ShowcaseArt::Panel(120, 40, Color4B(240, 90, 90, 255), dark))),
                MenuItemSprite::create(
                    Picture(ShowcaseArt::Panel(120, 40, Color4B(40, 200, 40, 255), dark)),
                    Picture(ShowcaseArt::Panel(120, 40, Color4B(90, 240, 90, 255), dark)))});
  toggle->set_position(80, 100);
  // This tag is found under the menu, not directly under the stage, so a search goes through kMenu
  // first.
  toggle->set_tag(kToggle);

  Menu* menu = Menu::create({tap, toggle});
  // With the menu at the origin, the positions given to its items are stage positions.
  menu->set_position(0, 0);
  stage_->AddChild(menu, 1, kMenu);

  ControlButton* button =
      ControlButton::create(LabelTTF::create("Button", kFontFile, 20),
                            Picture(ShowcaseArt::Panel(40, 40, Color4B(70, 90, 160, 255), dark)));
  button->set_background_for_state(
      Picture(ShowcaseArt::Panel(40, 40, Color4B(120, 150, 230, 255), dark)),
      ControlState::kHighlighted);
  // Larger than the 40x40 background pictures, so the button's size comes from here and not from
  // them.
  button->set_preferred_size(Size(120, 50));
  button->set_position(230, 150);
  // Counts a press when the touch is lifted inside the button, not when it goes down.
  button->AddTarget(ControlEvent::kTouchUpInside,
                    [this](Ref*, ControlEvent) { ++button_presses_; });
  stage_->AddChild(button, 1, kButton);
}

void ShowcaseLayer::AddProgressTimers() {
  // Three quarters of a magenta square, sweeping clockwise from twelve o'clock.
  ProgressTimer* radial =
      ProgressTimer::create(Picture(ShowcaseArt::Solid(80, 80, Color4B(230, 0, 230, 255))));
  radial->set_type(ProgressTimer::Type::kRadial);
  // 75 percent is 270 degrees, which leaves the quarter between nine and twelve o'clock empty.
  radial->set_percentage(75);
  radial->set_position(360, 150);
  stage_->AddChild(radial, 1, kRadialTimer);

  // The left half of a cyan bar, growing rightwards.
  ProgressTimer* bar =
      ProgressTimer::create(Picture(ShowcaseArt::Solid(100, 30, Color4B(0, 230, 230, 255))));
  bar->set_type(ProgressTimer::Type::kBar);
  // The midpoint pins the bar at its left edge and the change rate lets only the width vary, so 50
  // percent shows 50x30 of the 100x30 picture.
  bar->set_midpoint(Point(0, 0.5f));
  bar->set_bar_change_rate(Point(1, 0));
  bar->set_percentage(50);
  bar->set_position(480, 150);
  stage_->AddChild(bar, 1, kBarTimer);

  // A small gauge that fills and empties for ever, driven by its action.
  ProgressTimer* gauge =
      ProgressTimer::create(Picture(ShowcaseArt::Solid(40, 40, Color4B(250, 210, 60, 255))));
  gauge->set_type(ProgressTimer::Type::kRadial);
  gauge->set_position(480, 205);
  // Each half starts at the value the other ends on, so the four-second cycle runs without a jump.
  gauge->RunAction(RepeatForever::create(Sequence::create(
      {ProgressFromTo::create(2.0f, 0, 100), ProgressFromTo::create(2.0f, 100, 0)})));
  stage_->AddChild(gauge, 1);
}

void ShowcaseLayer::AddParticles() {
  ParticleConfig fountain;
  fountain.max_particles = 80;
  fountain.duration = -1;
  // 40 a second living 1.5 seconds keeps about 60 alive. Even at the longest life of 1.8 seconds
  // that is 72, below max_particles, so the limit does not interrupt the flow.
  fountain.emission_rate = 40;
  fountain.lifespan = 1.5f;
  fountain.lifespan_variance = 0.3f;
  fountain.angle = 90;
  fountain.angle_variance = 20;
  fountain.speed = 90;
  fountain.speed_variance = 20;
  // Pulls against the upward speed: a particle starting at 90 comes to rest just as its 1.5
  // seconds end, 90 * 1.5 - 30 * 1.5 * 1.5 = 67.5 higher. That keeps a typical one within the
  // 110-high backdrop.
  fountain.gravity_y = -60;
  fountain.source_variance_x = 6;
  fountain.start_size = 18;
  fountain.start_size_variance = 4;
  fountain.end_size = 4;
  fountain.start_color = Color4F(1.0f, 0.7f, 0.2f, 1.0f);
  // Alpha reaches 0 at the end of life, so particles fade out and do not vanish abruptly.
  fountain.end_color = Color4F(1.0f, 0.1f, 0.0f, 0.0f);
  fountain.additive = true;
  // Added light shows on a dark backdrop (over nothing it would stay transparent).
  LayerColor* night = LayerColor::create(Color4B(25, 25, 50, 255), 90, 110);
  night->set_position(285, 225);
  stage_->AddChild(night, 0);
  ParticleSystem* particles = ParticleSystem::CreateWithConfig(fountain);
  particles->set_texture(ShowcaseArt::Spot(32));
  particles->set_position(330, 235);
  stage_->AddChild(particles, 2, kParticles);
}

void ShowcaseLayer::AddScrollView() {
  // Four tall blocks in a 220x200 window scrolled to the top; the content is wider than the
  // window, so clipping shows at its right edge too.
  Node* content = Node::create();
  content->set_content_size(Size(240, 800));
  for (int i = 0; i < 4; ++i) {
    LayerColor* block = LayerColor::create(kBlockColors[i], 240, 196);
    // Blocks are 196 high in steps of 200, which leaves gaps of 4: the first covers 2 to 198 and
    // the second starts at 202.
    block->set_position(0, 200.0f * static_cast<float>(i) + 2);
    content->AddChild(block);
  }
  ScrollView* scroll = ScrollView::create(Size(220, 200), content);
  scroll->set_direction(ScrollView::Direction::kVertical);
  scroll->set_position(560, 30);
  // The window height less the content height, 200 - 800 = -600, lines up the two top edges. The
  // window then shows content from 600 to 800, the last of kBlockColors; an offset of 0 would show
  // the first.
  scroll->set_content_offset(Point(0, -600));
  stage_->AddChild(scroll, 1, kScrollView);
}

}  // namespace engine
