#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The scene changes several screens share, each made in one place.
namespace sceneflow {

// A new scene whose one child is `root` (a screen whose making failed gives an empty scene).
engine::Scene* SceneWith(engine::Node* root);
// Every way to the level map: no level chosen yet (-1), the map's scene replaces the running one.
void OpenLevelMap();
// What stands where the level map will be.
engine::Scene* LevelMapStandIn();

}  // namespace sceneflow
