// The desktop program: the game in a window (or headless, see --help).
#include <memory>

#include "engine/platform/desktop/desktophost.h"
#include "shell/gameapplication.h"

int main(int argc, char** argv) {
  return engine::RunDesktopHost(argc, argv, [] { return std::make_unique<GameApplication>(); });
}
