#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Lumo {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// CPU-side RGBA8 picture. The pixels stay here so code can read and write blocks of them; the
// renderer re-uploads whenever Version() has changed since its last upload.
//
// Two coordinate conventions, on purpose:
//  - Data()/Row storage is row-major with the TOP row first (as PNG decoders and GPUs want it).
//  - GetPixel/SetPixel/GetPixels/SetPixels count y from the BOTTOM edge, and blocks are ordered
//    bottom row first, left to right (the picture geometry of the gallery is bottom-up).
class Texture {
  public:
    // A transparent texture of the given size (sizes below 0 count as 0).
    Texture(int width, int height);
    static std::shared_ptr<Texture> Create(int width, int height);
    // Copies `topDownRgba` (width*height*4 bytes, top row first); nullptr when the size mismatches.
    static std::shared_ptr<Texture> FromRgba(int width, int height,
                                             std::span<const std::uint8_t> topDownRgba);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    Color32 GetPixel(int x, int y) const;    // outside the texture: transparent black
    void SetPixel(int x, int y, Color32 c);  // outside the texture: ignored
    // Block read/write; the block must lie inside the texture (else std::out_of_range).
    std::vector<Color32> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> GetPixels() const { return GetPixels(0, 0, m_width, m_height); }
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block);
    void SetPixels(std::span<const Color32> all) { SetPixels(0, 0, m_width, m_height, all); }
    void Fill(Color32 c);

    // Raw storage, top row first, 4 bytes per pixel in R, G, B, A order.
    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(m_pixels.data()); }
    int Pitch() const { return m_width * 4; }
    // Direct write access for producers (decoders, procedural artwork): call MarkChanged() after.
    Color32* MutableTopDownPixels() { return m_pixels.data(); }
    void MarkChanged() { ++m_version; }

    bool PointFilter() const { return m_pointFilter; }
    void SetPointFilter(bool on);

    // Bumped on every change of pixels or filtering.
    std::uint64_t Version() const { return m_version; }
    // Unique among the textures of the run (an address may be reused once a texture is freed).
    std::uint64_t Id() const { return m_id; }

  private:
    std::size_t StorageIndex(int x, int yFromBottom) const;

    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
    bool m_pointFilter = false;
    std::uint64_t m_version = 1;
    std::uint64_t m_id;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Lumo
