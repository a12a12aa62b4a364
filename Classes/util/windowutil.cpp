/*
 * Holds the screen factors as plain globals that DoInit computes from the window and Reset puts
 * back.
 */
#include "util/windowutil.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/services.h"

namespace WindowUtil {

namespace {

const engine::Services::ResetRegistration kReset(&Reset);

}  // namespace

float width = kDesignWidth;
float height = kDesignHeight;
float scale_x = 1;
float scale_y = 1;
float button_scale = 1;

void DoInit() {
  const engine::Size size = engine::Director::SharedInstance()->win_size();
  width = size.width;
  height = size.height;
  scale_x = width / kDesignWidth;
  scale_y = height / kDesignHeight;
  // The smaller factor keeps buttons in shape and within both axes: a 1200 by 960 window gives 1.5
  // and 2, so 1.5.
  button_scale = std::min(scale_x, scale_y);
}

void Reset() {
  width = kDesignWidth;
  height = kDesignHeight;
  scale_x = 1;
  scale_y = 1;
  button_scale = 1;
}

}  // namespace WindowUtil
