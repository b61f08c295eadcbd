#pragma once

#include "platform/sdl/RgbaImage.h"

#include <map>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace Platform {

enum class TextAlign { Left, Center, Right };

struct TextSize {
    int width = 0;
    int height = 0;
};

// One font file, opened lazily at each pixel size asked for. Needs SdlRuntime.
class FontFace {
  public:
    // Throws PlatformError when the file cannot be opened as a font.
    explicit FontFace(std::string path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return m_path; }

    // White glyphs whose alpha is their coverage, so any colour can be applied
    // as a tint; "\n" starts a new line, lines aligned by `align`. Empty text
    // gives an empty image.
    RgbaImage Render(std::string_view utf8, int pixelSize, TextAlign align = TextAlign::Left);
    TextSize Measure(std::string_view utf8, int pixelSize);
    bool HasGlyph(char32_t codePoint);

  private:
    _TTF_Font* AtSize(int pixelSize);

    std::string m_path;
    std::map<int, _TTF_Font*> m_sizes;
};

}  // namespace Platform
