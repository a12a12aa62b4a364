#pragma once

namespace engine {

// Frame times are sums of float deltas; an action whose end is this close counts as finished,
// so that exactly 60 frames of 1/60 s end a one-second action.
constexpr double kActionTimeEpsilon = 1e-6;

}  // namespace engine
