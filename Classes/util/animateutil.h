#pragma once

#include <string>
#include <string_view>

namespace engine {
class Animation;
}

// Frame animations from numbered pictures named prefix + number + ".png".
namespace AnimateUtil {

// `count` frames of the sprite-frame cache, each shown `delay` seconds; frame i is number
// (start + i) modulo count, so a non-zero start begins in the middle of the sequence. When the
// animation ends the sprite shows again the frame it had before. The frames of a complete
// sequence are looked up once and remembered for the next call.
engine::Animation* GetAnimation(std::string_view prefix, int count, float delay, int start);
// The same sequence made from single image files of the same names.
engine::Animation* GetAnimationTemp(const std::string& prefix, int count, float delay, int start);

}  // namespace AnimateUtil
