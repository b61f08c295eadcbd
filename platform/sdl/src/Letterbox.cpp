/*
 * Fits the canvas into an output area at the largest scale that keeps its proportions, centred
 * between equal bars.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace Platform {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    Letterbox box;
    if (outputWidth <= 0 || outputHeight <= 0) return box;
    // An output twice as wide and three times as tall as the canvas gets scale 2, no side bars,
    // and bars of half a canvas height above and below.
    box.scale = std::min(static_cast<float>(outputWidth) / kCanvasWidth,
                         static_cast<float>(outputHeight) / kCanvasHeight);
    box.offsetX = (outputWidth - kCanvasWidth * box.scale) / 2;
    box.offsetY = (outputHeight - kCanvasHeight * box.scale) / 2;
    return box;
}

}  // namespace Platform
