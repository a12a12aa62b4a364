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
// The way back to the map from a battle: the map opens on the level just played, and goes on to
// the next one when CLevelData::m_bIsGoNextLevel is set.
void ReturnToLevelMap();
// Every way into a battle once its energy unit is spent: the battle scene for the witch, the
// level index and the difficulty replaces the running one.
void OpenBattle(int witch, int level, int difficulty);

}  // namespace sceneflow
