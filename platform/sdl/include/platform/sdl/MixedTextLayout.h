#pragma once

#include "platform/sdl/FontFile.h"
#include "platform/sdl/RgbaImage.h"
#include "platform/sdl/TextMetrics.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace Platform {

// Text whose lines mix a main and a front face (TextRuns.h): each line's runs side by side on one
// baseline, in a line as tall as the tallest face used on it needs; lines stacked below each other.
class MixedTextLayout {
  public:
    MixedTextLayout(std::string_view utf8, int pixelSize, FontFile& main, FontFile& front,
                    const std::function<bool(char)>& inFront);

    TextSize Size() const;
    // White glyphs whose alpha is their coverage, each line aligned by `align`.
    RgbaImage Render(TextAlign align) const;

  private:
    struct Run {
        _TTF_Font* font = nullptr;
        std::string utf8;
        int width = 0;
        int ascent = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
        int ascent = 0;
        int descent = 0;
        int Height() const { return ascent + descent; }
    };

    void RenderLine(const Line& line, int left, int top, RgbaImage& image) const;

    std::vector<Line> m_lines;
};

}  // namespace Platform
