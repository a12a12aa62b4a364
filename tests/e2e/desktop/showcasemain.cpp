// The desktop host running the engine's showcase instead of the game, so the end-to-end tests
// can check exact pixels of a screen that does not change as the game grows.
#include <memory>

#include "engine/platform/desktop/desktophost.h"
#include "engine/platform/showcase/showcaseapplication.h"

int main(int argc, char** argv) {
  return engine::RunDesktopHost(argc, argv,
                                [] { return std::make_unique<engine::ShowcaseApplication>(); });
}
