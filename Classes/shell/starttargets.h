#pragma once

#include <string>

namespace engine {
class Scene;
}

// The screens a developer can start the game on (the desktop program's --start TARGET): each
// target runs the loading steps its screen needs and builds the screen. A new screen adds its
// row to the table in starttargets.cpp.
namespace StartTargets {

// The scene for `target` ("NAME" or "NAME:ARGUMENTS"), or null with a one-line reason.
engine::Scene* Open(const std::string& target, std::string* error);
// "battle:LEVEL:DIFFICULTY[:WITCH] | ..." for messages.
std::string Usage();

}  // namespace StartTargets
