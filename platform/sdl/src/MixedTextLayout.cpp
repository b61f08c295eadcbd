/*
 * Lays out and draws text whose lines mix two font faces. The constructor splits the text into
 * lines and each line into runs of one face, measuring as it goes; Size and Render then work from
 * those stored numbers. Runs of a line share a baseline, and each is rendered by SDL_ttf and
 * merged into one white image by its alpha. The runs hold fonts borrowed from the two FontFile
 * objects, which must therefore outlive the layout.
 */
#include "platform/sdl/MixedTextLayout.h"

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/TextRuns.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Platform {
namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // A trailing newline yields a last empty line: "a\n" gives "a" and "", and an empty text
        // gives one empty line. The views point into the caller's text.
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// Glyph coverage laid over the image: the runs do not overlap, bar a pixel of a glyph's overhang.
void Blit(const RgbaImage& glyphs, int left, int top, RgbaImage& image) {
    // The start values clip on the left and top: with left = -2 the first two glyph columns are
    // skipped, so At is never given a negative coordinate.
    for (int y = std::max(0, -top); y < glyphs.height && top + y < image.height; ++y)
        for (int x = std::max(0, -left); x < glyphs.width && left + x < image.width; ++x) {
            std::uint8_t& alpha = image.At(left + x, top + y)[3];
            // Taking the larger alpha keeps the overhang of one run where the transparent border
            // of the next covers it.
            alpha = std::max(alpha, glyphs.At(x, y)[3]);
        }
}

int AlignedLeft(TextAlign align, int lineWidth, int width) {
    switch (align) {
        case TextAlign::Center:
            // A line of 60 in a width of 100 starts at 20.
            return (width - lineWidth) / 2;
        case TextAlign::Right:
            return width - lineWidth;
        case TextAlign::Left:
            break;
    }
    return 0;
}

}  // namespace

MixedTextLayout::MixedTextLayout(std::string_view utf8, int pixelSize, FontFile& main, FontFile& front,
                                 const std::function<bool(char)>& inFront) {
    for (std::string_view text : LinesOf(utf8)) {
        Line line;
        // An empty line is as tall as the main face's.
        line.ascent = TTF_FontAscent(main.AtSize(pixelSize));
        // SDL_ttf gives the descent as a negative number below the baseline; it is kept positive
        // here so that the maximum finds the deepest run.
        line.descent = -TTF_FontDescent(main.AtSize(pixelSize));
        for (TextRun& split : SplitTextRuns(text, inFront)) {
            Run run{(split.front ? front : main).AtSize(pixelSize), std::move(split.utf8)};
            TTF_SizeUTF8(run.font, run.utf8.c_str(), &run.width, nullptr);
            run.ascent = TTF_FontAscent(run.font);
            line.ascent = std::max(line.ascent, run.ascent);
            line.descent = std::max(line.descent, -TTF_FontDescent(run.font));
            line.width += run.width;
            line.runs.push_back(std::move(run));
        }
        m_lines.push_back(std::move(line));
    }
}

TextSize MixedTextLayout::Size() const {
    TextSize size;
    for (const Line& line : m_lines) {
        // The widest line sets the width, and the heights add up.
        size.width = std::max(size.width, line.width);
        size.height += line.Height();
    }
    return size;
}

RgbaImage MixedTextLayout::Render(TextAlign align) const {
    const TextSize size = Size();
    RgbaImage image(size.width, size.height);
    // White throughout, so that smoothing at the glyphs' edges mixes in no black.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
    int top = 0;
    for (const Line& line : m_lines) {
        RenderLine(line, AlignedLeft(align, line.width, size.width), top, image);
        top += line.Height();
    }
    return image;
}

void MixedTextLayout::RenderLine(const Line& line, int left, int top, RgbaImage& image) const {
    for (const Run& run : line.runs) {
        SurfacePtr rendered(
            TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        // The offset puts the run on the line's baseline: with a line ascent of 28 and a run
        // ascent of 25, it is drawn 3 pixels lower. A run that fails to render leaves a gap, as
        // `left` still advances by its measured width.
        if (rendered) Blit(ImageFromSurface(rendered.get()), left, top + line.ascent - run.ascent, image);
        left += run.width;
    }
}

}  // namespace Platform
