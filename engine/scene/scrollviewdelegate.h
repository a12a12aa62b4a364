#pragma once

namespace engine {

class ScrollView;

// Hears a scroll view move or zoom its content.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void ScrollViewDidScroll(ScrollView* view) = 0;
  virtual void ScrollViewDidZoom(ScrollView* view) = 0;
};

}  // namespace engine
