#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/layout/nodeloader.h"

namespace engine {

class Node;

// The node loaders of a layout reader, by class name.
class NodeLoaderLibrary {
 public:
  // A library holding the loaders of the engine's own classes (engine/FORMATS.md).
  static std::unique_ptr<NodeLoaderLibrary> CreateWithDefaults();

  // Adds or replaces the loader of a class.
  void RegisterLoader(const std::string& class_name, NodeLoader loader);
  // A game class made by `factory` that takes the attributes of `base_class` (a class already
  // registered); its nodes own the bindings inside them and hear the loaded call. False, logged,
  // when the base class is unknown.
  bool RegisterCustomClass(const std::string& class_name, std::function<Node*()> factory,
                           const std::string& base_class = "Layer");
  // The same for a class with a static create().
  template <class T>
  bool RegisterCustomClass(const std::string& class_name,
                           const std::string& base_class = "Layer") {
    return RegisterCustomClass(
        class_name, [] { return static_cast<Node*>(T::create()); }, base_class);
  }

  // Null when the class is not registered.
  const NodeLoader* Find(const std::string& class_name) const;

 private:
  std::map<std::string, NodeLoader> loaders_;
};

}  // namespace engine
