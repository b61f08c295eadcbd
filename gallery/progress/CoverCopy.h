#pragma once

#include "GameGalleryData.h"
#include "Lumo/Math.h"
#include "Lumo/Texture.h"

namespace gallery {

// A fully clear texture as large as the widest punched block.
Lumo::TexturePtr MakeTransTexture();

// The working copy of a character's cover, into which uncovered cells are punched: each punched
// rectangle takes the pixels of the same-sized block at the lower-left corner of the clear
// texture. The pixels change in place and reach the renderer once, by Apply(), for all cells.
class CoverCopy {
  public:
    // Copies every pixel of `cover` (RGBA, point filtering set on the cover and on the copy).
    CoverCopy(Lumo::Texture& cover, Lumo::TexturePtr clear);

    void PunchRect(const Lumo::RectInt& rect);
    // Every set cell of an N x N board (nothing for other sizes).
    void PunchCells(int boardSize, const GameGalleryData::CellArray& cells);
    // Hands the punched pixels to the renderer and returns the copy to show.
    const Lumo::TexturePtr& Apply();

  private:
    Lumo::TexturePtr m_copy;
    Lumo::TexturePtr m_clear;
};

}  // namespace gallery
