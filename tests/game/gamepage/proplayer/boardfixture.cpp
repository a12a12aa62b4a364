/*
 * Gives tests a board whose arrangement and refills they choose, running in a headless scene. The
 * fixture's constructor puts the prop pictures in the frame cache, starts the scene and makes the
 * recording handler, all before any board exists. MakeBoard then builds a TestBoard, hands it that
 * handler and adds it to the scene. From there the board asks its overrides for kinds, and falls
 * back on random ones where a test gave none.
 */
#include "boardfixture.h"

#include <cstdio>

#include "engine/base/random.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/spriteframecache.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace boardtest {
namespace {

// Every picture of the prop sheet, each its own small rectangle of one in-memory texture.
void InstallPropFrames() {
  std::vector<std::string> names = {"prop/pp.png", "prop/nothing2.png", "prop/cellbg.png"};
  char name[64];
  for (int kind = 0; kind <= 6; ++kind) {
    // Kinds 0 to 4 get a plain, a strong and a "g" picture, kind 6 only a plain one, and kind 5
    // none.
    if (kind == 5) continue;
    std::snprintf(name, sizeof(name), "prop/%d.png", kind);
    names.push_back(name);
    if (kind == 6) continue;
    std::snprintf(name, sizeof(name), "prop/strong-%d.png", kind);
    names.push_back(name);
    std::snprintf(name, sizeof(name), "prop/%dg.png", kind);
    names.push_back(name);
  }
  for (int i = 0; i < 5; ++i) names.push_back("prop/6" + std::to_string(i) + ".png");

  const int cell = 8;
  // 24 names at 8 pixels each make a texture 192 wide and 8 high, with four bytes to a pixel.
  const int wide = cell * static_cast<int>(names.size());
  engine::Texture* texture = engine::Texture::CreateWithPixels(
      wide, cell, std::vector<uint8_t>(static_cast<size_t>(wide) * cell * 4, 255));
  engine::TextureCache::SharedInstance()->AddTexture("prop.png", texture);
  for (size_t i = 0; i < names.size(); ++i) {
    engine::SpriteFrame* frame = engine::SpriteFrame::create(
        texture, engine::Rect(static_cast<float>(i * cell), 0, cell, cell));
    engine::SpriteFrameCache::SharedInstance()->AddSpriteFrame(frame, names[i]);
  }
}

}  // namespace

TestBoard* TestBoard::create(const PropLayerInfo& info, const Rows& rows,
                             const std::vector<std::deque<int>>& refills) {
  TestBoard* board = new TestBoard();
  // Set before init, so that the overrides find them if init already asks for kinds.
  board->rows_ = rows;
  board->refills_ = refills;
  // Columns the test left out get an empty queue, which MoveTogether can index and answers with
  // random kinds.
  board->refills_.resize(kSize);
  if (!board->init(info)) {
    delete board;
    return nullptr;
  }
  board->Autorelease();
  return board;
}

void TestBoard::InitCenterPositions() {
  // The bounds are inclusive, so positions one past the last column and row are set as well.
  for (int x = 0; x <= kSize; ++x) {
    for (int y = 0; y <= kSize; ++y) set_center_position(x, y, Prop::GetCenterPosition(x, y));
  }
}

void TestBoard::GetValidArrange(int (*kinds)[kSize]) {
  if (rows_.empty()) {
    PropLayer::GetValidArrange(kinds);
    return;
  }
  for (int x = 0; x < kSize; ++x) {
    // Rows are written top first while y counts from the bottom, so y = 0 reads the last string.
    for (int y = 0; y < kSize; ++y) kinds[x][y] = rows_[kSize - 1 - y][x] - '0';
  }
}

void TestBoard::MoveTogether() {
  MoveTogetherWith([this](int column) {
    std::deque<int>& queue = refills_[column];
    if (queue.empty()) return engine::Random::Below(5);
    const int kind = queue.front();
    queue.pop_front();
    return kind;
  });
}

void TestBoard::SetKinds(const Rows& rows) {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) prop_at(x, y)->FallIn(x, y, y, rows[kSize - 1 - y][x] - '0');
  }
}

std::string TestBoard::Describe() const {
  std::string text;
  for (int y = kSize - 1; y >= 0; --y) {
    for (int x = 0; x < kSize; ++x) {
      text += std::to_string(prop_at(x, y)->kind());
      if (prop_at(x, y)->is_strong()) text += '*';
      if (x < kSize - 1) text += ' ';
    }
    text += '\n';
  }
  return text;
}

BoardTest::BoardTest() : harness_(std::make_unique<engine::HeadlessHarness>()) {
  InstallPropFrames();
  scene_ = engine::Scene::create();
  harness_->RunScene(scene_);
  handler_ = new RecordingHandler();
}

BoardTest::~BoardTest() {
  // Gives up the reference held since the handler was created, while the harness still runs.
  handler_->Release();
  harness_.reset();
}

TestBoard* BoardTest::MakeBoard(const Rows& rows, const std::vector<std::deque<int>>& refills,
                                int seed) {
  TestBoard* board =
      TestBoard::create(PropLayer::PropLayerInfo(seed, &witch_, &oppo_witch_), rows, refills);
  board->set_prop_handler(handler_);
  scene_->AddChild(board);
  return board;
}

void BoardTest::StepToFirstElimination(TestBoard* board) {
  // A board that settles without removing anything also ends the wait, so callers must check
  // combo_count when it matters.
  ASSERT_TRUE(StepUntil([board] { return board->combo_count() > 0 || board->is_settled(); }, 60));
}

int BoardTest::FramesFor(double seconds) const {
  // Adding 0.5 rounds to the nearest frame, where a plain cast could lose one to floating point
  // error.
  return static_cast<int>(seconds / engine::HeadlessHarness::kFrameSeconds + 0.5);
}

bool Shows(const Prop* prop, const std::string& frame_name) {
  // Compares frame pointers, which works because each name has its own frame in the cache.
  return prop->sprite()->display_frame() ==
         engine::SpriteFrameCache::SharedInstance()->FindSpriteFrame(frame_name);
}

}  // namespace boardtest
