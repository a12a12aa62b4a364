#include "tools/assetgen/framelibrary.h"

#include <rapidxml/rapidxml.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace assetgen {

FrameLibrary::~FrameLibrary() {
  for (auto& t : textures_) cairo_surface_destroy(t.second);
}

bool FrameLibrary::Load(const std::string& list) {
  std::ifstream in(root_ + "/" + list);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  std::vector<char> buf(text.begin(), text.end());
  buf.push_back('\0');
  rapidxml::xml_document<> doc;
  doc.parse<0>(buf.data());
  rapidxml::xml_node<>* node = doc.first_node("framelist");
  if (!node || !node->first_attribute("texture")) return false;
  const std::string tex = node->first_attribute("texture")->value();
  cairo_surface_t*& texture = textures_[tex];
  if (!texture) texture = cairo_image_surface_create_from_png((root_ + "/" + tex).c_str());
  if (cairo_surface_status(texture) != CAIRO_STATUS_SUCCESS) return false;
  for (auto* f = node->first_node("frame"); f; f = f->next_sibling("frame")) {
    auto num = [&](const char* a) {
      auto* at = f->first_attribute(a);
      return at ? std::atoi(at->value()) : 0;
    };
    auto* name = f->first_attribute("name");
    if (name) frames_[name->value()] = {texture, num("x"), num("y"), num("w"), num("h")};
  }
  return true;
}

const Frame* FrameLibrary::LoadFile(const std::string& name) {
  auto it = frames_.find(name);
  if (it != frames_.end()) return &it->second;
  cairo_surface_t*& texture = textures_[name];
  if (!texture) texture = cairo_image_surface_create_from_png((root_ + "/" + name).c_str());
  if (cairo_surface_status(texture) != CAIRO_STATUS_SUCCESS) return nullptr;
  Frame& f = frames_[name];
  f = {texture, 0, 0, cairo_image_surface_get_width(texture),
       cairo_image_surface_get_height(texture)};
  return &f;
}

const Frame* FrameLibrary::Find(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace assetgen
