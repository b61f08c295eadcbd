// The board's part of uncovering the opponent's picture: the overlay "bg/Gallery" of the current
// board over the territory. The progress itself is the gallery's (GalleryProgress).

#include "GamePanelManager.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"

namespace board {

namespace {

Lumo::Image* OverlayImage(Lumo::Node* board, std::string_view path) {
    Lumo::Node* node = Lumo::TransformUtils::GetChild(board, path);
    return node ? node->GetComponent<Lumo::Image>() : nullptr;
}

template <class T>
T* InfoPart(Lumo::Node* info, std::string_view name) {
    Lumo::Node* node = info ? info->FindChild(name) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

GalleryOverlay GamePanelManager::galleryOverlay() const {
    return {OverlayImage(m_board.CurrentBoardObj(), "bg/Gallery/GalleryCha02"),
            OverlayImage(m_board.CurrentBoardObj(), "bg/Gallery/GalleryCha01_Mask"),
            InfoPart<Lumo::Image>(GalInfoObj, "name"), InfoPart<Lumo::Label>(GalInfoObj, "PercentageNum")};
}

void GamePanelManager::addGalleryMask() {
    if (m_model.Snapshot().status == MBridge::SS_ST_GAMEOVER)
        addGalleryMask_GameOver();
    else
        addGalleryMask_Gamining();
}

void GamePanelManager::addGalleryMask_Gamining() {
    m_gallery.ShowPreview(galleryOverlay(), {m_model.Snapshot().setting, m_board.m_nBoardSize(),
                                             m_territory.m_byArea(), m_board.byBoard()});
}

void GamePanelManager::addGalleryMask_GameOver() {
    if (!m_gallery.RecordGameAndShow(galleryOverlay(), {m_model.Snapshot().setting, m_board.m_nBoardSize(),
                                                        m_territory.m_byArea(), m_board.byBoard()}))
        showSaveErrAlert();
}

bool GamePanelManager::SaveGalleryData(int slot, int boardSize, const BoardArray& board) {
    return m_gallery.SaveGalleryData(slot, boardSize, board);
}

bool GamePanelManager::LoadGalleryData(int slot) {
    return m_gallery.LoadGalleryData(slot);
}

bool GamePanelManager::IsExistGalleryData(int slot) {
    return m_gallery.IsExistGalleryData(slot);
}

void GamePanelManager::setMaskBytes(int startX, int startY, int width, int height) {
    m_gallery.setMaskBytes(startX, startY, width, height);
}

void GamePanelManager::removeGalleryMask() {
    m_board.GalleryOverlay()->SetActive(false);
    GalInfoObj->SetActive(false);
}

void GamePanelManager::onClickGalleryBack() {
    onClickResultAreaBtn();
}

}  // namespace board
