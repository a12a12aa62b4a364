#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class SpriteFrame;

// A frame animation: frames shown one after the other, each for delay_per_unit() seconds.
class Animation : public Ref {
 public:
  static Animation* create();
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delay_per_unit,
                           unsigned loops = 1);
  ~Animation() override;

  void AddSpriteFrame(SpriteFrame* frame);
  // Adds the whole image file as a frame; a missing file is recorded and skipped.
  void AddSpriteFrameWithFileName(const std::string& filename);
  const std::vector<SpriteFrame*>& frames() const { return frames_; }

  float delay_per_unit() const { return delay_per_unit_; }
  void set_delay_per_unit(float delay) { delay_per_unit_ = delay; }
  unsigned loops() const { return loops_; }
  void set_loops(unsigned loops) { loops_ = loops; }
  // When set, the sprite shows again the frame it had before the animation once it ends.
  bool restore_original_frame() const { return restore_original_frame_; }
  void set_restore_original_frame(bool restore) { restore_original_frame_ = restore; }
  // One loop's length: frame count times delay.
  float duration() const;

 private:
  Animation() = default;

  std::vector<SpriteFrame*> frames_;
  float delay_per_unit_ = 0;
  unsigned loops_ = 1;
  bool restore_original_frame_ = false;
};

}  // namespace engine
