#pragma once

namespace engine {
class Animate;
class FiniteTimeAction;
class Node;
struct Point;
class Sprite;
}  // namespace engine

// Small pieces the witches' skill animations are made of.
namespace skillactions {

// Plays the `frames` numbered pictures of `prefix` once, `seconds` each.
engine::Animate* AnimationOf(const char* prefix, int frames, float seconds);
// Scales to `scale` while fading out, over `seconds`.
engine::FiniteTimeAction* FadeOutScaling(float seconds, float scale);
// A hidden sprite of `frame` at `at`, added to `parent` at `z_order`.
engine::Sprite* HiddenSprite(const char* frame, const engine::Point& at, engine::Node* parent,
                             int z_order);

// Sixteen hidden flames of `frame` down both sides of a board, eight a side 51 apart from y 395:
// the even ones at `left_x` turned over, the odd ones at `right_x`; added to `parent` at z-order 1.
void MakeSideFlames(engine::Sprite* (&flames)[16], const char* frame, float left_x, float right_x,
                    engine::Node* parent);

}  // namespace skillactions
