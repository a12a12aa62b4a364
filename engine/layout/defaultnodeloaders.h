#pragma once

namespace engine {

class NodeLoaderLibrary;

// Registers the loaders of the engine's own classes: Node, Layer, LayerColor, Sprite, LabelTTF,
// LabelAtlas, Menu, MenuItemImage, MenuItemSprite, ControlButton and ScrollView, each with the
// attributes engine/FORMATS.md gives it. Their attributes are applied through setters after the
// node is made, so a custom class based on one of them takes the same attributes.
void RegisterDefaultNodeLoaders(NodeLoaderLibrary* library);

}  // namespace engine
