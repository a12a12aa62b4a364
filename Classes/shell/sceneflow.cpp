#include "shell/sceneflow.h"

#include "data/leveldata.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "shell/mainpage.h"

namespace sceneflow {

engine::Scene* SceneWith(engine::Node* root) {
  engine::Scene* scene = engine::Scene::create();
  if (root) scene->AddChild(root);
  return scene;
}

void OpenLevelMap() {
  datamanager::CLevelData::m_snCurSelectLevel = -1;
  engine::Director::SharedInstance()->ReplaceScene(LevelMapStandIn());
}

engine::Scene* LevelMapStandIn() {
  return MainPage::scene();
}

}  // namespace sceneflow
