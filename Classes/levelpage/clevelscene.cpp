#include "levelpage/clevelscene.h"

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/layout/layoutreader.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/scene/scene.h"
#include "levelpage/clevelchildlayer.h"
#include "levelpage/clevelmainlayer.h"
#include "shell/mainpage.h"
#include "util/windowutil.h"

engine::Scene* CLevelScene::scene(const char* layout_file) {
  std::unique_ptr<engine::NodeLoaderLibrary> library =
      engine::NodeLoaderLibrary::CreateWithDefaults();
  library->RegisterCustomClass<CLevelMainLayer>("CLevelMainLayer");
  library->RegisterCustomClass<CLevelChildLayer>("CLevelChildLayer");
  engine::LayoutReader reader(library.get());
  engine::Node* root = reader.ReadNodeGraphFromFile(layout_file, nullptr);
  auto* main = dynamic_cast<CLevelMainLayer*>(root);
  if (!main) {
    engine::Log(engine::LogPriority::kError, "___CLevelScene: \"%s\" holds no level map",
                layout_file);
    return nullptr;
  }
  // Without its strip or its menu the map could be neither played nor left.
  if (!main->scroll_view() || !main->child_layer() || !main->menu()) {
    engine::Log(engine::LogPriority::kError,
                "___CLevelScene: \"%s\" lacks the level strip or the menu", layout_file);
    return nullptr;
  }
  root->set_anchor_point(engine::Point(0, 0));
  root->set_scale(WindowUtil::scale_x, WindowUtil::scale_y);
  engine::Scene* map = engine::Scene::create();
  map->AddChild(root);
  return map;
}

void CLevelScene::RunLevelScene() {
  engine::Scene* map = scene();
  engine::Director* director = engine::Director::SharedInstance();
  // The map is the hub: whatever was pushed on the way (a battle under the first upgrade page)
  // goes with the scene it replaces.
  while (director->scene_stack_size() > 1) director->PopScene();
  director->ReplaceScene(map ? map : MainPage::scene());
}
