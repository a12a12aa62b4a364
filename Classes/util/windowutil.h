#pragma once

// Screen metrics: the factors that turn the game's 800 by 480 design units into pixels. Set once
// by DoInit when the loading screen is made, read everywhere afterwards. Until then they describe
// a window of the design size.
namespace WindowUtil {

constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 480;

extern float width;
extern float height;
extern float scale_x;
extern float scale_y;
extern float button_scale;

// Reads the window size from the director and sets the five values.
void DoInit();
// Back to a window of the design size; runs with every reset of the engine's services.
void Reset();

}  // namespace WindowUtil
