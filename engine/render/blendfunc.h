#pragma once

namespace engine {

enum class BlendFactor { kZero, kOne, kSrcAlpha, kOneMinusSrcAlpha, kDstColor, kOneMinusSrcColor };

// How a picture's colour combines with what is below it (straight, not premultiplied, alpha).
struct BlendFunc {
  BlendFactor src = BlendFactor::kSrcAlpha;
  BlendFactor dst = BlendFactor::kOneMinusSrcAlpha;

  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
  constexpr bool additive() const { return dst == BlendFactor::kOne; }
};

constexpr BlendFunc kBlendNormal{BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha};
constexpr BlendFunc kBlendAdditive{BlendFactor::kSrcAlpha, BlendFactor::kOne};

}  // namespace engine
