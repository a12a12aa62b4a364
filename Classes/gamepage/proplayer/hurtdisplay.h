#pragma once

#include "engine/base/point.h"

namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

// The figures the two sides show for a volley of knives, and the pop of the labels that show
// them. A figure is the sum of what the volley's knives deal, each knife rounded on its own.
namespace HurtDisplay {

constexpr float kPopSeconds = 0.4f;
constexpr float kGrow = 1.3333334f;
constexpr float kShrink = 0.75f;

// One knife of damage `d`: a strong one deals trunc(1.5 d).
int KnifeDamage(int d, bool strong);
// k knives, s of them strong, each of damage `d` before its strength; `halve` halves each
// knife's damage toward zero, as the ice witch's weakening does when it lands.
int VolleyFigure(int d, int k, int s, bool halve = false);
// Shows `node` and scales it by `factor` over 0.4 s, then hides it and scales it back at once.
// False (nothing started) while its last pop still runs.
bool Pop(engine::Node* node, float factor);
// A hidden label reading ":0" in a character-map font, at the button scale, added to `parent`
// at `at`.
engine::LabelAtlas* AddLabel(engine::Node* parent, const char* font, int width, int height,
                             const engine::Point& at);

}  // namespace HurtDisplay
