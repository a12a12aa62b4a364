// A whole start of the game on the headless frame clock: a fresh data folder kept in memory, the
// wall clock fixed at noon, the real assets, and helpers to find and press the screens' parts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless/harness.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "shell/gameapplication.h"

namespace shelltest {

// 23 December 2025, 12:00 UTC, a Tuesday.
constexpr double kSomeNoon = 1766491200;
constexpr double kDay = 24 * 60 * 60;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new harness and a new application object, as at a start of the program; the stored
  // settings survive unless `fresh_data`.
  void Restart(bool fresh_data = false);
  // The application's launch (the loading screen enters at once).
  void Launch(bool random_seeded_by_host = false);
  // Launch, then the frames up to the main menu.
  void LaunchToMainMenu();

  // The running scene's root layer, when it is a T.
  template <class T>
  T* Root() const {
    engine::Scene* scene = harness_->running_scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front());
  }
  // Steps frames until the root layer is a T (at most `frames`); true when it is.
  template <class T>
  bool StepUntil(int frames) {
    for (int i = 0; i < frames && !Root<T>(); ++i) harness_->Step();
    return Root<T>() != nullptr;
  }
  // A tap at the middle of the node as it is on the screen.
  void TapNode(const engine::Node* node);
  // The bridge commands sent to the Java side since the last call, as "command signature value".
  std::vector<std::string> TakeBridgeCommands();

  std::unique_ptr<engine::HeadlessHarness> harness_;
  std::unique_ptr<GameApplication> application_;
  std::vector<std::string> log_;
};

}  // namespace shelltest
