#include "gamepage/boardscreen.h"

#include "engine/resource/spriteframecache.h"
#include "engine/scene/scene.h"
#include "gamepage/proplayer/prop.h"

engine::Scene* BoardScreen::scene(int seed) {
  engine::SpriteFrameCache::SharedInstance()->AddSpriteFramesWithFile("prop.plist");
  engine::Scene* scene = engine::Scene::create();
  BoardScreen* board = create(seed);
  if (board) scene->AddChild(board);
  return scene;
}

BoardScreen* BoardScreen::create(int seed) {
  BoardScreen* board = new BoardScreen();
  if (!board->init(PropLayerInfo(seed, nullptr, nullptr))) {
    delete board;
    return nullptr;
  }
  board->Autorelease();
  return board;
}

void BoardScreen::InitCenterPositions() {
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) center_positions_[x][y] = Prop::GetCenterPosition(x, y);
  }
}
