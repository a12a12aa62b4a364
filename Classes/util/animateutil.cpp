#include "util/animateutil.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/resource/animation.h"
#include "engine/resource/spriteframecache.h"

namespace AnimateUtil {
namespace {

std::string FrameName(std::string_view prefix, int count, int start, int i) {
  return std::string(prefix) + std::to_string((start + i) % count) + ".png";
}

engine::Animation* NewAnimation(float delay) {
  engine::Animation* animation = engine::Animation::create();
  animation->set_delay_per_unit(delay);
  animation->set_restore_original_frame(true);
  return animation;
}

// The frames of a sequence found complete once, with the names they were found under. Effects
// ask for their animation on every flight; this spares them the names and the lookups. The
// frames are not retained: a kept sequence is used only while the sprite-frame cache still
// answers each name with the very same frame.
struct KeptSequence {
  std::vector<std::string> names;
  std::vector<engine::SpriteFrame*> frames;
};

std::map<std::string, KeptSequence>& KeptSequences() {
  static std::map<std::string, KeptSequence> kept;
  return kept;
}

// The key of one sequence, written into a buffer kept between calls so that finding a kept
// sequence does not allocate.
const std::string& SequenceKey(std::string_view prefix, int count, float delay, int start) {
  static std::string key;
  std::uint32_t delay_bits = 0;
  std::memcpy(&delay_bits, &delay, sizeof delay_bits);
  char numbers[64];
  char* end = numbers;
  for (long value : {static_cast<long>(count), static_cast<long>(start),
                     static_cast<long>(delay_bits)}) {
    *end++ = '|';
    end = std::to_chars(end, numbers + sizeof numbers, value).ptr;
  }
  key.assign(prefix);
  key.append(numbers, end);
  return key;
}

bool StillCached(const KeptSequence& sequence) {
  const engine::SpriteFrameCache* cache = engine::SpriteFrameCache::SharedInstance();
  for (size_t i = 0; i < sequence.frames.size(); ++i) {
    if (cache->FindSpriteFrame(sequence.names[i]) != sequence.frames[i]) return false;
  }
  return true;
}

}  // namespace

engine::Animation* GetAnimation(std::string_view prefix, int count, float delay, int start) {
  std::map<std::string, KeptSequence>& kept = KeptSequences();
  const std::string& key = SequenceKey(prefix, count, delay, start);
  auto it = kept.find(key);
  if (it != kept.end() && StillCached(it->second)) {
    engine::Animation* animation = engine::Animation::create(it->second.frames, delay);
    animation->set_restore_original_frame(true);
    return animation;
  }
  engine::Animation* animation = NewAnimation(delay);
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::SharedInstance();
  KeptSequence sequence;
  for (int i = 0; i < count; ++i) {
    // A missing frame is recorded by the cache and left out of the sequence; such a sequence is
    // not kept, so the miss is recorded on every use.
    std::string name = FrameName(prefix, count, start, i);
    if (engine::SpriteFrame* frame = cache->SpriteFrameByName(name)) {
      animation->AddSpriteFrame(frame);
      sequence.names.push_back(std::move(name));
      sequence.frames.push_back(frame);
    }
  }
  if (count > 0 && sequence.frames.size() == static_cast<size_t>(count)) {
    kept[key] = std::move(sequence);
  } else if (it != kept.end()) {
    kept.erase(it);
  }
  return animation;
}

engine::Animation* GetAnimationTemp(const std::string& prefix, int count, float delay, int start) {
  engine::Animation* animation = NewAnimation(delay);
  for (int i = 0; i < count; ++i) {
    animation->AddSpriteFrameWithFileName(FrameName(prefix, count, start, i));
  }
  return animation;
}

}  // namespace AnimateUtil
