/*
 * Turns a start target such as "battle:10:2" into a scene. Open splits the text at its colons,
 * finds the row of kTargets with that name and hands the remaining parts to the row's function.
 * That function checks its arguments first, then calls LoadServices and builds the screen, so a
 * malformed request loads nothing. A failure travels back as a null scene with a reason in error,
 * which Open prefixes with the row's usage.
 */
#include "shell/starttargets.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "data/config.h"
#include "data/datamanager.h"
#include "engine/core/services.h"
#include "engine/resource/spriteframecache.h"
#include "gamepage/gamepage.h"
#include "levelpage/clevelscene.h"
#include "shell/cendanimate.h"
#include "shell/cfirstanimate.h"
#include "shell/helpscene.h"
#include "shell/mainpage.h"
#include "shell/resourcelists.h"
#include "upgrade/upgradepage.h"
#include "util/musicutil.h"
#include "util/windowutil.h"
#include "witch/witchmanager.h"

namespace {

using Arguments = std::vector<std::string>;

// True once LoadServices has begun its work; ForgetServices clears it when the engine's services
// are reset, so the next target loads them afresh.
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
  // The loading screen spreads these lists over many frames; here they are all read in one go,
  // before the screen that needs them is built.
  for (const char* list : resource::plist_arr) {
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile(list);
  }
}

// A whole number from `low` to `high`, or false.
bool ParseNumber(const std::string& text, int low, int high, int* out) {
  // strtol would stop at once on empty text with end at the terminator, and it would pass as 0, so
  // empty text is refused here.
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like a failure.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Trailing characters are refused: "5x" leaves end at 'x'. The range is checked while the value
  // is still a long, so the cast to int below cannot cut it. On failure out keeps its old value.
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

engine::Scene* OpenBattle(const Arguments& args, std::string* error) {
  GamePage::GameInfo info;
  int level = 0;
  // The size test comes first, so args[0] and args[1] are read only when they exist; the witch is
  // parsed only when a third argument was given.
  if (args.size() < 2 || args.size() > 3 || !ParseNumber(args[0], 1, 50, &level) ||
      !ParseNumber(args[1], 0, 2, &info.level_type) ||
      (args.size() == 3 && !ParseNumber(args[2], 0, 4, &info.witch))) {
    *error = "battle needs LEVEL 1 to 50, DIFFICULTY 0 to 2 and optionally WITCH 0 to 4";
    return nullptr;
  }
  // Players count levels from 1 and the tables from 0, so the allowed 1 to 50 becomes 0 to 49.
  info.level = level - 1;
  if (!config::IsInPlainAI(info.level) && !config::isInWitchAi(info.level)) {
    *error = "level " + args[0] + " has no opponent (a chest on the map)";
    return nullptr;
  }
  LoadServices();
  // Always a normal battle, never the guided first one or its follow-up (for this run only).
  datamanager::FirstGameManager::SetIsFirstStart(false);
  datamanager::FirstGameManager::is_second_start_ = false;
  // The default witch comes from the game data, so it is looked up only after LoadServices has
  // initialised datamanager.
  if (args.size() < 3) info.witch = datamanager::GetCurrentSelectWitch();
  return GamePage::scene(info);
}

// False, with the reason, when a target that takes no arguments was given some.
bool NoArguments(const Arguments& args, std::string* error) {
  if (args.empty()) return true;
  *error = "takes no arguments";
  return false;
}

// A screen that takes no arguments, after the loading steps.
template <engine::Scene* (*kMake)()>
engine::Scene* OpenScreen(const Arguments& args, std::string* error) {
  // kMake is a template argument, so each screen gets its own function with the plain signature
  // that Target::open needs.
  if (!NoArguments(args, error)) return nullptr;
  LoadServices();
  return kMake();
}

engine::Scene* OpenMap(const Arguments& args, std::string* error) {
  if (!NoArguments(args, error)) return nullptr;
  LoadServices();
  engine::Scene* map = CLevelScene::scene();
  // The layout may fail to load, which is why the map has its own opener: it puts a reason beside
  // the null scene.
  if (!map) *error = std::string("the level map's layout \"") + CLevelScene::kLayoutFile +
                     "\" cannot be read";
  return map;
}

engine::Scene* OpenUpgrade(const Arguments& args, std::string* error) {
  int witch = 0;
  if (args.size() != 1 || !ParseNumber(args[0], 0, UpgradePage::kLastBrowsableWitch, &witch)) {
    *error = "upgrade needs WITCH 0 to 3";
    return nullptr;
  }
  LoadServices();
  // Its way back leads to the map: nothing lies beneath it.
  return UpgradePage::scene(WitchManager::SharedInstance()->GetWitch(witch),
                            UpgradePage::kFromMap);
}

// The guided first battle, as a new player meets it.
engine::Scene* OpenTutorial(const Arguments& args, std::string* error) {
  if (!NoArguments(args, error)) return nullptr;
  LoadServices();
  // The first-start flag is set before the scene is made, with the default GameInfo.
  datamanager::FirstGameManager::SetIsFirstStart(true);
  GamePage::GameInfo info;
  return GamePage::scene(info);
}

struct Target {
  const char* name;
  const char* usage;
  // Receives the parts after the name; the name itself has already been removed.
  engine::Scene* (*open)(const Arguments& args, std::string* error);
};

// Open takes the first row whose name matches exactly, so names must differ. Usage lists the rows
// in this order.
const Target kTargets[] = {
    {"battle", "battle:LEVEL:DIFFICULTY[:WITCH]", &OpenBattle},
    {"menu", "menu", &OpenScreen<&MainPage::scene>},
    {"help", "help", &OpenScreen<&HelpScene::scene>},
    {"opening", "opening", &OpenScreen<&CFirstAnimate::scene>},
    {"ending", "ending", &OpenScreen<&CEndAnimate::scene>},
    {"map", "map", &OpenMap},
    {"upgrade", "upgrade:WITCH", &OpenUpgrade},
    {"tutorial", "tutorial", &OpenTutorial},
};

Arguments Split(const std::string& text) {
  Arguments parts;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    // With no further colon, colon - start is a huge count, which substr cuts to the end of the
    // text. "battle:10:2" gives "battle", "10" and "2"; "menu:" gives "menu" and an empty part,
    // which NoArguments then refuses.
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) return parts;
    start = colon + 1;
  }
}

}  // namespace

namespace StartTargets {

engine::Scene* Open(const std::string& target, std::string* error) {
  Arguments parts = Split(target);
  // Split returns at least one part even for empty text, so front() is valid. The name is copied
  // because the erase below moves the later parts down over it.
  const std::string name = parts.front();
  parts.erase(parts.begin());
  for (const Target& row : kTargets) {
    if (name != row.name) continue;
    engine::Scene* scene = row.open(parts, error);
    // For "menu:x" the reason reads "--start menu: takes no arguments".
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
