#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/point.h"
#include "engine/base/size.h"
#include "engine/resource/missingassets.h"

namespace engine {

class Application;
class Director;
class Node;
class RecordingAudioEngine;
class Renderer;
class Scene;

// Runs the engine without a window: exact 1/60 s frames, touches at world points (origin
// bottom-left, y up), the back key, background and foreground, the node tree, the sounds played
// and the missing-asset record.
//
// Creating a harness resets every engine service (Services::ResetAll), sets the frame size and
// installs a RecordingAudioEngine; destroying it resets them again, so nothing leaks between
// tests.
class HeadlessHarness {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  struct Options {
    Size frame_size{800, 480};
    // The asset root; empty leaves the search paths empty.
    std::string asset_root;
    // Where the game may write; empty keeps the default.
    std::string writable_path;
  };

  HeadlessHarness();
  explicit HeadlessHarness(const Options& options);
  ~HeadlessHarness();
  HeadlessHarness(const HeadlessHarness&) = delete;
  HeadlessHarness& operator=(const HeadlessHarness&) = delete;

  Director* director() const;
  // Draw through this renderer (not owned); null returns to the null renderer.
  void set_renderer(Renderer* renderer);
  // The application whose background/foreground hooks Background() and Foreground() call
  // (not owned); defaults to Application::SharedApplication().
  void set_application(Application* application) { application_ = application; }

  // Runs the scene: the first one enters at once, later ones replace the running scene at the
  // next step.
  void RunScene(Scene* scene);
  // Runs the application's launch hook (which normally runs the first scene).
  bool Launch(Application* application);

  void Step(int frames = 1);
  // Whole frames covering the seconds (rounded to the nearest frame).
  void StepSeconds(double seconds);
  unsigned frames() const { return frames_; }
  double seconds() const { return frames_ * static_cast<double>(kFrameSeconds); }

  // Touch down and up at one point, with no frame between.
  void Tap(float x, float y);
  void Tap(const Point& point) { Tap(point.x, point.y); }
  // Touch down at `from`, `steps` moves towards `to` with one frame after each, touch up at `to`.
  void Drag(const Point& from, const Point& to, int steps);
  void TouchDown(const Point& point);
  void TouchMove(const Point& point);
  void TouchUp(const Point& point);
  void TouchCancel(const Point& point);
  void Back();
  // Cancels a touch that is down, then calls the application's background hook; the Director's
  // animation stops as on a phone if the hook stops it.
  void Background();
  void Foreground();

  Scene* running_scene() const;
  // Follows child tags from the running scene: {10, 3} is the child tagged 3 of the child tagged
  // 10. Null when a tag is not found.
  Node* FindByTagPath(const std::vector<int>& tags) const;
  // The first node in the tree (depth first) with the tag, or null.
  Node* FindByTag(int tag) const;
  // One line per node: indentation, class name, tag, position, visibility.
  std::string DumpTree() const;
  static std::string DumpTree(const Node* root);

  RecordingAudioEngine* audio() const;
  const std::vector<MissingAssets::Entry>& missing_assets() const;
  void ClearMissingAssets();

 private:
  Options options_;
  Application* application_ = nullptr;
  unsigned frames_ = 0;
  int next_touch_id_ = 0;
  int touch_id_ = 0;
};

}  // namespace engine
