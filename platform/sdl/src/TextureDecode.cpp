/*
 * Converts between PNG data, RGBA images and toolkit textures; a failed decode or an empty image
 * gives a null texture.
 */
#include "platform/sdl/TextureDecode.h"

#include "platform/sdl/PngCodec.h"

#include <cstring>

namespace Platform {

Lumo::TexturePtr TextureFromImage(const RgbaImage& image) {
    if (image.Empty()) return nullptr;
    return Lumo::Texture::FromRgba(image.width, image.height, image.pixels);
}

RgbaImage ImageFromTexture(const Lumo::Texture& texture) {
    RgbaImage image(texture.Width(), texture.Height());
    // One block copy suffices only while texture rows are packed without padding, as the image's
    // are.
    if (!image.Empty()) std::memcpy(image.pixels.data(), texture.Data(), image.pixels.size());
    return image;
}

Lumo::TexturePtr DecodePngTexture(std::span<const std::uint8_t> bytes) {
    const std::optional<RgbaImage> image = DecodePng(bytes);
    return image ? TextureFromImage(*image) : nullptr;
}

// An unreadable file and a bad PNG both end as null here.
Lumo::TexturePtr LoadPngTexture(const std::string& path) {
    const std::optional<RgbaImage> image = LoadPngFile(path);
    return image ? TextureFromImage(*image) : nullptr;
}

}  // namespace Platform
