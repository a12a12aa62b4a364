#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/notificationcenter.h"
#include "engine/platform/headless/harness.h"
#include "engine/platform/headless/headlesscapture.h"
#include "engine/scene/scene.h"

namespace engine {
class Node;
}

namespace widgettest {

// A notification heard by Recorder: its name and object.
using Heard = std::pair<std::string, uintptr_t>;

// A harness on the built assets, with the battle's and the dialogs' frame lists loaded, the
// shipped configuration read, the store in memory and one empty scene running. Widgets are
// added to scene_ and driven on the frame clock.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest();
  ~WidgetTest() override;

  // Starts recording every post of these names, in order, into heard_.
  void Listen(const std::vector<std::string>& names);
  // The names heard, in order.
  std::vector<std::string> HeardNames() const;
  // The sound effects played so far, as asset names; ForgetSounds clears the record.
  std::vector<std::string> PlayedEffects() const;
  void ForgetSounds();
  // A touch down and up on the middle of the node.
  void TapNode(const engine::Node* node);
  // The world point of the middle of the node.
  static engine::Point MiddleOf(const engine::Node* node);
  // Draws from now on through the software renderer.
  void StartCapture();
  // Saves the last frame as test-output/<name>.png and expects no asset to have been missed.
  void SaveShot(const std::string& name);

  std::unique_ptr<engine::HeadlessHarness> harness_;
  std::unique_ptr<engine::HeadlessCapture> capture_;
  engine::Scene* scene_ = nullptr;
  std::vector<Heard> heard_;
};

}  // namespace widgettest
