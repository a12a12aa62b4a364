#include "gamepage/proplayer/animatelayer.h"

#include <utility>

#include "engine/base/create.h"
#include "engine/core/notificationcenter.h"
#include "engine/core/services.h"
#include "engine/scene/sprite.h"
#include "engine/scene/spritebatch.h"
#include "gamepage/proplayer/raystar.h"
#include "shell/notificationnames.h"
#include "util/spriteutil.h"
#include "util/windowutil.h"

namespace {

constexpr int kBatchCapacity = 60;

// The pools' rotating indices, shared by every battle of the process.
int node_index = 0;
int star_index = 0;

// A flight's landing, kept on its pool sprite as the sprite's user object.
class PendingLanding : public engine::Ref {
 public:
  explicit PendingLanding(std::function<void()> landing) : landing_(std::move(landing)) {}
  std::function<void()> Take() { return std::move(landing_); }

 private:
  std::function<void()> landing_;
};

// A member is free when it is hidden and carries no flight (a flight may hide its sprite for a
// while at its start).
bool IsFree(const engine::Node* member) {
  return !member->visible() && !member->user_object();
}

// The first free member from `*index` on, trying each member once; the member at the index
// when none is free. The index moves one past the answer.
template <class T, int N>
T* Pick(T* const (&members)[N], int* index) {
  if (*index > N - 1) *index = 0;
  int chosen = *index;
  for (int tries = 0; tries < N; ++tries) {
    const int i = (*index + tries) % N;
    if (IsFree(members[i])) {
      chosen = i;
      break;
    }
  }
  *index = chosen + 1;
  AnimateLayer::Land(members[chosen]);
  return members[chosen];
}

}  // namespace

AnimateLayer* AnimateLayer::create() {
  return engine::InitAndAutorelease(new AnimateLayer());
}

bool AnimateLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Services::AddResetHandler(&AnimateLayer::Reset);
  batch_ = engine::SpriteBatch::create("gamepage/gamepage0.png", kBatchCapacity);
  AddChild(batch_);
  for (engine::Sprite*& node : nodes_) {
    node = SpriteUtil::GetSprite("anim/dd.png");
    node->set_visible(false);
    batch_->AddChild(node);
  }
  for (RayStar*& star : stars_) {
    star = RayStar::create();
    star->set_visible(false);
    star->set_scale(WindowUtil::button_scale);
    batch_->AddChild(star);
  }
  return true;
}

void AnimateLayer::OnEnter() {
  engine::Layer::OnEnter();
  auto* center = engine::NotificationCenter::SharedInstance();
  center->AddObserver(this, &AnimateLayer::AnswerNode, notify::kGetAvailableNode);
  center->AddObserver(this, &AnimateLayer::AnswerStar, notify::kGetAvailableStar);
}

void AnimateLayer::OnExit() {
  auto* center = engine::NotificationCenter::SharedInstance();
  center->RemoveObserver(this, notify::kGetAvailableNode);
  center->RemoveObserver(this, notify::kGetAvailableStar);
  engine::Layer::OnExit();
}

void AnimateLayer::AnswerNode(uintptr_t answer) {
  if (answer) *reinterpret_cast<engine::Sprite**>(answer) = Pick(nodes_, &node_index);
}

void AnimateLayer::AnswerStar(uintptr_t answer) {
  if (answer) *reinterpret_cast<RayStar**>(answer) = Pick(stars_, &star_index);
}

void AnimateLayer::Pause() {
  batch_->set_visible(false);
}

void AnimateLayer::Resume() {
  batch_->set_visible(true);
}

void AnimateLayer::SetLanding(engine::Node* member, std::function<void()> landing) {
  PendingLanding* pending = new PendingLanding(std::move(landing));
  member->set_user_object(pending);
  pending->Release();
}

void AnimateLayer::Land(engine::Node* member) {
  auto* pending = dynamic_cast<PendingLanding*>(member->user_object());
  if (!pending) return;
  std::function<void()> landing = pending->Take();
  member->set_user_object(nullptr);
  if (landing) landing();
}

void AnimateLayer::Reset() {
  node_index = 0;
  star_index = 0;
}
