/*
 * Maps class names to loaders; a custom class is a copy of its base's loader with its own factory
 * and the custom flag set.
 */
#include "engine/layout/nodeloaderlibrary.h"

#include "engine/base/log.h"
#include "engine/layout/defaultnodeloaders.h"

namespace engine {

std::unique_ptr<NodeLoaderLibrary> NodeLoaderLibrary::CreateWithDefaults() {
  auto library = std::make_unique<NodeLoaderLibrary>();
  RegisterDefaultNodeLoaders(library.get());
  return library;
}

void NodeLoaderLibrary::RegisterLoader(const std::string& class_name, NodeLoader loader) {
  // Assigning to an existing entry changes it in place, so a pointer from Find then sees the new
  // loader.
  loaders_[class_name] = std::move(loader);
}

bool NodeLoaderLibrary::RegisterCustomClass(const std::string& class_name,
                                            std::function<Node*()> factory,
                                            const std::string& base_class) {
  const NodeLoader* base = Find(base_class);
  if (!base || !factory) {
    Log(LogPriority::kError, "layout: custom class %s: base class %s is not registered",
        class_name.c_str(), base_class.c_str());
    return false;
  }
  // A copy, so replacing the base's loader later leaves this class as it was; the base must be
  // registered first.
  NodeLoader loader = *base;
  loader.create = [factory](const LayoutAttributes&) { return factory(); };
  loader.custom = true;
  RegisterLoader(class_name, std::move(loader));
  return true;
}

const NodeLoader* NodeLoaderLibrary::Find(const std::string& class_name) const {
  auto it = loaders_.find(class_name);
  return it == loaders_.end() ? nullptr : &it->second;
}

}  // namespace engine
