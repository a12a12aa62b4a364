#pragma once

namespace engine {
class Scene;
}

// The level map's scene, read from the layout file "map.ccbi".
class CLevelScene {
 public:
  static constexpr char kLayoutFile[] = "map.ccbi";

  // A new map scene, or null (logged) when the layout is missing, broken, has no map at its root
  // or lacks the scroll view with the level strip or the menu.
  static engine::Scene* scene(const char* layout_file = kLayoutFile);
  // Replaces the whole scene stack with a new map; without a readable layout the player is
  // taken to the main menu instead.
  static void RunLevelScene();
};
