/*
 * Puts two linked boards on one headless scene and gathers what happens to them in a single event
 * list. MakeSides builds both, gives each a handler and a bar, and links them as opponents before
 * they join the scene. From then on the landing hooks note events stamped with the harness frame;
 * hits also add up damage, and locks go on to the real board. The bars write through their side,
 * while the two notification observers write to the list directly, without a side name.
 * TearDownSides undoes all this, so one test can build several pairs.
 */
#include "sidefixture.h"

#include <algorithm>

#include "engine/core/notificationcenter.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/aihandler.h"
#include "gamepage/proplayer/animatelayer.h"
#include "gamepage/proplayer/playerhandler.h"
#include "gamepage/proplayer/prop.h"
#include "shell/notificationnames.h"

namespace sidetest {

Bar* Bar::create(Side* side, const engine::Point& end) {
  Bar* bar = new Bar();
  bar->init(kMaximum, gameconfig::kPlayerLose);
  bar->side_ = side;
  bar->end_ = end;
  bar->Autorelease();
  return bar;
}

int Bar::AddProgress(int amount) {
  side_->Note("gain " + std::to_string(amount));
  // The event holds the amount asked for, the return value what fitted. At 9990 HP a gain of 50 is
  // noted as 50 but returns 10.
  const int gained = std::min(amount, kMaximum - hp_);
  hp_ += gained;
  return gained;
}

int Bar::SubProgress(int amount) {
  side_->Note("lose " + std::to_string(amount));
  // HP stops at 0, so a loss of 50 at 30 HP returns 30.
  const int lost = std::min(amount, hp_);
  hp_ -= lost;
  return lost;
}

Side* Side::create(const std::string& name, float scale, Witch* witch, Witch* oppo_witch,
                   engine::HeadlessHarness* clock, Events* events, int seed) {
  Side* side = new Side();
  side->name_ = name;
  side->scale_ = scale;
  side->clock_ = clock;
  side->events_ = events;
  if (!side->init(PropLayerInfo(seed, witch, oppo_witch))) {
    delete side;
    return nullptr;
  }
  side->Autorelease();
  return side;
}

// The crit flag belongs to the attacker, so it is read from the opposite layer, and a side without
// an opponent takes no crits. A dodged hit is still noted, but adds no damage.
void Side::SubHPValue(bool strong) {
  const bool crit = oppo_layer() && oppo_layer()->is_crit();
  Note(std::string("hit ") + (strong ? "strong" : "plain") + (crit ? " crit" : "") +
       (is_hide() ? " dodged" : ""));
  if (is_hide()) return;
  int d = kKnifeDamage * (crit ? 2 : 1);
  // Doubling comes first and the arithmetic is in integers: a plain knife takes 10, a strong one
  // 15, a crit 20 and a strong crit 30.
  if (strong) d = d * 3 / 2;
  damage_taken_ += d;
}

void Side::LockPropWithInfo(HandCuffInfo* info) {
  Note(std::string("lock ") + (info->is_strong ? "strong" : "plain"));
  PropLayer::LockPropWithInfo(info);
}

void Side::InitCenterPositions() {
  // The half-size board sits in the upper right, as the opponent's does.
  if (scale_ < 1) {
    wood_rect()->set_scale(scale_);
    wood_rect()->set_position(engine::Point(525, 210));
  }
  // Both loops include kSize, so positions are also set for one column and one row beyond the
  // board.
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) {
      set_center_position(x, y, wood_rect()->position() + Prop::GetCenterPosition(x, y) * scale_);
    }
  }
}

void Side::SetKinds(const std::vector<std::string>& rows) {
  for (int x = 0; x < kSize; ++x) {
    // Row 0 is the bottom one and is therefore read from the last string.
    for (int y = 0; y < kSize; ++y) prop_at(x, y)->FallIn(x, y, y, rows[kSize - 1 - y][x] - '0');
  }
}

void Side::Note(const std::string& event) {
  events_->push_back(std::to_string(clock_->frames()) + " " + name_ + " " + event);
}

SideTest::SideTest() {
  engine::HeadlessHarness::Options options;
  options.asset_root = COVEN_RESOURCES_DIR;
  harness_ = std::make_unique<engine::HeadlessHarness>(options);
  auto* frames = engine::SpriteFrameCache::SharedInstance();
  EXPECT_TRUE(frames->AddSpriteFramesWithFile("prop.plist"));
  EXPECT_TRUE(frames->AddSpriteFramesWithFile("gamepage/gamepage0.plist"));
  scene_ = engine::Scene::create();
  harness_->RunScene(scene_);
}

SideTest::~SideTest() {
  EXPECT_TRUE(harness_->missing_assets().empty());
  // The harness goes down here, while events_, which the sides point to, still exists. Left to the
  // members' own destruction, events_ would go first.
  harness_.reset();
}

void SideTest::MakeSides(Witch* player_witch, Witch* ai_witch, bool with_pool) {
  player_ = Side::create("player", 1.0f, player_witch, ai_witch, harness_.get(), &events_);
  // The seed differs from the default of 5 that the player's side uses, so the two boards do not
  // draw from the same one.
  ai_ = Side::create("ai", 0.5f, ai_witch, player_witch, harness_.get(), &events_, 6);
  player_->set_prop_handler(PlayerHandler::create(player_));
  ai_->set_prop_handler(AIHandler::create(ai_));
  for (Side* side : {player_, ai_}) {
    Bar* bar = Bar::create(side, engine::Point(side == player_ ? 60 : 740, 455));
    side->AddChild(bar);
    side->set_hp_progress(bar);
  }
  // The links can be set only once both sides exist; each side finds its attacker's crit flag
  // through them.
  player_->set_oppo_layer(ai_);
  ai_->set_oppo_layer(player_);
  scene_->AddChild(ai_);
  scene_->AddChild(player_);
  if (with_pool) {
    pool_ = AnimateLayer::create();
    scene_->AddChild(pool_);
  }
  // Both observers are registered under this fixture, which lets TearDownSides remove them with
  // one call.
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this, [this](uintptr_t) { events_.push_back(std::to_string(frame()) + " shake"); },
      notify::kShake);
  engine::NotificationCenter::SharedInstance()->AddObserver(
      this,
      [this](uintptr_t strong) {
        events_.push_back(std::to_string(frame()) + " coin " + (strong ? "strong" : "plain"));
      },
      notify::kAddCoin);
}

void SideTest::TearDownSides() {
  for (engine::Node* node : {static_cast<engine::Node*>(player_), static_cast<engine::Node*>(ai_),
                             static_cast<engine::Node*>(pool_)}) {
    // The pool is null when the sides were made without one.
    if (node) node->RemoveFromParent();
  }
  player_ = ai_ = nullptr;
  pool_ = nullptr;
  events_.clear();
  engine::NotificationCenter::SharedInstance()->RemoveAllObservers(this);
}

int SideTest::FramesFor(double seconds) {
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 28.6 frames become 29.
  return static_cast<int>(seconds / engine::HeadlessHarness::kFrameSeconds + 0.5);
}

Events SideTest::EventsWith(const std::string& what) const {
  Events found;
  for (const std::string& event : events_) {
    // This matches any part of the text, so "hit" finds plain, strong and dodged hits of both
    // sides, while "ai hit" narrows it to one side.
    if (event.find(what) != std::string::npos) found.push_back(event);
  }
  return found;
}

}  // namespace sidetest
