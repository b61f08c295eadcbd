#pragma once

#include "Lumo/Math.h"

namespace Lumo {

// The logical canvas: portrait 720 x 1280.
//  - Canvas coordinates (what the platform reports): pixels, origin at the top-left corner, y down.
//  - World coordinates (what nodes use): origin at the canvas centre, y up. The scene's root node
//    sits at the origin with scale 1, so a top-level node at (0, 0) is centred on the screen.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

inline Vec2 CanvasToWorld(Vec2 canvas) {
    return {canvas.x - kCanvasWidth / 2, kCanvasHeight / 2 - canvas.y};
}
inline Vec2 WorldToCanvas(Vec2 world) {
    return {world.x + kCanvasWidth / 2, kCanvasHeight / 2 - world.y};
}
// A world rectangle as a canvas rectangle ((x, y) = its top-left corner in canvas pixels).
inline Rect WorldToCanvas(const Rect& world) {
    return {world.x + kCanvasWidth / 2, kCanvasHeight / 2 - world.YMax(), world.width, world.height};
}

}  // namespace Lumo
