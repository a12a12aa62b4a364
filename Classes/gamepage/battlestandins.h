#ifndef COVEN_GAMEPAGE_BATTLESTANDINS_H_
#define COVEN_GAMEPAGE_BATTLESTANDINS_H_

#include <string>
#include <vector>

#include "engine/scene/layercolor.h"
#include "gamepage/proplayer/progresslayer.h"
#include "gamepage/proplayer/prophandler.h"
#include "gamepage/proplayer/threesection.h"
#include "witch/witch.h"

class PropLayer;

namespace engine {
class Menu;
}

// Plain stand-ins for the battle's parts that are built beside the sides (health bars, skill
// sections, effect handlers, overlays). They keep the rules (HP, magic points, effects on
// landing, the buttons' notifications) with the simplest pictures, so a battle runs from the
// greeting to the results board. The real parts replace them one by one.

// A health bar: the HP, a coloured strip, and "kGameResult" 0.2 s after it empties.
class StandInBar : public ProgressLayer {
 public:
  static StandInBar* create(int maximum, int result, bool mirrored);
  int AddProgress(int amount) override;
  int SubProgress(int amount) override;
  int hp() const override { return hp_; }
  float GetRemainderPercent() const override;
  engine::Point GetHPPosition() const override;
  engine::Point GetPosOfPercent(float percent) const override;

 private:
  StandInBar() = default;
  void Refresh();

  int hp_ = 0;
  int half_hp_ = 1;
  int result_ = 0;
  bool mirrored_ = false;
  engine::LayerColor* strip_ = nullptr;  // borrowed: a child
};

// Skill sections: the magic points, and for the player a button that posts "kClickSection".
class StandInSections : public ThreeSection {
 public:
  static StandInSections* create(Witch* witch, bool with_button);
  void set_is_end_game(bool is_end_game) override { is_end_game_ = is_end_game; }
  void set_touch_able(bool touch_able) override { touch_able_ = touch_able; }
  void AddSkillValue(int amount) override;
  void UseSkill() override;
  int GetCurrentSection() const override { return skill_value_ / kPointsPerSection - 1; }
  engine::Point GetRingCenter() const override;

 private:
  StandInSections() = default;
  void Click();

  bool is_end_game_ = false;
  bool touch_able_ = true;
  int skill_value_ = 0;
  int max_skill_value_ = 0;
};

// Effects without flights: each removed prop's effect lands on its side after the time its
// flight would take; the opponent's books count at once.
class StandInHandler : public PropHandler {
 public:
  StandInHandler(PropLayer* owner, bool player);
  void RunAnimation(const Prop* prop, const engine::Point& centre) override;
  void RunKnifeAnimation(const engine::Point& centre, Landing hit) override;
  engine::Sprite* GetAvailableNode() override { return nullptr; }
  void ResetNode(engine::Sprite*) override {}

 private:
  void Later(float seconds, Landing landing);

  PropLayer* owner_;  // borrowed: the board owns this handler
  bool player_;
};

// The overlays of the battle scene: a dark greeting, the pause menu, the results board.
class StandInOverlay : public engine::LayerColor {
 public:
  struct Button {
    std::string picture;
    std::string notification;
  };
  static StandInOverlay* create(const engine::Color4B& colour, const std::string& title,
                                const std::vector<Button>& buttons);
  engine::Menu* menu() const { return menu_; }

 private:
  StandInOverlay() = default;
  engine::Menu* menu_ = nullptr;  // borrowed: a child
};

// A witch of the roster without her skills (casting does nothing yet); one per witch number,
// kept for the life of the process like the roster.
class StandInWitch : public Witch {
 public:
  // Witch `index` (0 to 4) with her first slot open and all levels 0; only witch 0 unlocked.
  static StandInWitch* Roster(int index);
  // The opponent of `level`: a plain one (witch number 5), or the level's witch with all her
  // slots open at the table's levels. The caller owns it.
  static Witch* ForOpponent(int level);
  void Reset() override {}
  void UseActiveSkillOne(int) override {}
  void UseActiveSkillTwo(int) override {}
  void UseActiveSkillThree(int) override {}
  void SubOppoHP(engine::Node*, void*) override {}
};

// The anger attack: every knife of the side's board flies at the opponent for the witch's knife
// damage and the board removes them.
void StandInAngerAttack(PropLayer* side, int force);

#endif  // COVEN_GAMEPAGE_BATTLESTANDINS_H_
