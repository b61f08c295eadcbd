/*
 * Alignment and pixel size of a text, shared by measuring, rendering and caching.
 */
#pragma once

namespace Platform {

enum class TextAlign { Left, Center, Right };

struct TextSize {
    int width = 0;
    int height = 0;
};

}  // namespace Platform
