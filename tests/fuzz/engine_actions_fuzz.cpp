// Random trees of actions on a few sprites, with stops, removals and re-additions between frames
// and from inside call-backs: no crash, no leak, no object left behind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/platform/headless/harness.h"
#include "engine/resource/animation.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

// Reading past the end gives 0 instead of failing, so a tree that is half built when the input
// runs out can still be completed. Nothing in the builders checks for the end.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

struct World {
  Scene* scene;
  std::vector<Sprite*> sprites;
  Animation* animation;
};

ActionInterval* MakeInterval(Bytes* in, World* w, int depth);

FiniteTimeAction* MakeAction(Bytes* in, World* w, int depth) {
  uint8_t op = in->Next();
  // The remainder keeps the time between 0 and 7/20, so zero-length actions occur too. A byte of
  // 13 gives 5/20 = 0.25.
  float d = static_cast<float>(in->Next() % 8) / 20.0f;
  Sprite* other = w->sprites[in->Next() % w->sprites.size()];
  switch (op % 12) {
    case 0:
      // The raw pointer stays good after its sprite leaves the scene because the entry point holds
      // a reference to each sprite until the input is used up.
      return CallFunc::create([other] { other->StopAllActions(); });
    case 1:
      return CallFunc::create([other] { other->RemoveFromParent(true); });
    case 2:
      return RemoveSelf::create();
    case 3:
      return Place::create(Point(d, d));
    case 4:
      return Hide::create();
    case 5:
      return CallFuncN::create([w](Node* n) {
        if (n->parent() == nullptr) w->scene->AddChild(n);
      });
    default:
      // Remainders 6 to 11 all land here, so half of them build an interval. The depth is passed
      // on unchanged; it grows only where MakeInterval nests.
      return MakeInterval(in, w, depth);
  }
}

ActionInterval* MakeInterval(Bytes* in, World* w, int depth) {
  uint8_t op = in->Next();
  float d = static_cast<float>(in->Next() % 8) / 20.0f;
  // This bounds the recursion: from depth 4 on, only a plain move is built. An exhausted input
  // ends it as well, since a zero byte also selects the move.
  if (depth > 3) op = 0;
  switch (op % 10) {
    case 0:
      return MoveBy::create(d, Point(3, 1));
    case 1:
      return ScaleBy::create(d, 1.5f);
    case 2:
      return Animate::create(w->animation);
    case 3:
      return FadeOut::create(d);
    case 4:
      // Braced lists are evaluated left to right, so the first child takes its bytes before the
      // second.
      return Sequence::create({MakeAction(in, w, depth + 1), MakeAction(in, w, depth + 1)});
    case 5:
      return Spawn::create({MakeAction(in, w, depth + 1), MakeInterval(in, w, depth + 1)});
    case 6:
      return Repeat::create(MakeAction(in, w, depth + 1), in->Next() % 4);
    case 7:
      return EaseInOut::create(MakeInterval(in, w, depth + 1), 2);
    case 8: {
      ActionInterval* a = MakeInterval(in, w, depth + 1);
      ActionInterval* r = a->Reverse();
      // Where no reverse exists the forward action is used, so the parent never receives null from
      // here.
      return r ? r : a;
    }
    default:
      return RepeatForever::create(MakeInterval(in, w, depth + 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    SetLogSink([](LogPriority, const std::string&) {});
    return true;
  }();
  (void)quiet;
  // Taken before the inner block opens and compared after it closes, when the harness and the kept
  // references are gone. A negative count turns the comparison off.
  long before = Ref::LiveCount();
  {
    HeadlessHarness harness;
    Bytes in(data, size);
    World w;
    w.scene = Scene::create();
    // 4 x 2 pixels of four bytes make the 32 bytes; the two frames split them into 2 x 2 halves.
    Texture* texture = Texture::CreateWithPixels(4, 2, std::vector<uint8_t>(32, 255));
    w.animation = Animation::create({SpriteFrame::create(texture, Rect(0, 0, 2, 2)),
                                     SpriteFrame::create(texture, Rect(2, 0, 2, 2))},
                                    0.05f);
    w.animation->set_restore_original_frame(true);
    RefPtr<Animation> keep_animation(w.animation);
    // These references keep removed sprites alive, so they can be picked, run or added again
    // later.
    std::vector<RefPtr<Sprite>> keep;
    for (int i = 0; i < 3; ++i) {
      Sprite* s = Sprite::CreateWithTexture(texture);
      keep.emplace_back(s);
      w.sprites.push_back(s);
      w.scene->AddChild(s);
    }
    harness.RunScene(w.scene);
    while (!in.empty()) {
      // Bytes 4, 2, 9 pick sprite 4 % 3 = 1, add it back if it has no parent, then call Step with
      // 1 + 9 % 8 = 2.
      Sprite* s = w.sprites[in.Next() % w.sprites.size()];
      switch (in.Next() % 6) {
        case 0:
          s->StopAllActions();
          break;
        case 1:
          s->RemoveFromParent(in.Next() % 2 == 0);
          break;
        case 2:
          if (s->parent() == nullptr) w.scene->AddChild(s);
          break;
        default:
          s->RunAction(MakeAction(&in, &w, 0));
          break;
      }
      harness.Step(1 + in.Next() % 8);
    }
  }
  if (before >= 0 && Ref::LiveCount() != before) __builtin_trap();
  return 0;
}
