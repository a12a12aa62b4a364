/*
 * Builds an endless there-and-back move for a node and tags it, so that the shaking can be stopped
 * by tag.
 */
#include "gamepage/proplayer/shaker.h"

#include "engine/action/actions.h"
#include "engine/scene/node.h"

void Shaker::ShakeBy(engine::Node* node, const engine::Point& step) {
  engine::MoveBy* move = engine::MoveBy::create(kStepSeconds, step);
  engine::Action* shake = engine::RepeatForever::create(
      engine::Sequence::create({move, engine::MoveBy::create(kStepSeconds, -step)}));
  shake->set_tag(kShakeActionTag);
  node->RunAction(shake);
}
