/*
 * Draws and measures text with a main face and an optional front face that takes over the
 * printable ASCII characters it has glyphs for. InFront makes that choice for one character, and
 * the other methods build on it. Text with at least one front character goes through a
 * MixedTextLayout; the rest is handed to SDL_ttf with the main face only.
 */
#include "platform/sdl/FontFace.h"

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/TextRuns.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Platform {
namespace {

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

FontFace::FontFace(std::string path, std::string frontPath) : m_main(std::move(path)) {
    if (!frontPath.empty()) m_front = std::make_unique<FontFile>(std::move(frontPath));
}

FontFace::~FontFace() = default;

bool FontFace::InFront(char32_t codePoint) {
    return m_front && IsPrintableAscii(codePoint) && m_front->HasGlyph(codePoint);
}

bool FontFace::UsesFront(std::string_view utf8) {
    // Testing byte by byte is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above, so none passes for printable ASCII. The cast keeps them from turning negative where
    // char is signed.
    return std::any_of(utf8.begin(), utf8.end(),
                       [this](char c) { return InFront(static_cast<unsigned char>(c)); });
}

MixedTextLayout FontFace::LayOutMixed(std::string_view utf8, int pixelSize) {
    // Call only after UsesFront returned true, which implies m_front is set; it is dereferenced
    // here unchecked.
    return MixedTextLayout(utf8, pixelSize, m_main, *m_front,
                           [this](char c) { return InFront(static_cast<unsigned char>(c)); });
}

const std::string& FontFace::FileFor(char32_t codePoint) {
    return InFront(codePoint) ? m_front->Path() : m_main.Path();
}

// Text the main face draws alone goes to SDL_ttf whole, as it always has.
RgbaImage FontFace::Render(std::string_view utf8, int pixelSize, TextAlign align) {
    if (utf8.empty()) return {};
    if (UsesFront(utf8)) return LayOutMixed(utf8, pixelSize).Render(align);
    TTF_Font* font = m_main.AtSize(pixelSize);
    // The alignment is state of the TTF_Font, which AtSize shares between calls, so it is set
    // before each wrapped render.
    TTF_SetFontWrappedAlign(font, WrappedAlignOf(align));
    const std::string text(utf8);
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
    if (!rendered) return {};
    return ImageFromSurface(rendered.get());
}

TextSize FontFace::Measure(std::string_view utf8, int pixelSize) {
    TextSize size;
    if (utf8.empty()) return size;
    if (UsesFront(utf8)) return LayOutMixed(utf8, pixelSize).Size();
    const std::string text(utf8);
    TTF_SizeUTF8(m_main.AtSize(pixelSize), text.c_str(), &size.width, &size.height);
    return size;
}

bool FontFace::HasGlyph(char32_t codePoint) {
    return m_main.HasGlyph(codePoint) || (m_front && m_front->HasGlyph(codePoint));
}

}  // namespace Platform
