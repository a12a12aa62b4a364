/*
 * Starts the game in a fixed order: settings storage, configuration, director, first scene. It
 * gives up with false if the configuration does not load or the requested start target cannot be
 * opened. Later it passes the platform's background and foreground events on to the frame loop and
 * the music, and it reports the last battle as pairs of name and text.
 */
#include "shell/gameapplication.h"

#include <cstdio>
#include <memory>
#include <string>

#include "data/config.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/resource/fileutils.h"
#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "gamepage/battlereport.h"
#include "shell/splashlayer.h"
#include "shell/starttargets.h"
#include "shell/notificationnames.h"
#include "util/musicutil.h"
#include "util/windowutil.h"

GameApplication::GameApplication()
    : engine::Application(engine::Size(WindowUtil::kDesignWidth, WindowUtil::kDesignHeight)) {}

GameApplication::~GameApplication() {
  MusicUtil::End();
}

bool GameApplication::ApplicationDidFinishLaunching() {
  engine::StoredSettings* settings = engine::StoredSettings::SharedInstance();
  // A backend set before launch is kept; only without one do the settings go to settings.txt in
  // the writable folder.
  if (!settings->has_backend()) {
    settings->set_backend(std::make_unique<engine::FileStorageBackend>(
        engine::FileUtils::SharedInstance()->writable_path() + "settings.txt"));
  }
  if (!config::loadXMlToConfig()) {
    // The loader has logged the fault.
    engine::Log(engine::LogPriority::kError, "the game cannot start without its configuration");
    return false;
  }
  engine::Director* director = engine::Director::SharedInstance();
  director->set_animation_interval(1.0 / 60);
  director->set_projection(engine::Director::Projection::k2D);
  const std::string& start = developer_options().start;
  engine::Scene* scene = nullptr;
  if (start.empty()) {
    scene = SplashLayer::scene();
  } else {
    std::string error;
    scene = StartTargets::Open(start, &error);
    // A null scene means the target was not opened; the reason goes to the log and to stderr, and
    // launching stops before any scene runs.
    if (!scene) {
      engine::Log(engine::LogPriority::kError, "%s", error.c_str());
      std::fprintf(stderr, "covenclash: %s\n", error.c_str());
      return false;
    }
  }
  director->RunWithScene(scene);
  return true;
}

void GameApplication::AppendReport(std::vector<std::pair<std::string, std::string>>* lines) const {
  const BattleReport& battle = BattleReport::Last();
  // With no battle run, the list is left as it was.
  if (!battle.ran) return;
  char seconds[32];
  // Two decimals: 83.456 becomes 83.46.
  std::snprintf(seconds, sizeof(seconds), "%.2f", battle.battle_seconds);
  const std::pair<const char*, std::string> values[] = {
      {"level", std::to_string(battle.level)},
      {"difficulty", std::to_string(battle.difficulty)},
      {"witch", std::to_string(battle.witch)},
      {"result", std::to_string(battle.result)},
      {"player_hp", std::to_string(battle.player_hp)},
      {"opponent_hp", std::to_string(battle.opponent_hp)},
      {"battle_seconds", seconds}};
  for (const auto& value : values) lines->emplace_back(value.first, value.second);
}

void GameApplication::ApplicationDidEnterBackground() {
  // Sent before the frame loop is stopped, so listeners are told to pause while it still runs.
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kPause);
  engine::Director::SharedInstance()->StopAnimation();
  MusicUtil::PauseBackgroundMusic();
}

// Posts nothing to undo kPause: only the frame loop and the music are brought back here.
void GameApplication::ApplicationWillEnterForeground() {
  engine::Director::SharedInstance()->StartAnimation();
  MusicUtil::EnterForeground();
}
