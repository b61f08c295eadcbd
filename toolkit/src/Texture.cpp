/*
 * Holds a pixel grid whose rows are stored top first but addressed from the bottom. StorageIndex
 * converts between the two for single pixels and blocks alike. Edits through SetPixel, SetPixels,
 * Fill and SetPointFilter end in MarkChanged, while each texture gets its own id at construction.
 */
#include "Lumo/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Lumo {

namespace {
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough, because only the uniqueness of the number matters and no other data
    // is published with it.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// Negative sizes become 0. The pixel count reads the clamped members, so both must stay declared
// before m_pixels.
Texture::Texture(int width, int height)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)),
      m_id(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::span<const std::uint8_t> topDownRgba) {
    // Must come before the casts: -1 by -1 would wrap to a required size of 4 bytes.
    if (width < 0 || height < 0) return nullptr;
    if (topDownRgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return nullptr;
    auto texture = Create(width, height);
    // No rows are flipped, since input and storage both run top down. The copy relies on Color32
    // being four packed bytes in RGBA order.
    if (!topDownRgba.empty()) std::memcpy(texture->m_pixels.data(), topDownRgba.data(), topDownRgba.size());
    return texture;
}

// In a texture 10 wide and 4 high, (3, 0) is in the last stored row: 3 * 10 + 3 = 33. Callers
// check the range first.
std::size_t Texture::StorageIndex(int x, int yFromBottom) const {
    const int row = m_height - 1 - yFromBottom;
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
}

Color32 Texture::GetPixel(int x, int y) const {
    // Outside the texture, reads give a default Color32 and writes are ignored, whereas the block
    // methods throw.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    return m_pixels[StorageIndex(x, y)];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[StorageIndex(x, y)] = c;
    MarkChanged();
}

namespace {
void CheckBlock(int x, int y, int w, int h, int texW, int texH) {
    // Subtracting avoids the overflow that x + w could cause. In a width of 10, a block 4 wide
    // fits at x = 6 but not at 7.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x > texW - w || y > texH - h)
        throw std::out_of_range("pixel block " + std::to_string(w) + "x" + std::to_string(h) + " at (" +
                                std::to_string(x) + "," + std::to_string(y) + ") outside a " +
                                std::to_string(texW) + "x" + std::to_string(texH) + " texture");
}
}  // namespace

std::vector<Color32> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(x, y, blockWidth, blockHeight, m_width, m_height);
    std::vector<Color32> block(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    // Row 0 of the block is its lowest row, while each row lies contiguous in storage and can be
    // copied whole.
    for (int row = 0; row < blockHeight; ++row) {
        const Color32* src = &m_pixels[StorageIndex(x, y + row)];
        std::copy(src, src + blockWidth, block.begin() + static_cast<std::ptrdiff_t>(row) * blockWidth);
    }
    return block;
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block) {
    CheckBlock(x, y, blockWidth, blockHeight, m_width, m_height);
    // Both checks precede the first write, so a rejected block leaves the texture untouched.
    if (block.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight))
        throw std::invalid_argument("pixel block size does not match its width and height");
    for (int row = 0; row < blockHeight; ++row) {
        auto src = block.subspan(static_cast<std::size_t>(row) * static_cast<std::size_t>(blockWidth),
                                 static_cast<std::size_t>(blockWidth));
        std::copy(src.begin(), src.end(), &m_pixels[StorageIndex(x, y + row)]);
    }
    MarkChanged();
}

void Texture::Fill(Color32 c) {
    std::fill(m_pixels.begin(), m_pixels.end(), c);
    MarkChanged();
}

void Texture::SetPointFilter(bool on) {
    // Setting the same filter again does not count as a change.
    if (m_pointFilter == on) return;
    m_pointFilter = on;
    MarkChanged();
}

}  // namespace Lumo
