// The toolbar's modes (ToolbarView), the turn indicators and the two player panels.

#include <string>

#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "scenes/Artwork.h"

namespace board {

using IgoGame::GAME_TYPE;

namespace {

void ShowPicture(Lumo::Image* image, const BoardPicture& picture) {
    if (picture.texture)
        image->SetTexture(picture.texture);
    else
        image->SetSprite(picture.sprite);
}

const char* ColourLetter(int colour) {
    return colour == HCommon::SS_BLACK ? "b" : "w";
}

std::string IndicatorSprite(int colour, bool toMove) {
    return std::string("order_sel_") + ColourLetter(colour) + (toMove ? "_01" : "_02");
}

Lumo::Label* PanelLabel(Lumo::Node* panel, const char* child) {
    return Lumo::TransformUtils::GetChild<Lumo::Label>(panel, child);
}

Lumo::Node* PanelChild(Lumo::Node* panel, const char* child) {
    return Lumo::TransformUtils::GetChild(panel, child);
}

// The marks of a human's plate: the player's stone in its medallion, and "あなた" when the
// player is the only human. SS_EMPTY hides the stone (the computer's plate has a face).
void ShowPlateMarks(Lumo::Node* panel, int colour, bool yourName) {
    Lumo::Node* stone = PanelChild(panel, "PlayerStone");
    stone->SetActive(colour != HCommon::SS_EMPTY);
    if (colour != HCommon::SS_EMPTY)
        stone->GetComponent<Lumo::Image>()->SetSprite(
            std::string(Scenes::StoneSprite(HCommon::SIZE9, colour == HCommon::SS_BLACK)));
    PanelChild(panel, "PlayerName")->SetActive(yourName);
}

}  // namespace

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
    m_toolbar.ShowResultItems();
}

void GamePanelManager::updateToolbar() {
    m_toolbar.Update(m_model.Snapshot());
}

void GamePanelManager::disableToolbar() {
    m_toolbar.Disable(m_model.Snapshot().status);
}

// ---- turn indicators and player panels ----------------------------------------------------------

bool GamePanelManager::panelColours(int& top, int& bottom) {
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        top = HCommon::SS_BLACK;  // player "1"
        bottom = HCommon::SS_WHITE;
        return true;
    }
    if (Global::m_nGameType != GAME_TYPE::COM_MAN) return false;
    const PLAY_SETTING& setting = m_model.Snapshot().setting;
    // Against the computer the bottom belongs to the human.
    if (setting.nBlackPlayer == MBridge::SS_MAN) {
        bottom = HCommon::SS_BLACK;
    } else if (setting.nWhitePlayer == MBridge::SS_MAN) {
        bottom = HCommon::SS_WHITE;
    } else {
        return false;
    }
    top = bottom == HCommon::SS_BLACK ? HCommon::SS_WHITE : HCommon::SS_BLACK;
    return true;
}

void GamePanelManager::initOrderItems() {
    OrderTopItem->GetNode()->SetActive(true);
    OrderBottomItem->GetNode()->SetActive(true);
    OrderTopItem->SetSprite(IndicatorSprite(HCommon::SS_WHITE, false));
    OrderBottomItem->SetSprite(IndicatorSprite(HCommon::SS_BLACK, false));
    int top = 0, bottom = 0;
    if (!panelColours(top, bottom)) return;
    OrderTopItem->SetSprite(IndicatorSprite(top, false));
    OrderBottomItem->SetSprite(IndicatorSprite(bottom, false));
}

void GamePanelManager::updateOrderItems() {
    const int turn = m_model.Snapshot().turn;
    if (turn != HCommon::SS_BLACK && turn != HCommon::SS_WHITE) return;
    int top = 0, bottom = 0;
    if (!panelColours(top, bottom)) return;
    OrderTopItem->SetSprite(IndicatorSprite(top, top == turn));
    OrderBottomItem->SetSprite(IndicatorSprite(bottom, bottom == turn));
}

void GamePanelManager::disableOrderItems() {
    OrderTopItem->GetNode()->SetActive(false);
    OrderBottomItem->GetNode()->SetActive(false);
}

void GamePanelManager::initPocketItems() {
    PocketTopItem1->SetActive(true);
    PocketBottomItem1->SetActive(true);
    PanelLabel(PocketTopItem1, "DeadLb")->text = "0";
    PanelLabel(PocketBottomItem1, "DeadLb")->text = "0";
    auto* topPicture = PocketTopItem1->GetComponent<Lumo::Image>();
    auto* bottomPicture = PocketBottomItem1->GetComponent<Lumo::Image>();
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        ShowPicture(topPicture, PocketBg[0]);
        ShowPicture(bottomPicture, PocketBg[0]);
        PanelChild(PocketTopItem1, "1p2p")->SetActive(true);
        PanelChild(PocketBottomItem1, "1p2p")->SetActive(true);
        PanelLabel(PocketTopItem1, "1p2p")->text = "1";
        PanelLabel(PocketBottomItem1, "1p2p")->text = "2";
        PanelChild(PocketTopItem1, "ComLv")->SetActive(false);
        PanelChild(PocketBottomItem1, "ComLv")->SetActive(false);
        ShowPlateMarks(PocketTopItem1, HCommon::SS_BLACK, false);
        ShowPlateMarks(PocketBottomItem1, HCommon::SS_WHITE, false);
        return;
    }
    int top = 0, bottom = 0;
    if (!panelColours(top, bottom)) return;
    const PLAY_SETTING& setting = m_model.Snapshot().setting;
    ShowPicture(topPicture, PocketBg[1]);
    PanelChild(PocketTopItem1, "1p2p")->SetActive(false);
    Lumo::Node* level = PanelChild(PocketTopItem1, "ComLv");
    level->SetActive(true);
    if (setting.nComLevel >= 0 && static_cast<std::size_t>(setting.nComLevel) < PocketLv.size())
        ShowPicture(level->GetComponent<Lumo::Image>(),
                    PocketLv[static_cast<std::size_t>(setting.nComLevel)]);
    ShowPicture(bottomPicture, PocketBg[0]);
    PanelChild(PocketBottomItem1, "1p2p")->SetActive(false);
    PanelChild(PocketBottomItem1, "ComLv")->SetActive(false);
    ShowPlateMarks(PocketTopItem1, HCommon::SS_EMPTY, false);
    ShowPlateMarks(PocketBottomItem1, bottom, true);
}

void GamePanelManager::updatePocketItems() {
    int top = 0, bottom = 0;
    if (!panelColours(top, bottom)) return;
    // A player's panel counts the stones that player captured: the opponent colour's count.
    const auto capturedBy = [](int colour) {
        return colour == HCommon::SS_BLACK ? Global::m_nWhiteDeadCount : Global::m_nBlackDeadCount;
    };
    PanelLabel(PocketTopItem1, "DeadLb")->text = std::to_string(capturedBy(top));
    PanelLabel(PocketBottomItem1, "DeadLb")->text = std::to_string(capturedBy(bottom));
}

// ---- the gallery overlay in place of the player panels ------------------------------------------

bool GamePanelManager::IsGalleryOverlayShown() const {
    return Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Gallery")->ActiveSelf();
}

void GamePanelManager::ShowGalleryOverlay() {
    Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Gallery")->SetActive(true);
    GalInfoObj->SetActive(true);
    PocketTopItem1->SetActive(false);
    PocketBottomItem1->SetActive(false);
}

void GamePanelManager::HideGalleryOverlay() {
    Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Gallery")->SetActive(false);
    GalInfoObj->SetActive(false);
    PocketTopItem1->SetActive(true);
    PocketBottomItem1->SetActive(true);
}

}  // namespace board
