/*
 * Marks uncovered picture pixels in a one-byte-per-pixel table and turns the count into a
 * percentage. Board cells become pixel rectangles through CellRect, and setMaskBytes writes ones
 * over them. Since marking again changes nothing, cells of several board sizes can share one table
 * and overlapping pixels still count once.
 */
#include "GalleryMask.h"

#include <algorithm>
#include <cstring>

#include "GalleryGeometry.h"

namespace gallery {

MaskTable NewMaskTable() {
    return MaskTable(kMaskBytes, 0);
}

void setMaskBytes(MaskTable& mask, int startX, int startY, int width, int height) {
    const int fromX = std::max(startX, 0);
    const int toX = std::min(startX + width, kPictureSide);
    const int fromY = std::max(startY, 0);
    const int toY = std::min(startY + height, kPictureSide);
    // An empty range must stop here: a negative toX - fromX cast to size_t would become a huge
    // memset length.
    if (fromX >= toX || mask.size() < kMaskBytes) return;
    for (int py = fromY; py < toY; ++py)
        std::memset(mask.data() + static_cast<std::size_t>(py) * kPictureSide + fromX, 1,
                    static_cast<std::size_t>(toX - fromX));
}

void MaskCells(MaskTable& mask, int boardSize, const GameGalleryData::CellArray& cells) {
    const auto grid = GridOf(boardSize);
    if (!grid) return;
    for (int x = 0; x < grid->lines; ++x)
        for (int k = 0; k < grid->lines; ++k) {
            if (cells[x + k * grid->lines] != 1) continue;
            const Lumo::RectInt rect = CellRect(*grid, x, k);
            setMaskBytes(mask, rect.x, rect.y, rect.width, rect.height);
        }
}

int PercentageOf(std::size_t uncoveredPixels) {
    const float share = static_cast<float>(uncoveredPixels) / static_cast<float>(kMaskBytes);
    // The cast drops the fraction: 16 383 pixels give about 0.99994 and so 0.
    return static_cast<int>(share * 100.0f);
}

int MaskPercentage(const MaskTable& mask) {
    return PercentageOf(static_cast<std::size_t>(std::count(mask.begin(), mask.end(), std::uint8_t{1})));
}

}  // namespace gallery
