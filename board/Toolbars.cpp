// The toolbar's modes (ToolbarView), the turn indicators and the two player panels
// (PlayerPanelsView), and the gallery overlay that takes the panels' place.

#include <string>

#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "MBridge.h"
#include "scenes/Artwork.h"

namespace board {

using IgoGame::GAME_TYPE;

// ---- layouts and enabled states ----------------------------------------------------------------

void GamePanelManager::setPlayToolbarItems() {
    m_toolbar.ShowPlayItems();
    updateToolbar();
}

void GamePanelManager::setReplayToolbar() {
    m_toolbar.ShowReplayItems();
    updateToolbar();
}

void GamePanelManager::setResultAreaToolBar() {
    // How this control mode corrects the count (a long press, or the cursor's release).
    const bool cursor = Global::m_nControlMode == IgoGame::CONTROL_MODE::CONTROL_CURSOR;
    m_toolbar.ShowResultItems(cursor ? "カーソルで\n地を修正" : "石を長押しで\n死活を修正");
}

void GamePanelManager::updateToolbar() {
    m_toolbar.Update(m_model.Snapshot());
}

void GamePanelManager::disableToolbar() {
    m_toolbar.Disable(m_model.Snapshot().status);
}

// ---- turn indicators and player panels ----------------------------------------------------------

void GamePanelManager::initOrderItems() {
    m_players.InitIndicators(m_model.Snapshot().setting);
}

void GamePanelManager::updateOrderItems() {
    m_players.UpdateIndicators(m_model.Snapshot());
}

void GamePanelManager::disableOrderItems() {
    m_players.HideIndicators();
}

void GamePanelManager::initPocketItems() {
    m_players.InitPanels(m_model.Snapshot().setting);
}

void GamePanelManager::updatePocketItems() {
    m_players.UpdatePanels(m_model.Snapshot().setting);
}

// ---- the gallery overlay in place of the player panels ------------------------------------------

bool GamePanelManager::IsGalleryOverlayShown() const {
    return m_galleryOverlay.Shown();
}

void GamePanelManager::ShowGalleryOverlay() {
    m_galleryOverlay.Show();
    m_players.ShowPanels(false);
}

void GamePanelManager::HideGalleryOverlay() {
    m_galleryOverlay.Hide();
    m_players.ShowPanels(true);
}

}  // namespace board
