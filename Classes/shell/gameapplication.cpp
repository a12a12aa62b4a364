#include "shell/gameapplication.h"

#include <memory>

#include "data/config.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/director.h"
#include "engine/core/notificationcenter.h"
#include "engine/resource/fileutils.h"
#include "engine/storage/filestoragebackend.h"
#include "engine/storage/storedsettings.h"
#include "shell/splashlayer.h"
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
  director->RunWithScene(SplashLayer::scene());
  return true;
}

void GameApplication::ApplicationDidEnterBackground() {
  engine::NotificationCenter::SharedInstance()->PostNotification(notify::kPause);
  engine::Director::SharedInstance()->StopAnimation();
  MusicUtil::PauseBackgroundMusic();
}

void GameApplication::ApplicationWillEnterForeground() {
  engine::Director::SharedInstance()->StartAnimation();
  MusicUtil::EnterForeground();
}
