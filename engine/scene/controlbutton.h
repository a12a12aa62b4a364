#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

class Sprite;

enum class ControlState { kNormal, kHighlighted, kDisabled };
enum class ControlEvent { kTouchDown, kTouchUpInside, kTouchUpOutside, kTouchCancel };

// A button with a title and a background picture per state: normal, highlighted (while a touch
// holds it) and disabled. A state without its own title text, title colour, title label or
// background uses the normal state's. The title label is any node that shows a text (a LabelTTF
// or a LabelAtlas); it shows the current state's title text in the current state's colour.
//
// The button is preferred_size() large when that is set, otherwise as large as its current
// background or title, whichever is larger; the background is stretched over the button and the
// title is centred on it. Anchored at its centre.
//
// Touches: priority kDefaultTouchPriority (after scroll views), swallowed. A touch that begins
// on an enabled button highlights it while it stays on it; ending on it sends kTouchUpInside,
// elsewhere kTouchUpOutside. Opacity passes on to the titles and backgrounds, colour to the
// backgrounds (titles keep their own colours).
class ControlButton : public Layer {
 public:
  using Callback = std::function<void(Ref* sender, ControlEvent event)>;
  static constexpr int kDefaultTouchPriority = 1;

  static ControlButton* create();
  static ControlButton* create(const std::string& title, const std::string& font_name,
                               float font_size);
  // `title_label` must show a text (LabelTTF, LabelAtlas); `background` may be null.
  static ControlButton* create(Node* title_label, Sprite* background);
  ~ControlButton() override;
  bool init() override;
  bool InitWithLabelAndBackground(Node* title_label, Sprite* background);

  ControlState state() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool highlighted() const { return highlighted_; }
  void set_highlighted(bool highlighted);

  std::string title_for_state(ControlState state) const;
  void set_title_for_state(const std::string& title, ControlState state);
  Color3B title_color_for_state(ControlState state) const;
  void set_title_color_for_state(const Color3B& color, ControlState state);
  Node* title_label_for_state(ControlState state) const;
  void set_title_label_for_state(Node* label, ControlState state);
  // Font file and size of the state's title label, when it is a LabelTTF.
  void set_title_ttf_for_state(const std::string& font_name, ControlState state);
  void set_title_ttf_size_for_state(float size, ControlState state);
  Sprite* background_for_state(ControlState state) const;
  void set_background_for_state(Sprite* background, ControlState state);
  // A background showing a frame of the sprite-frame cache.
  void set_background_frame_for_state(const std::string& frame_name, ControlState state);

  const Size& preferred_size() const { return preferred_size_; }
  // 0 x 0: sized by the background and the title.
  void set_preferred_size(const Size& size);

  // What the button shows now.
  Node* current_title_label() const { return title_label_for_state(state()); }
  Sprite* current_background() const { return background_for_state(state()); }

  void AddTarget(ControlEvent event, Callback callback);

  bool TouchBegan(Touch* touch) override;
  void TouchMoved(Touch* touch) override;
  void TouchEnded(Touch* touch) override;
  void TouchCancelled(Touch* touch) override;

  void set_opacity(uint8_t opacity) override;
  void set_color(const Color3B& color) override;

 protected:
  ControlButton() = default;

 private:
  struct Look {
    std::string title;
    bool has_title = false;
    Color3B title_color;
    bool has_title_color = false;
    Node* label = nullptr;
    Sprite* background = nullptr;
  };
  static int Index(ControlState state) { return static_cast<int>(state); }
  // How many state slots hold the part (a title label or a background).
  int Uses(const Node* part) const;
  // Puts a part in a state's slot, adding it as a child unless it is one already, and takes
  // the old one out once no slot holds it.
  template <class T>
  void ReplacePart(T** slot, T* part, int z_order);
  bool IsTouchInside(const Touch* touch) const;
  void SendEvent(ControlEvent event);
  void NeedsLayout();

  Look looks_[3];
  Size preferred_size_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool pushed_ = false;
  std::vector<std::pair<ControlEvent, Callback>> targets_;
};

}  // namespace engine
