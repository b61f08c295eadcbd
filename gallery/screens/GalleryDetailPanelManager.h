#pragma once
// The gallery detail screen: a character's picture as far as play has uncovered it.

#include "GalleryMask.h"
#include "GalleryPicture.h"
#include "GameGalleryData.h"
#include "Lumo/Texture.h"
#include "WndPanelManager.h"

namespace Lumo {
class Image;
class Label;
}  // namespace Lumo

namespace gallery {

class GalleryDetailPanelManager : public app::WndPanelManager {
  public:
    Lumo::Image* ChaImgObj = nullptr;
    Lumo::Image* ChaImgMaskObj = nullptr;
    Lumo::Image* ChaNameObj = nullptr;
    Lumo::Label* ChaPercentageObj = nullptr;
    Lumo::Node* NextBtn = nullptr;
    Lumo::TexturePtr TransTexture;
    GameGalleryData galleryData;
    MaskTable GalleryMaskTable;
    bool isNext100 = false;

    // Finds the widgets of BuildGalleryDetailPanel and binds the handlers.
    void BindControls();
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;
    void showGallary();
    void onClickNextBtn();
    void onClickBackBtn();

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_TITLE; }
    void OnUpdate(const Lumo::FrameTime& time) override;
    // However the screen is left, the large pictures it showed are freed.
    void OnBecameInactive() override;

    Lumo::Routine startWndAction() override;
    GalleryLayers Layers() const;
    Lumo::Routine destoryWndAction(IgoGame::WND_LIST nextWnd, bool isBackReq) override;
};

}  // namespace gallery
