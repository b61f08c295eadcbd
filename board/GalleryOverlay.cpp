// The board's part of uncovering the opponent's picture: the overlay "bg/Gallery" of the current
// board over the territory. The progress itself is the gallery's (GalleryProgress).

#include "GamePanelManager.h"
#include "MBridge.h"

namespace board {

// Only the game-over branch can end in the save alert; every other status gets the preview.
void GamePanelManager::addGalleryMask() {
    if (m_model.Snapshot().status == MBridge::SS_ST_GAMEOVER)
        addGalleryMask_GameOver();
    else
        addGalleryMask_Gamining();
}

// byBoard() holds the position of the last DrawStones, and zeros after ClearPosition, so the
// stones must be drawn first for the preview to get the current position.
void GamePanelManager::addGalleryMask_Gamining() {
    m_gallery.ShowPreview(m_galleryOverlay.Layers(), {m_model.Snapshot().setting, m_board.m_nBoardSize(),
                                                      m_territory.m_byArea(), m_board.byBoard()});
}

void GamePanelManager::addGalleryMask_GameOver() {
    // Takes the same four values as the preview; on a false result the player is told that the
    // save failed.
    if (!m_gallery.RecordGameAndShow(
            m_galleryOverlay.Layers(),
            {m_model.Snapshot().setting, m_board.m_nBoardSize(), m_territory.m_byArea(), m_board.byBoard()}))
        showSaveErrAlert();
}

// Raises no alert itself: the result goes back to the caller.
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

// Takes the info panel away with the picture.
void GamePanelManager::removeGalleryMask() {
    m_galleryOverlay.Hide();
}

void GamePanelManager::onClickGalleryBack() {
    onClickResultAreaBtn();
}

}  // namespace board
