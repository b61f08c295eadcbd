/*
 * Makes a copy of a cover picture and replaces chosen rectangles of it with pixels of a clear
 * texture. The constructor copies the pixels, the punching methods change that copy in memory, and
 * Apply marks it as changed and returns it, so it belongs after the last punch. The cover's own
 * pixels stay as they are.
 */
#include "CoverCopy.h"

#include <algorithm>
#include <span>

#include "GalleryGeometry.h"

namespace gallery {
namespace {

// In a texture 4 wide and 3 high, x 1 in the bottom row gives (3 - 1 - 0) * 4 + 1 = 9. The caller
// must keep both coordinates inside the texture.
std::size_t StorageOffset(const Lumo::Texture& texture, int x, int yFromBottom) {
    return static_cast<std::size_t>(texture.Height() - 1 - yFromBottom) *
               static_cast<std::size_t>(texture.Width()) +
           static_cast<std::size_t>(x);
}

}  // namespace

Lumo::TexturePtr MakeTransTexture() {
    return Lumo::Texture::Create(kLargestCellSide, kLargestCellSide);
}

CoverCopy::CoverCopy(Lumo::Texture& cover, Lumo::TexturePtr clear)
    : m_copy(Lumo::Texture::FromRgba(cover.Width(), cover.Height(),
                                     std::span(cover.Data(), static_cast<std::size_t>(cover.Pitch()) *
                                                                 static_cast<std::size_t>(cover.Height())))),
      m_clear(std::move(clear)) {
    cover.SetPointFilter(true);
    m_copy->SetPointFilter(true);
}

void CoverCopy::PunchRect(const Lumo::RectInt& rect) {
    // Storage rows run top first while rect and block rows count from the bottom. A cover or a
    // clear texture smaller than the picture geometry punches what lies inside it, transparent.
    const int width = std::min(rect.width, m_copy->Width() - rect.x);
    const int height = std::min(rect.height, m_copy->Height() - rect.y);
    // A rectangle reaching past the right or top edge is cut, but one starting at a negative
    // corner is dropped whole.
    if (rect.x < 0 || rect.y < 0 || width <= 0 || height <= 0) return;
    const auto* clear = reinterpret_cast<const Lumo::Color32*>(m_clear->Data());
    const int fromClear = std::min(width, m_clear->Width());
    Lumo::Color32* pixels = m_copy->MutableTopDownPixels();
    for (int row = 0; row < height; ++row) {
        Lumo::Color32* target = pixels + StorageOffset(*m_copy, rect.x, rect.y + row);
        // Above the clear texture's top row nothing is copied and the fill below covers the full
        // width.
        const int copied = row < m_clear->Height() ? fromClear : 0;
        if (copied > 0) std::copy_n(clear + StorageOffset(*m_clear, 0, row), copied, target);
        std::fill(target + copied, target + width, Lumo::Color32{});
    }
}

// Cells lie row by row with the board size as stride: on a 9 x 9 board, x 2 in row 1 is index 11.
void CoverCopy::PunchCells(int boardSize, const GameGalleryData::CellArray& cells) {
    const auto grid = GridOf(boardSize);
    if (!grid) return;
    for (int x = 0; x < grid->lines; ++x)
        for (int k = 0; k < grid->lines; ++k)
            if (cells[x + k * grid->lines] == 1) PunchRect(CellRect(*grid, x, k));
}

const Lumo::TexturePtr& CoverCopy::Apply() {
    m_copy->MarkChanged();
    return m_copy;
}

}  // namespace gallery
