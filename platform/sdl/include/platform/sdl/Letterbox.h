#pragma once

namespace Platform {

// The portrait logical canvas every screen is laid out on.
inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

struct CanvasPoint {
    float x = 0;  // from the canvas's left edge, to the right
    float y = 0;  // from the canvas's top edge, downward
};

// Where the canvas lands in an output of some pixel size: scaled uniformly to
// fit, centred, with bars on the two sides that are left over.
struct Letterbox {
    float scale = 1;
    float offsetX = 0;  // output pixels left of the canvas
    float offsetY = 0;  // output pixels above the canvas

    static Letterbox Fit(int outputWidth, int outputHeight);

    CanvasPoint ToCanvas(float outputX, float outputY) const {
        return {(outputX - offsetX) / scale, (outputY - offsetY) / scale};
    }
    float ToOutputX(float canvasX) const { return offsetX + canvasX * scale; }
    float ToOutputY(float canvasY) const { return offsetY + canvasY * scale; }
};

}  // namespace Platform
