/*
 * Gives the node the window's size as the director reports it during init, placed by its
 * lower-left corner.
 */
#include "engine/scene/scene.h"

#include "engine/base/create.h"
#include "engine/core/director.h"

namespace engine {

Scene* Scene::create() {
  return InitAndAutorelease(new Scene());
}

bool Scene::init() {
  set_ignore_anchor_point_for_position(true);
  set_anchor_point(Point(0.5f, 0.5f));
  set_content_size(Director::SharedInstance()->win_size());
  return true;
}

}  // namespace engine
