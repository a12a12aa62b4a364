#pragma once

#include <cstddef>

// What the loading screen preloads, in its order, and the tips it shows while it does.
namespace resource {

constexpr size_t kEffectCount = 39;
constexpr size_t kBgMusicCount = 2;
constexpr size_t kPlistCount = 26;
constexpr size_t kTipCount = 17;

extern const char* const effect_arr[kEffectCount];
extern const char* const bgmusic_arr[kBgMusicCount];
extern const char* const plist_arr[kPlistCount];
extern const char* const tip_arr[kTipCount];

}  // namespace resource
