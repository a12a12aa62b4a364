/*
 * Keeps one slot of title, colour, label and background per state and shows the slot of the
 * current state. The setters fill slots and the touch handlers change the flags from which state()
 * is derived; both then go through NeedsLayout, which picks the parts, sizes the button and places
 * them. ReplacePart handles ownership and child membership of labels and backgrounds, so one part
 * may serve several states. Touch handlers finish their own changes before calling SendEvent,
 * since a callback may alter or remove the button.
 */
#include "engine/scene/controlbutton.h"

#include <algorithm>

#include "engine/base/create.h"
#include "engine/base/log.h"
#include "engine/core/touch.h"
#include "engine/scene/labelprotocol.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"

namespace engine {

ControlButton* ControlButton::create() {
  return create(LabelTTF::create(), nullptr);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& font_name,
                                     float font_size) {
  return create(LabelTTF::create(title, font_name, font_size), nullptr);
}

ControlButton* ControlButton::create(Node* title_label, Sprite* background) {
  return InitAndAutoreleaseWith(new ControlButton(), [&](ControlButton* button) {
    return button->InitWithLabelAndBackground(title_label, background);
  });
}

// Each slot holds its own reference, so a part shared by two states is released twice here,
// matching the two Retain calls in ReplacePart.
ControlButton::~ControlButton() {
  for (Look& look : looks_) {
    if (look.label) look.label->Release();
    if (look.background) look.background->Release();
  }
}

bool ControlButton::init() {
  return InitWithLabelAndBackground(LabelTTF::create(), nullptr);
}

bool ControlButton::InitWithLabelAndBackground(Node* title_label, Sprite* background) {
  if (!Layer::init()) return false;
  // A null title_label also gives null here, so it is refused along with nodes that show no text.
  auto* label = dynamic_cast<LabelProtocol*>(title_label);
  if (!label) {
    Log(LogPriority::kError, "ControlButton: the title label shows no text");
    return false;
  }
  set_ignore_anchor_point_for_position(false);
  set_anchor_point(Point(0.5f, 0.5f));
  set_touch_priority(kDefaultTouchPriority);
  set_swallows_touches(true);
  set_touch_enabled(true);
  // Text and colour are copied from the label before it goes into the slot. Setting the label runs
  // NeedsLayout, which writes the slot's title and colour back into it; with an unfilled slot that
  // would blank the text.
  Look& normal = looks_[Index(ControlState::kNormal)];
  normal.title = label->string();
  normal.has_title = true;
  normal.title_color = title_label->color();
  normal.has_title_color = true;
  set_title_label_for_state(title_label, ControlState::kNormal);
  set_background_for_state(background, ControlState::kNormal);
  return true;
}

ControlState ControlButton::state() const {
  if (!enabled_) return ControlState::kDisabled;
  return highlighted_ ? ControlState::kHighlighted : ControlState::kNormal;
}

// Disabling also drops a press in progress: with pushed_ cleared, the later move, end or cancel of
// that touch returns at once and sends no event.
void ControlButton::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) {
    pushed_ = false;
    highlighted_ = false;
  }
  NeedsLayout();
}

void ControlButton::set_highlighted(bool highlighted) {
  highlighted_ = highlighted;
  NeedsLayout();
}

// The flag, not an empty string, decides the fallback, so a state can have an empty title of its
// own.
std::string ControlButton::title_for_state(ControlState state) const {
  const Look& look = looks_[Index(state)];
  return look.has_title ? look.title : looks_[Index(ControlState::kNormal)].title;
}

void ControlButton::set_title_for_state(const std::string& title, ControlState state) {
  Look& look = looks_[Index(state)];
  look.title = title;
  look.has_title = true;
  NeedsLayout();
}

Color3B ControlButton::title_color_for_state(ControlState state) const {
  const Look& look = looks_[Index(state)];
  return look.has_title_color ? look.title_color : looks_[Index(ControlState::kNormal)].title_color;
}

void ControlButton::set_title_color_for_state(const Color3B& color, ControlState state) {
  Look& look = looks_[Index(state)];
  look.title_color = color;
  look.has_title_color = true;
  NeedsLayout();
}

Node* ControlButton::title_label_for_state(ControlState state) const {
  Node* label = looks_[Index(state)].label;
  return label ? label : looks_[Index(ControlState::kNormal)].label;
}

// Null is accepted and empties the slot, after which the state falls back to the normal label.
void ControlButton::set_title_label_for_state(Node* label, ControlState state) {
  if (label && !dynamic_cast<LabelProtocol*>(label)) {
    Log(LogPriority::kError, "ControlButton: the title label shows no text");
    return;
  }
  Node*& slot = looks_[Index(state)].label;
  if (slot == label) return;
  ReplacePart(&slot, label, 1);
  if (label) {
    label->set_anchor_point(Point(0.5f, 0.5f));
    // set_opacity reaches only parts already in a slot, so a new label has to take over the
    // current value here. Its colour comes from NeedsLayout.
    label->set_opacity(opacity());
  }
  NeedsLayout();
}

// A sprite set for both normal and highlighted counts 2. The part must not be null, or empty slots
// would be counted.
int ControlButton::Uses(const Node* part) const {
  int uses = 0;
  for (const Look& look : looks_) {
    uses += (look.label == part) + (look.background == part);
  }
  return uses;
}

// The slot is overwritten first, so that Uses(old) counts only the other slots. With one sprite in
// normal and highlighted, replacing the highlighted one leaves a count of 1 and the sprite stays a
// child; replacing the normal one too gives 0 and removes it.
template <class T>
void ControlButton::ReplacePart(T** slot, T* part, int z_order) {
  T* old = *slot;
  *slot = part;
  if (part) {
    part->Retain();
    if (part->parent() != this) AddChild(part, z_order);
  }
  if (old) {
    // A part several states share stays until the last of them lets it go.
    if (Uses(old) == 0) RemoveChild(old, true);
    // The slot's reference goes last, which keeps the old part alive through RemoveChild.
    old->Release();
  }
}

// The label is looked up with the fallback, so for a state without its own label this changes the
// normal label, and with it each state that borrows it. A label that is no LabelTTF is left alone.
void ControlButton::set_title_ttf_for_state(const std::string& font_name, ControlState state) {
  if (auto* label = dynamic_cast<LabelTTF*>(title_label_for_state(state))) {
    label->set_font_name(font_name);
    NeedsLayout();
  }
}

void ControlButton::set_title_ttf_size_for_state(float size, ControlState state) {
  if (auto* label = dynamic_cast<LabelTTF*>(title_label_for_state(state))) {
    label->set_font_size(size);
    NeedsLayout();
  }
}

Sprite* ControlButton::background_for_state(ControlState state) const {
  Sprite* background = looks_[Index(state)].background;
  return background ? background : looks_[Index(ControlState::kNormal)].background;
}

void ControlButton::set_background_for_state(Sprite* background, ControlState state) {
  Sprite*& slot = looks_[Index(state)].background;
  if (slot == background) return;
  ReplacePart(&slot, background, 0);
  if (background) {
    background->set_anchor_point(Point(0.5f, 0.5f));
    background->set_opacity(opacity());
    background->set_color(color());
  }
  NeedsLayout();
}

void ControlButton::set_background_frame_for_state(const std::string& frame_name,
                                                   ControlState state) {
  set_background_for_state(Sprite::CreateWithSpriteFrameName(frame_name), state);
}

void ControlButton::set_preferred_size(const Size& size) {
  preferred_size_ = size;
  NeedsLayout();
}

void ControlButton::NeedsLayout() {
  const ControlState now = state();
  Node* label = title_label_for_state(now);
  Sprite* background = background_for_state(now);
  // Everything is hidden before the current parts are shown; as parts can be shared, hiding the
  // other states' parts afterwards could hide the one in use.
  for (Look& look : looks_) {
    if (look.label) look.label->set_visible(false);
    if (look.background) look.background->set_visible(false);
  }
  if (label) {
    // The cast holds because a label enters a slot only after the same check. The text is set
    // before content_size() is read below, since a label's size follows its text.
    dynamic_cast<LabelProtocol*>(label)->set_string(title_for_state(now));
    label->set_color(title_color_for_state(now));
    label->set_visible(true);
  }
  // One side at or below zero discards the whole preferred size. A 100 x 0 preference with an 80 x
  // 20 label and a 60 x 40 picture gives 80 x 40.
  Size size = preferred_size_;
  if (size.width <= 0 || size.height <= 0) {
    const Size label_size = label ? label->content_size() : Size();
    const Size picture_size = background ? background->content_size() : Size();
    size = Size(std::max(label_size.width, picture_size.width),
                std::max(label_size.height, picture_size.height));
  }
  set_content_size(size);
  const Point centre(size.width / 2, size.height / 2);
  if (label) label->set_position(centre);
  if (background) {
    const Size picture = background->content_size();
    // Each axis is scaled separately: a 50 x 20 picture on a 100 x 60 button gets 2 and 3. An
    // empty side keeps scale 1 instead of dividing by zero.
    background->set_scale(picture.width > 0 ? size.width / picture.width : 1,
                          picture.height > 0 ? size.height / picture.height : 1);
    background->set_position(centre);
    background->set_visible(true);
  }
}

// An empty callback is dropped because calling it would throw. Several callbacks for one event are
// called in the order they were added.
void ControlButton::AddTarget(ControlEvent event, Callback callback) {
  if (callback) targets_.emplace_back(event, std::move(callback));
}

void ControlButton::SendEvent(ControlEvent event) {
  // A callback may remove the button or change its targets.
  RefPtr<ControlButton> keep(this);
  // The matching callbacks are copied out, as AddTarget during a call could reallocate targets_. A
  // target added that way is first called at the next event.
  std::vector<Callback> callbacks;
  for (const auto& target : targets_) {
    if (target.first == event) callbacks.push_back(target.second);
  }
  for (const Callback& callback : callbacks) callback(this, event);
}

// The rectangle test uses the button's own coordinates, while the scroll view test takes the touch
// location unconverted. The scroll views are asked only once the rectangle test has passed.
bool ControlButton::IsTouchInside(const Touch* touch) const {
  const Point local = ConvertToNodeSpace(touch->location());
  return Rect(Point(), content_size()).ContainsPoint(local) &&
         ScrollView::IsShownAt(this, touch->location()) &&
         !ScrollView::IsDraggedByEnclosingView(this);
}

bool ControlButton::TouchBegan(Touch* touch) {
  pushed_ = false;
  if (!enabled_ || !IsTouchInside(touch)) {
    if (highlighted_) set_highlighted(false);
    return false;
  }
  // Both changes come before the event, so a callback that disables the button has the last word.
  // Nothing of the button is read after SendEvent, whose own reference is gone by then.
  pushed_ = true;
  set_highlighted(true);
  SendEvent(ControlEvent::kTouchDown);
  return true;
}

// Comparing with highlighted_ avoids a layout on every move. pushed_ stays set when the touch
// slides off, so sliding back highlights the button again and a release there still counts as
// inside.
void ControlButton::TouchMoved(Touch* touch) {
  if (!pushed_) return;
  const bool inside = IsTouchInside(touch);
  if (inside != highlighted_) set_highlighted(inside);
}

void ControlButton::TouchEnded(Touch* touch) {
  if (!pushed_) return;
  pushed_ = false;
  // Measured before the highlight is dropped, because that layout can resize the button: with a
  // 120 wide highlighted picture and a 100 wide normal one, a release near the edge would
  // otherwise be judged against the smaller size.
  const bool inside = IsTouchInside(touch);
  set_highlighted(false);
  SendEvent(inside ? ControlEvent::kTouchUpInside : ControlEvent::kTouchUpOutside);
}

void ControlButton::TouchCancelled(Touch* /*touch*/) {
  if (!pushed_) return;
  pushed_ = false;
  set_highlighted(false);
  SendEvent(ControlEvent::kTouchCancel);
}

// Hidden parts are updated too, so a later change of state shows them with the right opacity.
void ControlButton::set_opacity(uint8_t opacity) {
  Layer::set_opacity(opacity);
  for (Look& look : looks_) {
    if (look.label) look.label->set_opacity(opacity);
    if (look.background) look.background->set_opacity(opacity);
  }
}

// Labels are left out because NeedsLayout gives them the title colour of the state.
void ControlButton::set_color(const Color3B& color) {
  Layer::set_color(color);
  for (Look& look : looks_) {
    if (look.background) look.background->set_color(color);
  }
}

}  // namespace engine
