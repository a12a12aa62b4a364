/*
 * Builds frame lists that own a reference to each frame: both ways of adding go through
 * AddSpriteFrame, which retains, and the destructor releases the same entries.
 */
#include "engine/resource/animation.h"

#include "engine/base/create.h"
#include "engine/resource/spriteframe.h"

namespace engine {

Animation* Animation::create() {
  return create({}, 0, 1);
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay_per_unit,
                             unsigned loops) {
  Animation* animation = new Animation();
  animation->frames_.reserve(frames.size());
  for (SpriteFrame* frame : frames) animation->AddSpriteFrame(frame);
  animation->delay_per_unit_ = delay_per_unit;
  animation->loops_ = loops;
  return Autoreleased(animation);
}

Animation::~Animation() {
  // A frame added twice was retained twice, so it is released once per entry.
  for (SpriteFrame* frame : frames_) frame->Release();
}

void Animation::AddSpriteFrame(SpriteFrame* frame) {
  if (frame == nullptr) return;
  frame->Retain();
  frames_.push_back(frame);
}

void Animation::AddSpriteFrameWithFileName(const std::string& filename) {
  AddSpriteFrame(SpriteFrame::CreateWithFile(filename));
}

float Animation::duration() const {
  // Four frames at 0.25 seconds give 1 second; loops_ plays no part.
  return delay_per_unit_ * static_cast<float>(frames_.size());
}

}  // namespace engine
