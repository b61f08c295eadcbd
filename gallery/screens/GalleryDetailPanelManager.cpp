/*
 * Runs the detail screen of the character selected in SimpleZipDownloader::galSelChaNum.
 * BindControls has to come first, as the other methods use the widgets it finds. The start action
 * sets the name plate and calls showGallary, which loads the record, draws the uncovered picture
 * and offers the next button only at 100 %. That button then switches between the two pictures,
 * and when the screen becomes inactive its large pictures are released.
 */
#include "GalleryDetailPanelManager.h"

#include <optional>

#include "CoverCopy.h"
#include "GalleryPicture.h"
#include "GallerySlots.h"
#include "Lumo/Button.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "Lumo/Tween.h"
#include "SimpleZipDownloader.h"

namespace gallery {

using IgoGame::WND_LIST;
using Lumo::TransformUtils;

void GalleryDetailPanelManager::BindControls() {
    Lumo::Node* panel = GetNode();
    ChaImgObj = TransformUtils::GetChild<Lumo::Image>(panel, "ChaImg");
    ChaImgMaskObj = TransformUtils::GetChild<Lumo::Image>(panel, "ChaImgMask");
    ChaNameObj = TransformUtils::GetChild<Lumo::Image>(panel, "ChaName");
    ChaPercentageObj = TransformUtils::GetChild<Lumo::Label>(panel, "ChaPercentage");
    NextBtn = TransformUtils::GetChild(panel, "NextBtn");
    TransTexture = MakeTransTexture();
    // The handlers capture this, so the panel manager must outlive the buttons' use of them.
    NextBtn->GetComponent<Lumo::Button>()->onClick = [this] { onClickNextBtn(); };
    TransformUtils::GetChild<Lumo::Button>(panel, "Header/BackBtn")->onClick = [this] { onClickBackBtn(); };
}

void GalleryDetailPanelManager::showWindow(WND_LIST, bool) {
    ShowPanel();
}

Lumo::Routine GalleryDetailPanelManager::startWndAction() {
    ChaNameObj->SetTexture(PicturesOfCharacter(SimpleZipDownloader::galSelChaNum).namePlate);
    // Hidden until showGallary knows the percentage, so the state of the character shown before
    // does not carry over.
    NextBtn->SetActive(false);
    isNext100 = false;
    showGallary();
    // Full opacity from the first frame: the tween runs from 1 to 1.
    if (auto* fade = GetNode()->GetComponent<Lumo::TweenCanvasGroup>()) {
        fade->startValue = 1;
        fade->endValue = 1;
        fade->playTime = static_cast<float>(kFadeSeconds);
        fade->PlayForward(true);
    }
    // Waits as long as the tween plays, so the start action does not end before it.
    co_await Lumo::Wait(kFadeSeconds);
}

void GalleryDetailPanelManager::showGallary() {
    // Starts from an empty record. Without a slot, or when the load fails, the picture is then
    // shown fully covered at 0 % and not with another character's cells.
    galleryData = GameGalleryData{};
    if (const std::optional<int> slot = GallerySlotOf(SimpleZipDownloader::galSelChaNum))
        LoadGalleryData(*slot, galleryData);
    GalleryMaskTable = NewMaskTable();
    const int percentage = ShowSavedProgress(Layers(), PicturesOfCharacter(SimpleZipDownloader::galSelChaNum),
                                             GalleryMaskTable, galleryData);
    NextBtn->SetActive(percentage == 100);
    // At 100 % the completion picture is on show at this point, so false makes the first click go
    // to the ordinary picture.
    isNext100 = false;
}

void GalleryDetailPanelManager::onClickNextBtn() {
    const CharacterPictures pictures = PicturesOfCharacter(SimpleZipDownloader::galSelChaNum);
    // The flag is true while the ordinary picture shows, so clicks alternate: ordinary,
    // completion, ordinary. The callables fetch only the picture that is needed.
    ChaImgObj->SetTexture(isNext100 ? pictures.completion() : pictures.picture());
    isNext100 = !isNext100;
}

void GalleryDetailPanelManager::onClickBackBtn() {
    Leave(WND_LIST::WND_GALLERY);
}

Lumo::Routine GalleryDetailPanelManager::destoryWndAction(WND_LIST nextWnd, bool) {
    // Puts the clear texture in place of the character before the base class runs its closing
    // action.
    ChaImgObj->SetTexture(TransTexture);
    NextBtn->SetActive(false);
    isNext100 = false;
    co_await WndPanelManager::destoryWndAction(nextWnd, false);
}

void GalleryDetailPanelManager::OnBecameInactive() {
    // Done here and not in the closing action, so it also happens when the screen goes inactive
    // another way.
    ReleasePictures(Layers());
    WndPanelManager::OnBecameInactive();
}

GalleryLayers GalleryDetailPanelManager::Layers() const {
    // No name plate layer is passed, because startWndAction sets that image itself.
    return {ChaImgObj, ChaImgMaskObj, nullptr, ChaPercentageObj, TransTexture};
}

void GalleryDetailPanelManager::OnUpdate(const Lumo::FrameTime&) {
    // The back key takes the same way out as the back button in the header.
    if (GetScene()->Input().backKeyDown) Leave(WND_LIST::WND_GALLERY);
}

}  // namespace gallery
