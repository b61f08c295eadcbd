/*
 * Opens one font file at each pixel size asked for and keeps the handles until destruction, so a
 * TTF_Font from AtSize is borrowed and must not be closed by the caller.
 */
#include "platform/sdl/FontFile.h"

#include "platform/sdl/SdlError.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr int kProbeSize = 32;

}  // namespace

FontFile::FontFile(std::string path) : m_path(std::move(path)) {
    AtSize(kProbeSize);  // fail now, not at the first label
}

FontFile::~FontFile() {
    for (auto& [size, font] : m_sizes) TTF_CloseFont(font);
}

TTF_Font* FontFile::AtSize(int pixelSize) {
    // Sizes below 1 share the entry for 1.
    pixelSize = std::max(pixelSize, 1);
    if (auto found = m_sizes.find(pixelSize); found != m_sizes.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(m_path.c_str(), pixelSize);
    if (font == nullptr) throw PlatformError(SdlFailure("Cannot open the font " + m_path));
    m_sizes.emplace(pixelSize, font);
    return font;
}

bool FontFile::HasGlyph(char32_t codePoint) {
    // The constructor has already opened the probe size, so asking about a glyph opens no further
    // font.
    return TTF_GlyphIsProvided32(AtSize(kProbeSize), static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace Platform
