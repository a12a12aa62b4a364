/*
 * Keeps a side's magic points between zero and a maximum fixed at creation by the witch's unlocked
 * skills.
 */
#include "gamepage/proplayer/threesection.h"

#include "engine/base/create.h"
#include <algorithm>

#include "witch/witch.h"

ThreeSection* ThreeSection::create(Witch* witch) {
  return engine::InitAndAutorelease(new ThreeSection(), witch);
}

bool ThreeSection::init(Witch* witch) {
  if (!engine::Layer::init()) return false;
  int unlocked = 0;
  for (int k = 0; witch && k < kSectionCount; ++k) {
    if (witch->skill_unlocked(k)) ++unlocked;
  }
  max_skill_value_ = kPointsPerSection * unlocked;
  return true;
}

void ThreeSection::AddSkillValue(int amount) {
  skill_value_ = std::clamp(skill_value_ + amount, 0, max_skill_value_);
}

void ThreeSection::UseSkill() {
  if (is_end_game_) return;
  // With two full sections and 300 points over, 2700 % 1200 leaves 300.
  skill_value_ %= kPointsPerSection;
}
