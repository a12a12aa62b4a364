#pragma once

namespace engine {

// A node with a percentage (0..100) that ProgressTo can drive; ProgressTimer implements it.
class PercentageTarget {
 public:
  virtual ~PercentageTarget() = default;
  virtual float percentage() const = 0;
  virtual void set_percentage(float percentage) = 0;
};

}  // namespace engine
