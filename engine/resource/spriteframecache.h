#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;

// Sprite frames by name, filled from frame lists (see engine/FORMATS.md).
class SpriteFrameCache {
 public:
  static SpriteFrameCache* SharedInstance();

  // Loads a frame list: every frame is added under its name (a list loaded before is skipped).
  // Returns false, with a log line, when the list or its texture is missing or malformed.
  bool AddSpriteFramesWithFile(const std::string& plist);
  // The same for a frame list's text, known under the name `plist`.
  bool AddSpriteFramesWithString(const std::string& plist, const std::string& xml);
  void AddSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frame; null (recorded missing, logged once) when there is none.
  SpriteFrame* SpriteFrameByName(const std::string& name) const;
  // As SpriteFrameByName, without recording a miss.
  SpriteFrame* FindSpriteFrame(const std::string& name) const;

  void RemoveSpriteFrameByName(const std::string& name);
  void RemoveSpriteFramesFromFile(const std::string& plist);
  void RemoveUnusedSpriteFrames();
  void RemoveSpriteFrames();
  size_t size() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;

  std::map<std::string, SpriteFrame*> frames_;
  std::map<std::string, std::set<std::string>> frames_of_file_;
};

}  // namespace engine
