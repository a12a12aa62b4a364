/*
 * Turns layout XML into a tree of nodes. Both public reads end in Read, which checks the nesting,
 * parses a private copy of the text and hands the first root element to TreeBuilder. Build then
 * works depth first: it makes the node, applies its attributes, binds its member, builds the
 * children and attaches them. The owner travels down the recursion and changes at each custom
 * node. Failures come back as null with a log line, and a failed child does not stop its siblings.
 */
#include "engine/layout/layoutreader.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/layout/layoutattributes.h"
#include "engine/layout/layoutowner.h"
#include "engine/layout/nodeloaderlibrary.h"
#include "engine/resource/fileutils.h"
#include "engine/resource/xmlnesting.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Element = rapidxml::xml_node<char>;

// Copies names and values out of the parse buffer by their lengths, so the result does not depend
// on the document.
LayoutAttributes AttributesOf(const Element* element) {
  LayoutAttributes attributes;
  for (auto* a = element->first_attribute(); a; a = a->next_attribute()) {
    attributes.Add(std::string(a->name(), a->name_size()), std::string(a->value(), a->value_size()));
  }
  return attributes;
}

// The attributes every class takes.
void ApplyCommon(Node* node, const LayoutAttributes& a) {
  // With only one of the pair given, the other keeps the node's present value; the anchor and size
  // below work alike.
  if (a.Has("x") || a.Has("y")) {
    node->set_position(Point(a.Float("x", node->position().x), a.Float("y", node->position().y)));
  }
  if (a.Has("anchorX") || a.Has("anchorY")) {
    node->set_anchor_point(Point(a.Float("anchorX", node->anchor_point().x),
                                 a.Float("anchorY", node->anchor_point().y)));
  }
  if (a.Has("width") || a.Has("height")) {
    node->set_content_size(Size(a.Float("width", node->content_size().width),
                                a.Float("height", node->content_size().height)));
  }
  // The uniform scale goes first, so scaleX or scaleY in the same element has the last word on its
  // axis.
  if (a.Has("scale")) node->set_scale(a.Float("scale", 1));
  if (a.Has("scaleX")) node->set_scale_x(a.Float("scaleX", 1));
  if (a.Has("scaleY")) node->set_scale_y(a.Float("scaleY", 1));
  if (a.Has("rotation")) node->set_rotation(a.Float("rotation", 0));
  if (a.Has("visible")) node->set_visible(a.Bool("visible", true));
  if (a.Has("tag")) node->set_tag(a.Int("tag", Node::kInvalidTag));
  if (a.Has("zorder")) node->set_z_order(a.Int("zorder", 0));
  // Clamping comes before the narrowing cast: 300 becomes 255, where the cast alone would give 44.
  if (a.Has("opacity")) node->set_opacity(static_cast<uint8_t>(std::clamp(a.Int("opacity", 255), 0, 255)));
  if (a.Has("color")) node->set_color(a.Color("color", node->color()));
}

class TreeBuilder {
 public:
  TreeBuilder(const NodeLoaderLibrary* library, const std::string& source)
      : library_(library), source_(source) {}

  // `owner` binds this element's member and selectors.
  Node* Build(const Element* element, LayoutOwner* owner) const {
    const LayoutAttributes attributes = AttributesOf(element);
    const std::string class_name = attributes.Text("class");
    const NodeLoader* loader = library_->Find(class_name);
    if (!loader) {
      Log(LogPriority::kError, "layout %s: unknown class \"%s\"; the element is left out",
          source_.c_str(), class_name.c_str());
      return nullptr;
    }
    Node* node = loader->create ? loader->create(attributes) : nullptr;
    if (!node) {
      Log(LogPriority::kError, "layout %s: a %s could not be made", source_.c_str(),
          class_name.c_str());
      return nullptr;
    }
    // The z-order and tag set here are read back when the parent attaches this node without an
    // add_child of its own.
    ApplyCommon(node, attributes);
    if (loader->apply) loader->apply(node, attributes, owner);
    if (attributes.Has("member")) {
      const std::string member = attributes.Text("member");
      // An untaken member is no error: the node stays in the tree. Owners are asked before the
      // node's children exist and before it has a parent.
      if (!owner || !owner->AssignLayoutMember(member, node)) {
        Log(LogPriority::kDebug, "layout %s: member %s not taken", source_.c_str(),
            member.c_str());
      }
    }

    // A custom node that is not a LayoutOwner gives null here, so the nodes inside it bind to
    // nothing rather than to the outer owner.
    LayoutOwner* inner_owner = loader->custom ? dynamic_cast<LayoutOwner*>(node) : owner;
    int index = 0;
    for (const Element* child = element->first_node("node"); child;
         child = child->next_sibling("node")) {
      Node* built = Build(child, inner_owner);
      if (!built) continue;
      if (loader->add_child) {
        loader->add_child(node, built, index);
      } else {
        node->AddChild(built, built->z_order(), built->tag());
      }
      // Counts only children that were built: if the second of three fails, the third gets index
      // 1.
      ++index;
    }
    // For a plain node inner_owner is the enclosing owner, so the custom test keeps that owner
    // from being called once per plain node.
    if (loader->custom && inner_owner) inner_owner->OnLayoutLoaded();
    return node;
  }

 private:
  const NodeLoaderLibrary* library_;
  // Held by reference, so the string must outlive the builder; Read uses the builder within a
  // single expression.
  const std::string& source_;
};

}  // namespace

Node* LayoutReader::ReadNodeGraphFromFile(const std::string& filename, LayoutOwner* owner) const {
  const std::string xml = FileUtils::SharedInstance()->GetStringFromFile(filename);
  if (xml.empty()) {
    Log(LogPriority::kError, "layout %s: missing or empty", filename.c_str());
    return nullptr;
  }
  return Read(xml, filename, owner);
}

Node* LayoutReader::ReadNodeGraphFromString(const std::string& xml, LayoutOwner* owner) const {
  return Read(xml, "(text)", owner);
}

Node* LayoutReader::Read(const std::string& xml, const std::string& source,
                         LayoutOwner* owner) const {
  // rapidxml parses in place, writing into the text and pointing its nodes at it. It therefore
  // gets a mutable, null-terminated copy that must live as long as the document.
  std::vector<char> text(xml.begin(), xml.end());
  text.push_back('\0');
  // Checked before parsing because the parser and Build both recurse once per level, and deep
  // input could exhaust the stack.
  if (XmlNesting(text.data()) > kMaxXmlNesting) {
    Log(LogPriority::kError, "layout %s: nests elements deeper than %d levels", source.c_str(),
        kMaxXmlNesting);
    return nullptr;
  }
  rapidxml::xml_document<char> document;
  // The parser reports errors by throwing; they stop here.
  try {
    document.parse<rapidxml::parse_default>(text.data());
  } catch (const rapidxml::parse_error& error) {
    Log(LogPriority::kError, "layout %s: not well-formed (%s)", source.c_str(), error.what());
    return nullptr;
  }
  const Element* layout = document.first_node("layout");
  const Element* root = layout ? layout->first_node("node") : nullptr;
  if (!root) {
    Log(LogPriority::kError, "layout %s: no <layout> with a <node>", source.c_str());
    return nullptr;
  }
  if (root->next_sibling("node")) {
    Log(LogPriority::kWarn, "layout %s: only the first root node is read", source.c_str());
  }
  return TreeBuilder(library_, source).Build(root, owner);
}

}  // namespace engine
