// The desktop program. Until the game's own application is written it shows the engine's
// showcase scene.
#include <memory>

#include "engine/platform/desktop/desktophost.h"
#include "engine/platform/showcase/showcaseapplication.h"

int main(int argc, char** argv) {
  return engine::RunDesktopHost(argc, argv,
                                [] { return std::make_unique<engine::ShowcaseApplication>(); });
}
