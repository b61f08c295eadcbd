#pragma once
// The board screen's picture progress: the cover over the territory during play, and at the end
// of a game this game's cells merged into the chosen character's saved record.

#include "GalleryMask.h"
#include "GalleryPicture.h"
#include "GalleryProgress.h"
#include "GameGalleryData.h"
#include "Lumo/Texture.h"

namespace gallery {

class GamePanelGallery : public board::GalleryProgress {
  public:
    Lumo::TexturePtr OpponentPicture() const override;
    void ShowPreview(const board::GalleryOverlay& overlay, const board::GalleryTerritory& territory) override;
    bool RecordGameAndShow(const board::GalleryOverlay& overlay,
                           const board::GalleryTerritory& territory) override;
    void ReleasePictures(const board::GalleryOverlay& overlay) override;

    bool SaveGalleryData(int slot, int boardSize, const game::BoardArray& cells) override;
    bool LoadGalleryData(int slot) override;
    bool IsExistGalleryData(int slot) override;
    void setMaskBytes(int startX, int startY, int width, int height) override;

  private:
    GalleryLayers Layers(const board::GalleryOverlay& overlay);

    Lumo::TexturePtr TransTexture;  // clear, made on first use
    MaskTable GalleryMaskTable;     // rebuilt by each operation
    GameGalleryData galleryLoadedData;
};

}  // namespace gallery
