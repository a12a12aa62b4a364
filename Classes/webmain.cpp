// The browser program: the game in a page (see web/README.md).
#include <memory>

#include "engine/platform/web/webhost.h"
#include "shell/gameapplication.h"

int main() {
  return engine::RunWebHost([] { return std::make_unique<GameApplication>(); });
}
