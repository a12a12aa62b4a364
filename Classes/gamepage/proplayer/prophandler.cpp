#include "gamepage/proplayer/prophandler.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace

float PropHandler::GetTime(const engine::Point& from, const engine::Point& to, float speed) {
  if (speed <= 0) return 0;
  return std::hypot(to.x - from.x, to.y - from.y) / speed;
}

float PropHandler::GetAngle(const engine::Point& from, const engine::Point& to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float distance = std::hypot(dx, dy);
  if (distance == 0) return 0;
  const float angle = std::acos(dx / distance) * kDegreesPerRadian;
  return dy < 0 ? -angle : angle;
}
