// The showcase program: the desktop host running the engine's showcase screen, with the game's
// options. The end-to-end tests check exact pixels of it, a screen that does not change as the
// game grows.
#include <memory>

#include "engine/platform/desktop/desktophost.h"
#include "showcase/showcaseapplication.h"

int main(int argc, char** argv) {
  return engine::RunDesktopHost(argc, argv,
                                [] { return std::make_unique<engine::ShowcaseApplication>(); });
}
