#pragma once

#include <string>

namespace engine {

// A node that shows one text: the text labels and the character-map labels. Buttons take either
// kind as their title.
class LabelProtocol {
 public:
  virtual ~LabelProtocol() = default;
  virtual void set_string(const std::string& text) = 0;
  virtual const std::string& string() const = 0;
};

}  // namespace engine
