/*
 * Shows one seeded board alone in a scene, loading the prop frames before the board that draws
 * from them is built.
 */
#include "gamepage/boardscreen.h"

#include "engine/base/create.h"
#include "engine/resource/spriteframecache.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/prop.h"

engine::Scene* BoardScreen::scene(int seed) {
  engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("prop.plist");
  engine::Scene* scene = engine::Scene::create();
  BoardScreen* board = create(seed);
  // A board that fails to build leaves an empty scene, not a null one.
  if (board) scene->AddChild(board);
  return scene;
}

BoardScreen* BoardScreen::create(int seed) {
  return engine::InitAndAutorelease(new BoardScreen(), PropLayerInfo(seed, nullptr, nullptr));
}

void BoardScreen::InitCenterPositions() {
  // Both ends count: kSize + 1 positions each way.
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) center_positions_[x][y] = Prop::GetCenterPosition(x, y);
  }
}
