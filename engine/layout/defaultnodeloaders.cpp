/*
 * Registers the loaders that build the engine's standard nodes from layout attributes. An entry
 * ties a class name to up to three functions: one makes the node, one applies the attributes of
 * its class, and one attaches a child. What a constructor needs is read by the create function;
 * the rest is set afterwards on the finished node, which may be of a custom class. The apply
 * functions check the node's type first and leave a node of the wrong class unchanged.
 */
#include "engine/layout/defaultnodeloaders.h"

#include "engine/base/log.h"
#include "engine/layout/layoutattributes.h"
#include "engine/layout/layoutowner.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/scene/controlbutton.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/labelttf.h"
#include "engine/scene/layercolor.h"
#include "engine/scene/menu.h"
#include "engine/scene/menuitemimage.h"
#include "engine/scene/menuitemsprite.h"
#include "engine/scene/scrollview.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// The node as the class a loader expects; a custom class registered on the wrong base is
// logged and its class attributes are skipped.
template <class T>
T* As(Node* node, const char* class_name) {
  auto* typed = dynamic_cast<T*>(node);
  if (!typed) Log(LogPriority::kError, "layout: node is no %s; its attributes are skipped", class_name);
  return typed;
}

// T is fixed when the template is instantiated, so the lambda needs no capture and one template
// serves the classes that are made without attributes.
template <class T>
NodeLoader::Create Maker() {
  return [](const LayoutAttributes&) -> Node* { return T::create(); };
}

Sprite* FramePicture(const LayoutAttributes& attributes, const char* name) {
  const std::string frame = attributes.Text(name);
  // An empty name gives null, which the menu item takes as no picture for that state, instead of a
  // lookup that cannot succeed.
  return frame.empty() ? nullptr : Sprite::CreateWithSpriteFrameName(frame);
}

Node* CreateSprite(const LayoutAttributes& attributes) {
  // The frame wins if both attributes are present; the file is then not read. With neither, the
  // sprite is made blank.
  if (attributes.Has("frame")) return Sprite::CreateWithSpriteFrameName(attributes.Text("frame"));
  if (attributes.Has("file")) return Sprite::create(attributes.Text("file"));
  return Sprite::create();
}

// A custom sprite class is made blank; it takes its frame here.
void ApplySprite(Node* node, const LayoutAttributes& attributes, LayoutOwner*) {
  auto* sprite = As<Sprite>(node, "Sprite");
  // A sprite that CreateSprite made from a frame or file already has its texture and is left
  // alone, so the frame is not set a second time.
  if (sprite && !sprite->texture() && attributes.Has("frame")) {
    sprite->set_display_frame_name(attributes.Text("frame"));
  }
}

TextAlignment ParseAlignment(const std::string& text) {
  if (text == "left") return TextAlignment::kLeft;
  if (text == "right") return TextAlignment::kRight;
  // A misspelt value such as "centre" is logged and still gives centred text.
  if (text != "center") Log(LogPriority::kWarn, "layout: hAlign \"%s\" is not valid", text.c_str());
  return TextAlignment::kCenter;
}

void ApplyLabelTTF(Node* node, const LayoutAttributes& attributes, LayoutOwner*) {
  auto* label = As<LabelTTF>(node, "LabelTTF");
  if (!label) return;
  // The label's own font and size serve as fallbacks, so a custom label class keeps its choices
  // when the layout names none. The dimensions below fall back to 0 instead.
  label->set_font_name(attributes.Text("font", label->font_name()));
  label->set_font_size(attributes.Float("fontSize", label->font_size()));
  label->set_dimensions(Size(attributes.Float("dimWidth", 0), attributes.Float("dimHeight", 0)));
  // Without this test a label with no hAlign could reach the warning in ParseAlignment and lose
  // the alignment it already has.
  if (attributes.Has("hAlign")) label->set_horizontal_alignment(ParseAlignment(attributes.Text("hAlign")));
  label->set_string(attributes.Text("text"));
}

// A character map needs its cell size when it is made, so the label is made from the attributes.
Node* CreateLabelAtlas(const LayoutAttributes& attributes) {
  // "A" gives 65 and "65" gives 65 as well, but "5" is the character 5 with code 53, so a code
  // below 10 cannot be written as a single digit. The cast through unsigned char keeps a byte
  // above 127 positive: 0xE9 becomes 233, not a negative number.
  const std::string start = attributes.Text("startChar", "0");
  // One character is that character; a longer value is its code.
  const int start_char =
      start.size() == 1 ? static_cast<unsigned char>(start[0]) : attributes.Int("startChar", '0');
  return LabelAtlas::create(attributes.Text("text"), attributes.Text("charMap"),
                            attributes.Int("itemWidth", 0), attributes.Int("itemHeight", 0),
                            start_char);
}

// Serves both menu item loaders, so it relies on MenuItemImage being a MenuItemSprite; otherwise
// As would log the node and skip its attributes.
void ApplyMenuItem(Node* node, const LayoutAttributes& attributes, LayoutOwner* owner) {
  auto* item = As<MenuItemSprite>(node, "MenuItemSprite");
  if (!item) return;
  item->set_normal_image(FramePicture(attributes, "normal"));
  item->set_selected_image(FramePicture(attributes, "selected"));
  item->set_disabled_image(FramePicture(attributes, "disabled"));
  // Without a selector the item keeps the callback it has, for instance one set by a custom class.
  if (!attributes.Has("selector")) return;
  const std::string selector = attributes.Text("selector");
  // A layout may be loaded without an owner; the selector then counts as unresolved.
  MenuItem::Callback callback = owner ? owner->ResolveMenuSelector(selector) : nullptr;
  if (!callback) Log(LogPriority::kDebug, "layout: menu selector %s not resolved", selector.c_str());
  // An unresolved selector still gets here and replaces the item's callback with an empty one.
  item->set_callback(std::move(callback));
}

Node* CreateMenuItemImage(const LayoutAttributes&) {
  return MenuItemImage::create("", "");
}

// Made without pictures; ApplyMenuItem sets them from the attributes.
Node* CreateMenuItemSprite(const LayoutAttributes&) {
  return MenuItemSprite::create(nullptr, nullptr);
}

void ApplyControlButton(Node* node, const LayoutAttributes& attributes, LayoutOwner* owner) {
  auto* button = As<ControlButton>(node, "ControlButton");
  if (!button) return;
  const ControlState normal = ControlState::kNormal;
  // Font, size and colour are set only when present, so the button's own values survive. The title
  // and the preferred size are always written.
  if (attributes.Has("font")) button->set_title_ttf_for_state(attributes.Text("font"), normal);
  if (attributes.Has("fontSize")) {
    button->set_title_ttf_size_for_state(attributes.Float("fontSize", 12), normal);
  }
  if (attributes.Has("titleColor")) {
    button->set_title_color_for_state(attributes.Color("titleColor", kColorWhite), normal);
  }
  button->set_title_for_state(attributes.Text("title"), normal);
  // Ties each attribute name to the state whose background it sets. A state whose attribute is
  // absent is not touched, and a further state needs only another row.
  const struct {
    const char* name;
    ControlState state;
  } backgrounds[] = {{"normal", ControlState::kNormal},
                     {"highlighted", ControlState::kHighlighted},
                     {"disabled", ControlState::kDisabled}};
  for (const auto& background : backgrounds) {
    if (attributes.Has(background.name)) {
      button->set_background_frame_for_state(attributes.Text(background.name), background.state);
    }
  }
  button->set_preferred_size(
      Size(attributes.Float("preferredWidth", 0), attributes.Float("preferredHeight", 0)));
  if (!attributes.Has("selector")) return;
  const std::string selector = attributes.Text("selector");
  ControlButton::Callback callback = owner ? owner->ResolveControlSelector(selector) : nullptr;
  if (!callback) {
    Log(LogPriority::kDebug, "layout: control selector %s not resolved", selector.c_str());
    // Unlike ApplyMenuItem, this leaves without storing anything, so no empty callback is added as
    // a target.
    return;
  }
  button->AddTarget(ControlEvent::kTouchUpInside, std::move(callback));
}

Node* CreateScrollView(const LayoutAttributes&) {
  // The real view size is set later, in ApplyScrollView.
  return ScrollView::create(Size());
}

void ApplyScrollView(Node* node, const LayoutAttributes& attributes, LayoutOwner*) {
  auto* view = As<ScrollView>(node, "ScrollView");
  if (!view) return;
  // Each side falls back separately: viewWidth 200 alone turns a view of 300 by 400 into 200 by
  // 400.
  view->set_view_size(Size(attributes.Float("viewWidth", view->view_size().width),
                           attributes.Float("viewHeight", view->view_size().height)));
  const std::string direction = attributes.Text("direction", "both");
  if (direction == "horizontal") {
    view->set_direction(ScrollView::Direction::kHorizontal);
  } else if (direction == "vertical") {
    view->set_direction(ScrollView::Direction::kVertical);
  } else {
    // An unknown direction is logged and treated like "both", so the view can still scroll.
    if (direction != "both") {
      Log(LogPriority::kWarn, "layout: direction \"%s\" is not valid", direction.c_str());
    }
    view->set_direction(ScrollView::Direction::kBoth);
  }
}

// The first child becomes the content; later ones go into it.
void AddScrollViewChild(Node* parent, Node* child, int index) {
  auto* view = dynamic_cast<ScrollView*>(parent);
  if (!view) {
    // A node that is no scroll view still gets its children in the ordinary way, so a custom class
    // on the wrong base does not lose them.
    parent->AddChild(child, child->z_order(), child->tag());
    return;
  }
  // The index is the child's position counted from 0. Children have to arrive in order, so that
  // the content node is in place before later ones are added to it.
  if (index == 0) {
    view->set_container(child);
    return;
  }
  Log(LogPriority::kWarn, "layout: a scroll view has one content node; tag %d goes into it",
      child->tag());
  view->AddChild(child, child->z_order(), child->tag());
}

}  // namespace

// The three slots are create, apply and add child, and null means the class brings no function of
// its own for that step. LabelAtlas has no apply function because CreateLabelAtlas has already
// read its attributes. The library is used at once and must not be null.
void RegisterDefaultNodeLoaders(NodeLoaderLibrary* library) {
  library->RegisterLoader("Node", {Maker<Node>(), nullptr, nullptr});
  library->RegisterLoader("Layer", {Maker<Layer>(), nullptr, nullptr});
  library->RegisterLoader("LayerColor", {Maker<LayerColor>(), nullptr, nullptr});
  library->RegisterLoader("Sprite", {CreateSprite, ApplySprite, nullptr});
  library->RegisterLoader("LabelTTF", {Maker<LabelTTF>(), ApplyLabelTTF, nullptr});
  library->RegisterLoader("LabelAtlas", {CreateLabelAtlas, nullptr, nullptr});
  library->RegisterLoader("Menu", {Maker<Menu>(), nullptr, nullptr});
  library->RegisterLoader("MenuItemImage", {CreateMenuItemImage, ApplyMenuItem, nullptr});
  library->RegisterLoader("MenuItemSprite", {CreateMenuItemSprite, ApplyMenuItem, nullptr});
  library->RegisterLoader("ControlButton", {Maker<ControlButton>(), ApplyControlButton, nullptr});
  library->RegisterLoader("ScrollView", {CreateScrollView, ApplyScrollView, AddScrollViewChild});
}

}  // namespace engine
