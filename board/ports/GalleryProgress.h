#pragma once
// What the board screen needs of a character's picture progress: the cover shown over the
// territory, and this game's cells merged into the saved record at its end. The gallery code
// implements it; whoever builds the board hands one in.

#include "BoardArray.h"
#include "Lumo/Texture.h"
#include "PLAY_SETTING.h"

namespace Lumo {
class Image;
class Label;
}  // namespace Lumo

namespace board {

// The layers of the current board's overlay ("bg/Gallery") and of the info panel.
struct GalleryOverlay {
    Lumo::Image* picture = nullptr;  // "bg/Gallery/GalleryCha02"
    Lumo::Image* cover = nullptr;    // "bg/Gallery/GalleryCha01_Mask"
    Lumo::Image* namePlate = nullptr;
    Lumo::Label* percentage = nullptr;
};

// The territory the board shows: who owns each point, and the stones standing on it.
struct GalleryTerritory {
    const PLAY_SETTING& players;
    int boardSize;
    const game::BoardArray& area;
    const game::BoardArray& board;
};

class GalleryProgress {
  public:
    virtual ~GalleryProgress() = default;
    // The game picture of the chosen opponent; nullptr when the installed pack has none.
    virtual Lumo::TexturePtr OpponentPicture() const = 0;
    // The cover as this territory alone would uncover it; nothing is saved.
    virtual void ShowPreview(const GalleryOverlay& overlay, const GalleryTerritory& territory) = 0;
    // Merges this game's cells into the record of the chosen character, saves it and shows the
    // cover from the whole record. False when the record could not be saved.
    virtual bool RecordGameAndShow(const GalleryOverlay& overlay, const GalleryTerritory& territory) = 0;
    // The board is left: the overlay lets go of the large pictures it shows.
    virtual void ReleasePictures(const GalleryOverlay& overlay) = 0;

    // The record operations of one slot, and the uncover mask the last call built.
    virtual bool SaveGalleryData(int slot, int boardSize, const game::BoardArray& cells) = 0;
    virtual bool LoadGalleryData(int slot) = 0;
    virtual bool IsExistGalleryData(int slot) = 0;
    virtual void setMaskBytes(int startX, int startY, int width, int height) = 0;
};

}  // namespace board
