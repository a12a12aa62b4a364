#include "shell/starttargets.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "data/datamanager.h"
#include "engine/core/services.h"
#include "engine/resource/spriteframecache.h"
#include "gamepage/gamepage.h"
#include "shell/resourcelists.h"
#include "util/musicutil.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

namespace {

using Arguments = std::vector<std::string>;

bool services_loaded = false;

void ForgetServices() {
  services_loaded = false;
}

// The process-wide services a screen of the game needs, once, as the loading screen starts them
// (the configuration is read at launch).
void LoadServices() {
  if (services_loaded) return;
  services_loaded = true;
  engine::Services::AddResetHandler(&ForgetServices);
  WindowUtil::DoInit();
  datamanager::DoInit();
  MusicUtil::DoInit();
  WitchManager::SharedInstance()->InitWitches();
  for (const char* list : resource::plist_arr) {
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(list);
  }
}

// A whole number from `low` to `high`, or false.
bool ParseNumber(const std::string& text, int low, int high, int* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

engine::Scene* OpenBattle(const Arguments& args, std::string* error) {
  GamePage::GameInfo info;
  int level = 0;
  if (args.size() < 2 || args.size() > 3 || !ParseNumber(args[0], 1, 50, &level) ||
      !ParseNumber(args[1], 0, 2, &info.level_type) ||
      (args.size() == 3 && !ParseNumber(args[2], 0, 4, &info.witch))) {
    *error = "battle needs LEVEL 1 to 50, DIFFICULTY 0 to 2 and optionally WITCH 0 to 4";
    return nullptr;
  }
  info.level = level - 1;
  LoadServices();
  // Always a normal battle, never the guided first one or its follow-up (for this run only).
  datamanager::FirstGameManager::SetIsFirstStart(false);
  datamanager::FirstGameManager::is_second_start_ = false;
  if (args.size() < 3) info.witch = datamanager::GetCurrentSelectWitch();
  return GamePage::scene(info);
}

struct Target {
  const char* name;
  const char* usage;
  engine::Scene* (*open)(const Arguments& args, std::string* error);
};

const Target kTargets[] = {
    {"battle", "battle:LEVEL:DIFFICULTY[:WITCH]", &OpenBattle},
};

Arguments Split(const std::string& text) {
  Arguments parts;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

}  // namespace

namespace StartTargets {

engine::Scene* Open(const std::string& target, std::string* error) {
  Arguments parts = Split(target);
  const std::string name = parts.front();
  parts.erase(parts.begin());
  for (const Target& row : kTargets) {
    if (name != row.name) continue;
    engine::Scene* scene = row.open(parts, error);
    if (!scene) *error = "--start " + std::string(row.usage) + ": " + *error;
    return scene;
  }
  *error = "unknown --start target \"" + name + "\" (known: " + Usage() + ")";
  return nullptr;
}

std::string Usage() {
  std::string text;
  for (const Target& row : kTargets) {
    if (!text.empty()) text += " | ";
    text += row.usage;
  }
  return text;
}

}  // namespace StartTargets
