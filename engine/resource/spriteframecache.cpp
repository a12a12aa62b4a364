/*
 * Loads frame lists from XML and keeps their frames by name. A list's text is parsed, its texture
 * fetched through TextureCache, and each frame that fits inside the texture is stored through
 * AddSpriteFrame. frames_ owns one reference per entry; frames_of_file_ remembers which names each
 * list brought, and serves both to skip a list already loaded and to remove its frames together.
 * Lookups return the stored pointer without retaining it.
 */
#include "engine/resource/spriteframecache.h"

#include <rapidxml/rapidxml.hpp>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/missingassets.h"
#include "engine/resource/spriteframe.h"
#include "engine/resource/texture.h"
#include "engine/resource/texturecache.h"
#include "engine/resource/xmlnesting.h"

namespace engine {

namespace {
const char* Attribute(const rapidxml::xml_node<>* node, const char* name) {
  const rapidxml::xml_attribute<>* a = node->first_attribute(name);
  return a ? a->value() : nullptr;
}

bool ReadNumber(const rapidxml::xml_node<>* node, const char* name, float* out) {
  const char* text = Attribute(node, name);
  if (text == nullptr) return false;
  char* end = nullptr;
  *out = std::strtof(text, &end);
  // Rejects text with no number and infinite or NaN values. *out may have been overwritten even
  // then, so callers must look at the result.
  return end != text && std::isfinite(*out);
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::SharedInstance() {
  // Never destroyed: objects it holds stay valid while the process exits.
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return cache;
}

bool SpriteFrameCache::AddSpriteFramesWithFile(const std::string& plist) {
  // Checked before the file is read, so a repeated load costs no file access.
  if (frames_of_file_.count(plist)) return true;
  std::vector<uint8_t> data;
  if (!FileUtils::SharedInstance()->GetFileData(plist, &data)) return false;
  return AddSpriteFramesWithString(plist, std::string(data.begin(), data.end()));
}

bool SpriteFrameCache::AddSpriteFramesWithString(const std::string& plist, const std::string& xml) {
  if (frames_of_file_.count(plist)) return true;
  // rapidxml edits the text in place and its values point into it, so this copy must last as long
  // as doc.
  std::vector<char> text(xml.begin(), xml.end());
  text.push_back('\0');
  if (XmlNesting(text.data()) > kMaxXmlNesting) {
    Log(LogPriority::kError, "SpriteFrameCache: %s nests elements deeper than %d levels",
        plist.c_str(), kMaxXmlNesting);
    return false;
  }
  rapidxml::xml_document<> doc;
  // The parser reports malformed input by throwing; it is caught here and goes no further.
  try {
    doc.parse<0>(text.data());
  } catch (const rapidxml::parse_error& e) {
    Log(LogPriority::kError, "SpriteFrameCache: %s is malformed: %s", plist.c_str(), e.what());
    return false;
  }
  const rapidxml::xml_node<>* root = doc.first_node("framelist");
  const char* texture_name = root ? Attribute(root, "texture") : nullptr;
  if (texture_name == nullptr) {
    Log(LogPriority::kError, "SpriteFrameCache: %s has no framelist texture", plist.c_str());
    return false;
  }
  Texture* texture = TextureCache::SharedInstance()->AddImage(texture_name);
  if (texture == nullptr) return false;
  // This entry marks the list as loaded, so it is made only once the texture is there; a load that
  // failed earlier can be tried again.
  std::set<std::string>& names = frames_of_file_[plist];
  for (const rapidxml::xml_node<>* f = root->first_node("frame"); f; f = f->next_sibling("frame")) {
    const char* name = Attribute(f, "name");
    float x = 0, y = 0, w = 0, h = 0;
    bool ok = name != nullptr && ReadNumber(f, "x", &x) && ReadNumber(f, "y", &y) &&
              ReadNumber(f, "w", &w) && ReadNumber(f, "h", &h);
    // A frame may touch the texture's edge but not cross it: in a texture 64 wide, x 48 with w 16
    // passes and w 17 does not. A bad frame is skipped and the rest still load.
    if (!ok || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > texture->pixels_wide() ||
        y + h > texture->pixels_high()) {
      Log(LogPriority::kError, "SpriteFrameCache: %s: bad frame \"%s\"", plist.c_str(),
          name ? name : "");
      continue;
    }
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(x, y, w, h));
    AddSpriteFrame(frame, name);
    names.insert(name);
  }
  return true;
}

void SpriteFrameCache::AddSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame == nullptr) return;
  // Retained before the old frame is released, in case both are the same object.
  frame->Retain();
  // A frame that already has a name, such as the filename given by CreateWithFile, keeps it even
  // when stored under another.
  if (frame->name().empty()) frame->set_name(name);
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    it->second->Release();
    it->second = frame;
  } else {
    frames_[name] = frame;
  }
}

SpriteFrame* SpriteFrameCache::SpriteFrameByName(const std::string& name) const {
  SpriteFrame* frame = FindSpriteFrame(name);
  if (frame == nullptr) MissingAssets::Record(MissingAssets::Kind::kFrame, name);
  return frame;
}

SpriteFrame* SpriteFrameCache::FindSpriteFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::RemoveSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  it->second->Release();
  frames_.erase(it);
}

void SpriteFrameCache::RemoveSpriteFramesFromFile(const std::string& plist) {
  auto it = frames_of_file_.find(plist);
  if (it == frames_of_file_.end()) return;
  // RemoveSpriteFrameByName changes only frames_, so the set walked here stays intact; a name
  // already gone is passed over.
  for (const std::string& name : it->second) RemoveSpriteFrameByName(name);
  frames_of_file_.erase(it);
}

void SpriteFrameCache::RemoveUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A count of 1 is the cache's own reference, so nobody else holds the frame.
    if (it->second->reference_count() == 1) {
      it->second->Release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteFrameCache::RemoveSpriteFrames() {
  for (auto& entry : frames_) entry.second->Release();
  frames_.clear();
  frames_of_file_.clear();
}

}  // namespace engine
