#pragma once

#include <memory>
#include <vector>

#include "engine/base/point.h"
#include "engine/base/size.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class NullRenderer;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// The scene stack and the frame loop.
//
// MainLoop(dt) is one frame: the scheduler (timers, per-frame updates, actions; scaled by the
// time scale), then a pending scene change, then drawing through the current renderer, then the
// autorelease pool drains. ReplaceScene, PushScene and PopScene take effect in the next frame,
// after its updates, so a scene may replace itself from inside its own callbacks. RunWithScene
// with no running scene enters the scene at once.
//
// A scene covered by a push leaves the stage and enters again when the scene above it is
// popped. A replaced or popped scene leaves the stage and is cleaned up (every action and timer
// of its nodes stops) before it is released; so is one replaced or popped before it ever ran.
class Director {
 public:
  enum class Projection { k2D, k3D };

  static Director* SharedInstance();
  // Ends the scene stack and gives the Director fresh services (see Services::ResetAll).
  static void Reset();

  void RunWithScene(Scene* scene);
  void ReplaceScene(Scene* scene);
  void PushScene(Scene* scene);
  void PopScene();
  // Ends the scene stack in the next frame; ended() turns true then.
  void End();
  bool ended() const { return ended_; }

  Scene* running_scene() const { return running_scene_; }
  size_t scene_stack_size() const { return scene_stack_.size(); }

  // One frame of dt seconds.
  void MainLoop(float dt);
  // A stopped Director's MainLoop only drains the autorelease pool.
  void StopAnimation() { animating_ = false; }
  void StartAnimation() { animating_ = true; }
  bool animating() const { return animating_; }

  // The engine draws in 2-D whatever is set; the setting is kept for the game to read back.
  Projection projection() const { return projection_; }
  void set_projection(Projection projection) { projection_ = projection; }

  double animation_interval() const { return animation_interval_; }
  void set_animation_interval(double seconds) { animation_interval_ = seconds; }

  // The window in points (the engine draws one point per pixel).
  Size win_size() const { return frame_size_; }
  Size frame_size() const { return frame_size_; }
  void set_frame_size(const Size& size) { frame_size_ = size; }
  Size visible_size() const { return frame_size_; }
  Point visible_origin() const { return Point(); }
  // Window coordinates (origin top-left, y down) to world points (origin bottom-left, y up),
  // and back.
  Point ConvertToGL(const Point& window_point) const;
  Point ConvertToUI(const Point& world_point) const;

  Scheduler* scheduler() const { return scheduler_.get(); }
  ActionManager* action_manager() const { return action_manager_.get(); }
  TouchDispatcher* touch_dispatcher() const { return touch_dispatcher_.get(); }
  KeypadDispatcher* keypad_dispatcher() const { return keypad_dispatcher_.get(); }

  // Draws through this renderer (not owned); null selects the built-in null renderer.
  void set_renderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const;

  unsigned total_frames() const { return total_frames_; }
  // Seconds of (unscaled) frame time run so far.
  double total_time() const { return total_time_; }

 private:
  Director();
  ~Director();
  void SetNextScene();
  void PurgeScenes();
  bool OnStack(const Scene* scene) const;
  // Gives up the stack's reference to a scene taken off it.
  void Drop(Scene* scene);
  void Draw();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> action_manager_;
  std::unique_ptr<TouchDispatcher> touch_dispatcher_;
  std::unique_ptr<KeypadDispatcher> keypad_dispatcher_;
  std::unique_ptr<NullRenderer> null_renderer_;
  Renderer* renderer_ = nullptr;
  std::vector<Scene*> scene_stack_;
  Scene* running_scene_ = nullptr;
  Scene* next_scene_ = nullptr;
  bool purge_ = false;
  bool ended_ = false;
  bool animating_ = true;
  double animation_interval_ = 1.0 / 60;
  Projection projection_ = Projection::k2D;
  Size frame_size_;  // set by the host before the first scene
  unsigned total_frames_ = 0;
  double total_time_ = 0;
};

}  // namespace engine
