// The layout reader over any text: it never crashes, reads out of bounds or leaks, whatever the
// classes, attributes and nesting; every built tree is freed with the frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/layout/layoutowner.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/missingassets.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

// Binds everything it is offered.
class GreedyOwner : public engine::LayoutOwner {
 public:
  bool AssignLayoutMember(const std::string&, engine::Node*) override { return true; }
  engine::MenuItem::Callback ResolveMenuSelector(const std::string&) override {
    return [](engine::Ref*) {};
  }
  engine::ControlButton::Callback ResolveControlSelector(const std::string&) override {
    return [](engine::Ref*, engine::ControlEvent) {};
  }
};

// A custom class that owns the bindings inside it.
class GreedyLayer : public engine::Layer, public GreedyOwner {
 public:
  static GreedyLayer* create() {
    auto* layer = new GreedyLayer();
    layer->init();
    layer->Autorelease();
    return layer;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::HeadlessHarness* harness = [] {
    engine::SetLogSink([](engine::LogPriority, const std::string&) {});
    return new engine::HeadlessHarness();
  }();
  static std::unique_ptr<engine::NodeLoaderLibrary> library = [] {
    auto made = engine::NodeLoaderLibrary::CreateWithDefaults();
    // The custom classes of the shipped layout too, so that its seed builds a whole tree.
    for (const char* name : {"Greedy", "CLevelMainLayer", "CLevelChildLayer"})
      made->RegisterCustomClass<GreedyLayer>(name);
    return made;
  }();
  const std::string xml(reinterpret_cast<const char*>(data), size);
  GreedyOwner owner;
  engine::Node* root = engine::LayoutReader(library.get()).ReadNodeGraphFromString(xml, &owner);
  if (root) {
    engine::Scene* scene = engine::Scene::create();
    scene->AddChild(root);
    harness->RunScene(scene);
    harness->Tap(100, 100);
  }
  harness->Step();
  // Frames the input names are recorded as missing; the record would grow with every input.
  engine::MissingAssets::Clear();
  return 0;
}
