/*
 * Builds or requests the scenes for the map and the battle, so that callers need not know the
 * level data or GamePage::GameInfo.
 */
#include "shell/sceneflow.h"

#include "data/leveldata.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "gamepage/gamepage.h"
#include "levelpage/clevelscene.h"

namespace sceneflow {

engine::Scene* SceneWith(engine::Node* root) {
  engine::Scene* scene = engine::Scene::create();
  if (root) scene->AddChild(root);
  return scene;
}

void OpenLevelMap() {
  datamanager::CLevelData::m_snCurSelectLevel = -1;
  CLevelScene::RunLevelScene();
}

// Unlike OpenLevelMap, it leaves m_snCurSelectLevel alone, which is how the played level stays
// selected.
void ReturnToLevelMap() {
  CLevelScene::RunLevelScene();
}

void OpenBattle(int witch, int level, int difficulty) {
  GamePage::GameInfo info;
  info.witch = witch;
  info.level = level;
  info.level_type = difficulty;
  engine::Director::SharedInstance()->ReplaceScene(GamePage::scene(info));
}

}  // namespace sceneflow
