/*
 * Converts between PNG bytes or files and RGBA images through SDL_image. Decoding checks the
 * signature, the IHDR chunk and the side limits before the library sees the data; encoding writes
 * into a growing byte vector. Failures come back as an empty optional, an empty vector or false.
 */
#include "platform/sdl/PngCodec.h"

#include "MemorySink.h"
#include "igo/system/WholeFile.h"
#include "platform/sdl/SdlSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

namespace Platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    // PNG stores the most significant byte first: 00 00 02 D0 gives 2 * 256 + 208 = 720.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The signature and an IHDR chunk first, with sides the decoder may allocate.
bool HasAcceptableHeader(std::span<const std::uint8_t> bytes) {
    // Signature, then chunk length and type, then the 13 bytes of IHDR data: 29 in all.
    constexpr std::size_t kHeaderSize = 8 + 8 + 13;
    const std::optional<PngSize> size = ReadPngSize(bytes);
    return bytes.size() >= kHeaderSize && size && size->width >= 1 && size->height >= 1 &&
           size->width <= kMaxPngSide && size->height <= kMaxPngSide;
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPngHeaderBytes ||
        !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return std::nullopt;
    // The chunk type sits at offset 12, after the signature and a four-byte length; width and
    // height follow at 16 and 20.
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return PngSize{ReadBigEndian32(bytes.data() + 16), ReadBigEndian32(bytes.data() + 20)};
}

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes) {
    if (!HasAcceptableHeader(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return std::nullopt;
    SurfacePtr decoded(IMG_LoadPNG_RW(stream));
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    return ImageFromSurface(decoded.get());
}

std::optional<RgbaImage> LoadPngFile(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = igo::system::WholeFile::Read(path);
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes);
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    if (image.Empty()) return {};
    // The surface borrows the pixels of image, which must stay unchanged until saving is done.
    SurfacePtr surface = SurfaceViewOf(image);
    std::vector<std::uint8_t> out;
    SDL_RWops* sink = OpenGrowingSink(out);
    if (!surface || sink == nullptr || IMG_SavePNG_RW(surface.get(), sink, 1) != 0) return {};
    return out;
}

bool SavePngFile(const RgbaImage& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    // Stopping before the file is opened keeps an existing file from being truncated when encoding
    // fails.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace Platform
