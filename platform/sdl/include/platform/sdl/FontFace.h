#pragma once

#include "platform/sdl/FontFile.h"
#include "platform/sdl/MixedTextLayout.h"
#include "platform/sdl/RgbaImage.h"
#include "platform/sdl/TextMetrics.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// The face texts are drawn in: a main font file and, optionally, a front one that draws the
// printable ASCII characters it has (digits, Latin letters, signs) in place of the main one.
// Needs SdlRuntime.
class FontFace {
  public:
    // Throws PlatformError when a file cannot be opened as a font.
    explicit FontFace(std::string path, std::string frontPath = {});
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return m_main.Path(); }
    // The file that draws `codePoint`.
    const std::string& FileFor(char32_t codePoint);

    // White glyphs whose alpha is their coverage, so any colour can be applied
    // as a tint; "\n" starts a new line, lines aligned by `align`. Empty text
    // gives an empty image.
    RgbaImage Render(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left);
    TextSize Measure(std::string_view utf8, int pixelSize);
    bool HasGlyph(char32_t codePoint);

  private:
    bool InFront(char32_t codePoint);
    bool UsesFront(std::string_view utf8);
    MixedTextLayout LayOutMixed(std::string_view utf8, int pixelSize);

    FontFile m_main;
    std::unique_ptr<FontFile> m_front;
};

}  // namespace Platform
