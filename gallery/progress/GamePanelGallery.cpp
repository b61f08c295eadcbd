/*
 * Connects the board screen to the gallery functions for the currently selected character. A
 * preview turns the territory into cells and shows them without saving. At the end of a game the
 * same kind of cells are merged into the character's slot, the record is read back, and the whole
 * saved progress is shown. The clear texture, the mask and the loaded record are members kept
 * between calls.
 */
#include "GamePanelGallery.h"

#include <optional>

#include "CoverCopy.h"
#include "GalleryPicture.h"
#include "GallerySlots.h"
#include "InstalledCharacter.h"
#include "SimpleZipDownloader.h"
#include "UncoverRule.h"

namespace gallery {

namespace {

GameGalleryData::CellArray CellsOf(const board::GalleryTerritory& territory) {
    return UncoveredCells(territory.players, territory.boardSize, territory.area, territory.board);
}

}  // namespace

Lumo::TexturePtr GamePanelGallery::OpponentPicture() const {
    const SimpleZipDownloader* packs = SimpleZipDownloader::Me;
    return packs ? PictureOf(packs->gameImgNames, SimpleZipDownloader::gameSelChaNum) : nullptr;
}

GalleryLayers GamePanelGallery::Layers(const board::GalleryOverlay& overlay) {
    if (!TransTexture) TransTexture = MakeTransTexture();
    return {overlay.picture, overlay.cover, overlay.namePlate, overlay.percentage, TransTexture};
}

void GamePanelGallery::ShowPreview(const board::GalleryOverlay& overlay,
                                   const board::GalleryTerritory& territory) {
    ShowBoardCells(Layers(overlay), PicturesOfCharacter(SimpleZipDownloader::gameSelChaNum), GalleryMaskTable,
                   territory.boardSize, CellsOf(territory));
}

bool GamePanelGallery::RecordGameAndShow(const board::GalleryOverlay& overlay,
                                         const board::GalleryTerritory& territory) {
    // Cleared first because a failed load leaves the record as it was, and cells of an earlier
    // character would then be shown.
    galleryLoadedData = GameGalleryData{};
    // Stays true when there is no slot, so a game that keeps no progress is not reported as a
    // failed save.
    bool saved = true;
    // A record may name a character the installed pack lacks: the game keeps no progress then.
    if (const std::optional<int> slot = GallerySlotOf(SimpleZipDownloader::gameSelChaNum)) {
        saved = SaveGalleryData(*slot, territory.boardSize, CellsOf(territory));
        // Read back so that the screen shows what the slot holds; after a failed write that is the
        // previous record, without this game's cells.
        LoadGalleryData(*slot);
    }
    ShowSavedProgress(Layers(overlay), PicturesOfCharacter(SimpleZipDownloader::gameSelChaNum),
                      GalleryMaskTable, galleryLoadedData);
    return saved;
}

void GamePanelGallery::ReleasePictures(const board::GalleryOverlay& overlay) {
    gallery::ReleasePictures(Layers(overlay));
}

bool GamePanelGallery::SaveGalleryData(int slot, int boardSize, const game::BoardArray& cells) {
    return gallery::SaveGalleryData(slot, boardSize, cells);
}

bool GamePanelGallery::LoadGalleryData(int slot) {
    return gallery::LoadGalleryData(slot, galleryLoadedData);
}

bool GamePanelGallery::IsExistGalleryData(int slot) {
    return gallery::IsExistGalleryData(slot);
}

void GamePanelGallery::setMaskBytes(int startX, int startY, int width, int height) {
    gallery::setMaskBytes(GalleryMaskTable, startX, startY, width, height);
}

}  // namespace gallery
