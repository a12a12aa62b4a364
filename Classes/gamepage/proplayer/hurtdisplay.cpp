/*
 * Works out knife damage figures in whole numbers and builds and animates the hidden labels that
 * show them.
 */
#include "gamepage/proplayer/hurtdisplay.h"

#include "engine/action/actions.h"
#include "engine/scene/labelatlas.h"
#include "engine/scene/node.h"
#include "util/windowutil.h"

namespace HurtDisplay {

int KnifeDamage(int d, bool strong) {
  return strong ? static_cast<int>(1.5 * d) : d;
}

// Rounding is per knife, before the sum. With d 15, k 3, s 1 and halve, the strong knife gives 22
// / 2 = 11 and the plain ones 15 / 2 = 7 each, so 25.
int VolleyFigure(int d, int k, int s, bool halve) {
  int strong = KnifeDamage(d, true);
  int plain = d;
  if (halve) {
    strong /= 2;
    plain /= 2;
  }
  return strong * s + plain * (k - s);
}

bool Pop(engine::Node* node, float factor) {
  if (node->NumberOfRunningActions() > 0) return false;
  node->set_visible(true);
  // The instant inverse scale restores the node's size, so repeated pops don't add up.
  node->RunAction(engine::Sequence::create({engine::ScaleBy::create(kPopSeconds, factor),
                                            engine::Hide::create(),
                                            engine::ScaleBy::create(0, 1.0f / factor)}));
  return true;
}

engine::LabelAtlas* AddLabel(engine::Node* parent, const char* font, int width, int height,
                             const engine::Point& at) {
  engine::LabelAtlas* label = engine::LabelAtlas::create(":0", font, width, height, '0');
  label->set_visible(false);
  label->set_scale(WindowUtil::button_scale);
  label->set_position(at);
  parent->AddChild(label);
  return label;
}

}  // namespace HurtDisplay
