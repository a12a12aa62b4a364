// The level map and the screens around it on the headless frame clock: a started game (loading
// done, at the main menu) whose stored progress a test sets before it opens the map.
#pragma once

#include <string>

#include "../shell/shellfixture.h"
#include "engine/scene/controlbutton.h"

class CLevelChildLayer;
class CLevelMainLayer;

namespace progresstest {

class ProgressTest : public shelltest::ShellTest {
 protected:
  void SetUp() override;

  // Stored progress of a player past the first-time guidance: the map's hints are done and the
  // first-start flag is off.
  void SetSeasonedPlayer();
  void SetProgress(int max_unlock, int energy);
  // The energy held and the start of its refill period, `minutes_ago` before now.
  void SetEnergy(int energy, int minutes_ago);
  // A new map scene, run, and the frames up to its after-load step.
  void OpenMap(int frames = 2);
  CLevelMainLayer* Map() const;
  CLevelChildLayer* Strip() const;
  engine::ControlButton* LevelButton(int level) const;
  // A tap on a level's button as it is on the screen (the strip scrolled there first).
  void TapLevel(int level);
  void ScrollTo(int level);
  // Writes the frame to test-output/progress/NAME.png.
  void SaveShot(const std::string& name);
};

}  // namespace progresstest
