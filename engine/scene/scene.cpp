#include "engine/scene/scene.h"

#include "engine/core/director.h"

namespace engine {

Scene* Scene::create() {
  Scene* scene = new Scene();
  if (scene->init()) {
    scene->Autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

bool Scene::init() {
  set_ignore_anchor_point_for_position(true);
  set_anchor_point(Point(0.5f, 0.5f));
  set_content_size(Director::SharedInstance()->win_size());
  return true;
}

}  // namespace engine
