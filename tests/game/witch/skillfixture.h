#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/gamepage/proplayer/sidefixture.h"

class Witch;

namespace sidetest {

// A battle of the two stand-in sides for one witch's skills, with the shipped configuration and
// every witch's pictures loaded.
class WitchSkillTest : public SideTest {
 protected:
  using Cell = std::pair<int, int>;
  // An event the way the tests expect it: seconds after the cast and the event's text.
  using Timed = std::pair<double, std::string>;

  WitchSkillTest();
  ~WitchSkillTest() override;

  // A new battle (the witch's Reset, new boards) with the witch on the player's side or on the
  // opponent's; `own_` and `oppo_` are her board and the other one.
  // `other` fights on the other board (none: no witch there).
  void MakeBattle(Witch* witch, bool on_player_side, Witch* other = nullptr);
  // The battle is left in the middle: the boards go and a new scene replaces the battle's (the
  // delayed calls made on the old one are dropped with it). The witch is not told.
  void LeaveBattle();
  // The cells whose props a skill holds.
  static std::set<Cell> Held(const PropLayer* board);
  // The events that mention `what`, each as its frame counted from `start` and its text without
  // the frame.
  std::vector<std::pair<int, std::string>> Since(int start, const std::string& what) const;
  // Checks that the events mentioning `what` are `expected`, each within a frame of its time.
  void ExpectTimeline(int start, const std::string& what, const std::vector<Timed>& expected);
  // The effects played since the `from`-th, from "music/" on.
  std::vector<std::string> SoundsFrom(size_t from) const;
  size_t SoundCount() const;
  // "player" or "ai" for a board.
  std::string NameOf(const PropLayer* board) const { return board == player_ ? "player" : "ai"; }

  Side* own_ = nullptr;
  Side* oppo_ = nullptr;
};

}  // namespace sidetest
