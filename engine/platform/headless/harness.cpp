/*
 * Runs the engine without a window for code that drives it step by step. Construction resets the
 * shared services and sets the frame size, paths and a recording audio engine; destruction resets
 * them again. Since the director and dispatchers are shared instances, harnesses must not overlap
 * in time. Input goes straight to the dispatchers, while game time moves only through Step, and
 * the tree can then be searched or dumped as text.
 */
#include "engine/platform/headless/harness.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/audio/audioengine.h"
#include "engine/audio/recording/recordingaudioengine.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/keypaddispatcher.h"
#include "engine/core/services.h"
#include "engine/core/touchdispatcher.h"
#include "engine/resource/fileutils.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

HeadlessHarness::HeadlessHarness() : HeadlessHarness(Options()) {}

// The reset comes first, ahead of the settings made here. Empty paths are skipped, leaving the
// file utilities' own values in place.
HeadlessHarness::HeadlessHarness(const Options& options) : options_(options) {
  Services::ResetAll();
  Director::SharedInstance()->set_frame_size(options_.frame_size);
  FileUtils* files = FileUtils::SharedInstance();
  if (!options_.asset_root.empty()) files->set_asset_root(options_.asset_root);
  if (!options_.writable_path.empty()) files->set_writable_path(options_.writable_path);
  AudioEngine::SetSharedInstance(std::unique_ptr<AudioEngine>(new RecordingAudioEngine()));
}

HeadlessHarness::~HeadlessHarness() {
  Services::ResetAll();
}

Director* HeadlessHarness::director() const {
  return Director::SharedInstance();
}

void HeadlessHarness::set_renderer(Renderer* renderer) {
  director()->set_renderer(renderer);
}

void HeadlessHarness::RunScene(Scene* scene) {
  if (director()->running_scene() == nullptr) {
    director()->RunWithScene(scene);
  } else {
    director()->ReplaceScene(scene);
  }
}

// Keeps a plain pointer and takes no ownership, so the application must outlive its use here. Null
// is stored too and returns false.
bool HeadlessHarness::Launch(Application* application) {
  application_ = application;
  return application != nullptr && application->ApplicationDidFinishLaunching();
}

void HeadlessHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Each frame advances by the same fixed step, whatever the real time taken, so runs don't
    // depend on the machine's speed.
    director()->MainLoop(kFrameSeconds);
    ++frames_;
  }
}

void HeadlessHarness::StepSeconds(double seconds) {
  // Rounds to the nearest whole frame; less than half a frame runs none.
  Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// No frame runs between down and up; call Step afterwards to let the game advance.
void HeadlessHarness::Tap(float x, float y) {
  TouchDown(Point(x, y));
  TouchUp(Point(x, y));
}

// Runs one frame after each move: from x 0 to 100 in 4 steps it reports 25, 50, 75 and 100. With
// zero steps it sends only down and up, and no frame runs.
void HeadlessHarness::Drag(const Point& from, const Point& to, int steps) {
  TouchDown(from);
  for (int i = 1; i <= steps; ++i) {
    TouchMove(Point::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Step(1);
  }
  TouchUp(to);
}

void HeadlessHarness::TouchDown(const Point& point) {
  // Each press gets a new id, which move, up and cancel then reuse. Only the latest press can be
  // continued, so finish one touch before starting another.
  touch_id_ = next_touch_id_++;
  director()->touch_dispatcher()->TouchesBegan(touch_id_, point);
}

void HeadlessHarness::TouchMove(const Point& point) {
  director()->touch_dispatcher()->TouchesMoved(touch_id_, point);
}

void HeadlessHarness::TouchUp(const Point& point) {
  director()->touch_dispatcher()->TouchesEnded(touch_id_, point);
}

void HeadlessHarness::TouchCancel(const Point& point) {
  director()->touch_dispatcher()->TouchesCancelled(touch_id_, point);
}

void HeadlessHarness::Back() {
  director()->keypad_dispatcher()->DispatchBackClicked();
}

void HeadlessHarness::Background() {
  Application* app = application_ ? application_ : Application::SharedApplication();
  if (app) {
    app->EnterBackground();
  } else {
    // With no application to pass the call on to, only the touch in progress is cancelled.
    director()->touch_dispatcher()->CancelActiveTouch();
  }
}

void HeadlessHarness::Foreground() {
  Application* app = application_ ? application_ : Application::SharedApplication();
  if (app) app->ApplicationWillEnterForeground();
}

Scene* HeadlessHarness::running_scene() const {
  return director()->running_scene();
}

// Follows one tag per level from the running scene: {3, 7} means the child tagged 7 of the scene's
// child tagged 3. An empty list gives the scene itself, and a missing step gives null.
Node* HeadlessHarness::FindByTagPath(const std::vector<int>& tags) const {
  Node* node = running_scene();
  for (int tag : tags) {
    if (node == nullptr) return nullptr;
    node = node->GetChildByTag(tag);
  }
  return node;
}

namespace {
// Tests a child before its descendants and finishes one branch before the next, so the first match
// in that order wins. The starting node's own tag is not tested.
Node* FindDepthFirst(Node* node, int tag) {
  for (Node* child : node->children()) {
    if (child->tag() == tag) return child;
    if (Node* found = FindDepthFirst(child, tag)) return found;
  }
  return nullptr;
}

std::string ClassName(const Node* node) {
  const char* mangled = typeid(*node).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is freed here after being copied into
  // `name`. On failure the pointer is null, which free accepts, and the mangled name is used.
  std::free(demangled);
  return name;
}

void Dump(const Node* node, int depth, std::string* out) {
  char line[256];
  // Printing an empty string with width depth * 2 makes the indent: depth 3 gives six spaces. A
  // line is cut to fit the buffer.
  std::snprintf(line, sizeof(line), "%*s%s tag=%d pos=(%.1f,%.1f) z=%d%s\n", depth * 2, "",
                ClassName(node).c_str(), node->tag(), node->position().x, node->position().y,
                node->z_order(), node->visible() ? "" : " hidden");
  *out += line;
  for (const Node* child : node->children()) Dump(child, depth + 1, out);
}
}  // namespace

Node* HeadlessHarness::FindByTag(int tag) const {
  Node* root = running_scene();
  return root ? FindDepthFirst(root, tag) : nullptr;
}

std::string HeadlessHarness::DumpTree() const {
  return DumpTree(running_scene());
}

std::string HeadlessHarness::DumpTree(const Node* root) {
  std::string out;
  if (root) Dump(root, 0, &out);
  return out;
}

RecordingAudioEngine* HeadlessHarness::audio() const {
  // Gives null when the shared engine is of another type, for instance after being replaced.
  return dynamic_cast<RecordingAudioEngine*>(AudioEngine::SharedInstance());
}

const std::vector<MissingAssets::Entry>& HeadlessHarness::missing_assets() const {
  return MissingAssets::entries();
}

void HeadlessHarness::ClearMissingAssets() {
  MissingAssets::Clear();
}

}  // namespace engine
