#include "util/windowutil.h"

#include <algorithm>

#include "engine/core/director.h"

namespace WindowUtil {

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
  button_scale = std::min(scale_x, scale_y);
}

}  // namespace WindowUtil
