#include "platform/sdl/FontFace.h"

#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr int kProbeSize = 32;

int WrappedAlignOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

FontFace::FontFace(std::string path) : m_path(std::move(path)) {
    AtSize(kProbeSize);  // fail now, not at the first label
}

FontFace::~FontFace() {
    for (auto& [size, font] : m_sizes) TTF_CloseFont(font);
}

TTF_Font* FontFace::AtSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    if (auto found = m_sizes.find(pixelSize); found != m_sizes.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(m_path.c_str(), pixelSize);
    if (font == nullptr) throw PlatformError(SdlFailure("Cannot open the font " + m_path));
    m_sizes.emplace(pixelSize, font);
    return font;
}

RgbaImage FontFace::Render(std::string_view utf8, int pixelSize, TextAlign align) {
    if (utf8.empty()) return {};
    TTF_Font* font = AtSize(pixelSize);
    TTF_SetFontWrappedAlign(font, WrappedAlignOf(align));
    const std::string text(utf8);
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    if (!rendered) return {};
    return ImageFromSurface(rendered.get());
}

TextSize FontFace::Measure(std::string_view utf8, int pixelSize) {
    TextSize size;
    if (utf8.empty()) return size;
    const std::string text(utf8);
    TTF_SizeUTF8(AtSize(pixelSize), text.c_str(), &size.width, &size.height);
    return size;
}

bool FontFace::HasGlyph(char32_t codePoint) {
    return TTF_GlyphIsProvided32(AtSize(kProbeSize), static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace Platform
