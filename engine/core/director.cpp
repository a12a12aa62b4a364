/*
 * Holds a stack of retained scenes and runs the game one frame at a time. A stack change records
 * the new top in next_scene_, and MainLoop makes the switch through SetNextScene after the
 * scheduler's update. The stack and running_scene_ each own a reference; next_scene_ owns none and
 * relies on the stack's. End only sets a flag, so scenes are purged at the start of the next
 * MainLoop and not inside a callback.
 */
#include "engine/core/director.h"

#include <algorithm>

#include "engine/base/autoreleasepool.h"
#include "engine/base/log.h"
#include "engine/core/actionmanager.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/core/scheduler.h"
#include "engine/core/touchdispatcher.h"
#include "engine/render/null/nullrenderer.h"
#include "engine/scene/scene.h"

namespace engine {

Director* Director::SharedInstance() {
  static Director* director = new Director();  // lives for the whole process
  return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      action_manager_(new ActionManager()),
      touch_dispatcher_(new TouchDispatcher()),
      keypad_dispatcher_(new KeypadDispatcher()),
      null_renderer_(new NullRenderer()) {
  scheduler_->set_action_manager(action_manager_.get());
}

Director::~Director() = default;

void Director::Reset() {
  Director* d = SharedInstance();
  // Scenes go first, while the services their clean-up may call still exist.
  d->PurgeScenes();
  AutoreleasePool::SharedInstance()->Drain();
  d->action_manager_->RemoveAllActions();
  d->scheduler_->UnscheduleAll();
  // Drains again for whatever the two removals above autoreleased, before the old services are
  // destroyed.
  AutoreleasePool::SharedInstance()->Drain();
  // The old scheduler holds a plain pointer to the old action manager, so it is destroyed first.
  d->scheduler_.reset(new Scheduler());
  d->action_manager_.reset(new ActionManager());
  d->scheduler_->set_action_manager(d->action_manager_.get());
  d->touch_dispatcher_.reset(new TouchDispatcher());
  d->keypad_dispatcher_.reset(new KeypadDispatcher());
  d->null_renderer_.reset(new NullRenderer());
  d->renderer_ = nullptr;
  d->purge_ = false;
  d->ended_ = false;
  d->animating_ = true;
  d->animation_interval_ = 1.0 / 60;
  d->projection_ = Projection::k2D;
  d->frame_size_ = Size();
  d->total_frames_ = 0;
  d->total_time_ = 0;
}

Renderer* Director::renderer() const {
  return renderer_ ? renderer_ : static_cast<Renderer*>(null_renderer_.get());
}

void Director::RunWithScene(Scene* scene) {
  if (scene == nullptr) return;
  if (running_scene_ != nullptr || !scene_stack_.empty()) {
    Log(LogPriority::kWarn, "Director::RunWithScene: a scene runs already; replacing it");
    ReplaceScene(scene);
    return;
  }
  ended_ = false;
  purge_ = false;
  // This is the stack's reference; SetNextScene takes another for running_scene_.
  scene->Retain();
  scene_stack_.push_back(scene);
  next_scene_ = scene;
  SetNextScene();
  StartAnimation();
}

void Director::ReplaceScene(Scene* scene) {
  if (scene == nullptr) return;
  if (scene_stack_.empty()) {
    RunWithScene(scene);
    return;
  }
  // Retained before the old scene is dropped, so replacing a scene with itself cannot free it.
  scene->Retain();
  Scene* gone = scene_stack_.back();
  scene_stack_.back() = scene;
  next_scene_ = scene;
  Drop(gone);
}

void Director::PushScene(Scene* scene) {
  if (scene == nullptr) return;
  if (scene_stack_.empty()) {
    RunWithScene(scene);
    return;
  }
  scene->Retain();
  scene_stack_.push_back(scene);
  next_scene_ = scene;
}

void Director::PopScene() {
  if (scene_stack_.empty()) return;
  if (scene_stack_.size() == 1) {
    // The last scene stays on the stack until the next frame purges it.
    End();
    return;
  }
  Scene* gone = scene_stack_.back();
  scene_stack_.pop_back();
  // With A below B, popping B makes A the next scene.
  next_scene_ = scene_stack_.back();
  Drop(gone);
}

bool Director::OnStack(const Scene* scene) const {
  return std::find(scene_stack_.begin(), scene_stack_.end(), scene) != scene_stack_.end();
}

void Director::Drop(Scene* scene) {
  // The running scene is cleaned up when the next one takes its place. One that never ran
  // (replaced or popped in the frame it was given) is cleaned up now: the actions and timers
  // its nodes started would otherwise hold it for ever.
  if (scene != running_scene_ && scene != next_scene_ && !OnStack(scene)) scene->Cleanup();
  // A scene still running survives this through the reference running_scene_ holds.
  scene->Release();
}

void Director::End() {
  purge_ = true;
}

void Director::SetNextScene() {
  Scene* next = next_scene_;
  // Cleared before the callbacks, so a change requested in OnEnter stays recorded for a later
  // frame.
  next_scene_ = nullptr;
  // A push and a pop within one frame lead back to the running scene, which then neither exits nor
  // enters.
  if (next == running_scene_) return;
  // The old scene is held by running_scene_ alone once it left the stack.
  Scene* old = running_scene_;
  if (old != nullptr) {
    old->OnExit();
    // Covered by a push it stays on the stack; replaced or popped it is gone for good.
    if (!OnStack(old)) old->Cleanup();
  }
  running_scene_ = next;
  if (running_scene_ != nullptr) {
    running_scene_->Retain();
    running_scene_->OnEnter();
    running_scene_->OnEnterTransitionDidFinish();
  }
  // Released last, since this may be the final reference to a replaced or popped scene.
  if (old != nullptr) old->Release();
}

void Director::PurgeScenes() {
  next_scene_ = nullptr;
  if (running_scene_ != nullptr) {
    Scene* old = running_scene_;
    // Cleared first, so callbacks made during the exit find no running scene.
    running_scene_ = nullptr;
    if (old->is_running()) old->OnExit();
    old->Cleanup();
    old->Release();
  }
  // Covered scenes left the stage when they were covered; they only need their clean-up.
  std::vector<Scene*> stack;
  // Swapped into a local list, so a callback that changes scene_stack_ cannot disturb the loop.
  stack.swap(scene_stack_);
  for (Scene* scene : stack) {
    scene->Cleanup();
    scene->Release();
  }
}

void Director::MainLoop(float dt) {
  // Handled before the update: the frame after End neither steps the scheduler nor draws, and only
  // drains the pool. RunWithScene can start the loop again.
  if (purge_) {
    purge_ = false;
    PurgeScenes();
    ended_ = true;
    animating_ = false;
  }
  if (animating_) {
    scheduler_->Update(dt);
    if (next_scene_ != nullptr) SetNextScene();
    Draw();
    ++total_frames_;
    total_time_ += dt;
  }
  AutoreleasePool::SharedInstance()->Drain();
}

void Director::Draw() {
  Renderer* r = renderer();
  // The renderer gets a complete begin and end pair even when no scene is running.
  r->BeginFrame(frame_size_);
  if (running_scene_ != nullptr) running_scene_->Visit(r, AffineTransform::Identity());
  r->EndFrame();
}

Point Director::ConvertToGL(const Point& window_point) const {
  // In a frame 320 high, window y 20 becomes 300; ConvertToUI subtracts the same way to get 20
  // back.
  return Point(window_point.x, frame_size_.height - window_point.y);
}

Point Director::ConvertToUI(const Point& world_point) const {
  return Point(world_point.x, frame_size_.height - world_point.y);
}

}  // namespace engine
