/*
 * Dresses the two player panels and turn indicators from the game type and settings. PanelColours
 * decides which colour sits at the top and which at the bottom, and the other steps follow it.
 * Bind comes first, since it stores the nodes and copies the plate and level pictures that
 * InitPanels later shows. The Init calls set the starting look; UpdateIndicators and UpdatePanels
 * then change only the sprites and the capture counts.
 */
#include "PlayerPanelsView.h"

#include <utility>

#include "Global.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "MBridge.h"
#include "scenes/Artwork.h"

namespace board {

using IgoGame::GAME_TYPE;

namespace {

void ShowPicture(Lumo::Image* image, const BoardPicture& picture) {
    // A texture wins over a sprite name, so a picture holding both shows its texture.
    if (picture.texture)
        image->SetTexture(picture.texture);
    else
        image->SetSprite(picture.sprite);
}

BoardPicture PictureOf(const Lumo::Image& image) {
    return {image.spriteName, image.texture};
}

const char* ColourLetter(int colour) {
    return colour == HCommon::SS_BLACK ? "b" : "w";
}

// Black to move gives "order_sel_b_01", White waiting "order_sel_w_02".
std::string IndicatorSprite(int colour, bool toMove) {
    return std::string("order_sel_") + ColourLetter(colour) + (toMove ? "_01" : "_02");
}

// Top and bottom owners' colours; false when the game type has none.
bool PanelColours(const PLAY_SETTING& setting, int& top, int& bottom) {
    // Two-player colours are fixed and do not look at the settings.
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        top = HCommon::SS_BLACK;  // player "1"
        bottom = HCommon::SS_WHITE;
        return true;
    }
    if (Global::m_nGameType != GAME_TYPE::COM_MAN) return false;
    // Black is tested first, so if both sides were set to SS_MAN the bottom would be Black.
    if (setting.nBlackPlayer == MBridge::SS_MAN) {
        bottom = HCommon::SS_BLACK;
    } else if (setting.nWhitePlayer == MBridge::SS_MAN) {
        bottom = HCommon::SS_WHITE;
    } else {
        // No human side: the outputs are left unset, so callers must test the result before using
        // them.
        return false;
    }
    top = bottom == HCommon::SS_BLACK ? HCommon::SS_WHITE : HCommon::SS_BLACK;
    return true;
}

// The marks of a human's plate: the player's stone in its medallion, and "あなた" when the
// player is the only human. SS_EMPTY hides the stone (the computer's plate has a face).
void ShowPlateMarks(const Scenes::BoardPlayerPanelNodes& panel, int colour, bool yourName) {
    panel.stone->GetNode()->SetActive(colour != HCommon::SS_EMPTY);
    // SS_EMPTY has no stone sprite to choose, so the image is only hidden.
    if (colour != HCommon::SS_EMPTY)
        panel.stone->SetSprite(std::string(Scenes::StoneSprite(HCommon::SIZE9, colour == HCommon::SS_BLACK)));
    panel.name->SetActive(yourName);
}

}  // namespace

void PlayerPanelsView::Bind(const Scenes::BoardPlayerNodes& nodes) {
    m_nodes = nodes;
    // Bounded by both arrays: with fewer nodes than slots, the remaining slots keep the pictures
    // they had.
    for (std::size_t i = 0; i < m_plates.size() && i < nodes.plates.size(); ++i)
        m_plates[i] = PictureOf(*nodes.plates[i]);
    for (std::size_t i = 0; i < m_levels.size() && i < nodes.levels.size(); ++i)
        m_levels[i] = PictureOf(*nodes.levels[i]);
}

void PlayerPanelsView::SetOpponentPicture(Lumo::TexturePtr picture) {
    // Only the stored picture changes; it appears at the next InitPanels against the computer. A
    // later Bind replaces it with the layout's picture, so this call belongs after Bind.
    m_plates[1] = BoardPicture{{}, std::move(picture)};
}

// ---- turn indicators ------------------------------------------------------------------------------

void PlayerPanelsView::InitIndicators(const PLAY_SETTING& setting) {
    m_nodes.orderTop->GetNode()->SetActive(true);
    m_nodes.orderBottom->GetNode()->SetActive(true);
    // White at the top and Black at the bottom is the fallback that stays when PanelColours finds
    // no owners.
    m_nodes.orderTop->SetSprite(IndicatorSprite(HCommon::SS_WHITE, false));
    m_nodes.orderBottom->SetSprite(IndicatorSprite(HCommon::SS_BLACK, false));
    int top = 0, bottom = 0;
    if (!PanelColours(setting, top, bottom)) return;
    m_nodes.orderTop->SetSprite(IndicatorSprite(top, false));
    m_nodes.orderBottom->SetSprite(IndicatorSprite(bottom, false));
}

void PlayerPanelsView::UpdateIndicators(const game::GameSnapshot& game) {
    const int turn = game.turn;
    // With neither colour to move, the indicators keep their last state.
    if (turn != HCommon::SS_BLACK && turn != HCommon::SS_WHITE) return;
    int top = 0, bottom = 0;
    if (!PanelColours(game.setting, top, bottom)) return;
    // The two owners have opposite colours, so exactly one indicator is lit.
    m_nodes.orderTop->SetSprite(IndicatorSprite(top, top == turn));
    m_nodes.orderBottom->SetSprite(IndicatorSprite(bottom, bottom == turn));
}

void PlayerPanelsView::HideIndicators() {
    m_nodes.orderTop->GetNode()->SetActive(false);
    m_nodes.orderBottom->GetNode()->SetActive(false);
}

// ---- player panels ---------------------------------------------------------------------------------

void PlayerPanelsView::InitPanels(const PLAY_SETTING& setting) {
    ShowPanels(true);
    m_nodes.top.deadCount->text = "0";
    m_nodes.bottom.deadCount->text = "0";
    // Two-player games have their own layout with numbers and no level badge, so they leave before
    // the computer case.
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        showTwoPlayerPanels();
        return;
    }
    int top = 0, bottom = 0;
    // Without owners the panels are still shown with counts of 0, but plates and marks stay as
    // they were.
    if (PanelColours(setting, top, bottom)) showComputerPanels(setting, bottom);
}

void PlayerPanelsView::showTwoPlayerPanels() {
    for (const Scenes::BoardPlayerPanelNodes* panel : {&m_nodes.top, &m_nodes.bottom}) {
        // Both players are human, so both panels take the human plate.
        ShowPicture(panel->panel->GetComponent<Lumo::Image>(), m_plates[0]);
        panel->playerNumber->GetNode()->SetActive(true);
        panel->level->GetNode()->SetActive(false);
    }
    m_nodes.top.playerNumber->text = "1";
    m_nodes.bottom.playerNumber->text = "2";
    ShowPlateMarks(m_nodes.top, HCommon::SS_BLACK, false);
    ShowPlateMarks(m_nodes.bottom, HCommon::SS_WHITE, false);
}

void PlayerPanelsView::showComputerPanels(const PLAY_SETTING& setting, int bottom) {
    const Scenes::BoardPlayerPanelNodes& computer = m_nodes.top;
    ShowPicture(computer.panel->GetComponent<Lumo::Image>(), m_plates[1]);
    computer.playerNumber->GetNode()->SetActive(false);
    computer.level->GetNode()->SetActive(true);
    // A level outside the badge array leaves the badge's picture unchanged; the index is checked
    // as nonnegative before the cast.
    if (setting.nComLevel >= 0 && static_cast<std::size_t>(setting.nComLevel) < m_levels.size())
        ShowPicture(computer.level, m_levels[static_cast<std::size_t>(setting.nComLevel)]);
    const Scenes::BoardPlayerPanelNodes& human = m_nodes.bottom;
    ShowPicture(human.panel->GetComponent<Lumo::Image>(), m_plates[0]);
    human.playerNumber->GetNode()->SetActive(false);
    human.level->GetNode()->SetActive(false);
    ShowPlateMarks(computer, HCommon::SS_EMPTY, false);
    // The human's stone takes the bottom colour found by PanelColours.
    ShowPlateMarks(human, bottom, true);
}

void PlayerPanelsView::UpdatePanels(const PLAY_SETTING& setting) {
    int top = 0, bottom = 0;
    // Without owners the counts on screen are left as they are.
    if (!PanelColours(setting, top, bottom)) return;
    // A player's panel counts the stones that player captured: the opponent colour's count.
    const auto capturedBy = [](int colour) {
        // With Black at the bottom, three dead white stones put 3 on the bottom panel, and dead
        // black stones count at the top.
        return colour == HCommon::SS_BLACK ? Global::m_nWhiteDeadCount : Global::m_nBlackDeadCount;
    };
    m_nodes.top.deadCount->text = std::to_string(capturedBy(top));
    m_nodes.bottom.deadCount->text = std::to_string(capturedBy(bottom));
}

void PlayerPanelsView::ShowPanels(bool shown) {
    // Switches the panel nodes only; texts and pictures are kept for the next showing.
    m_nodes.top.panel->SetActive(shown);
    m_nodes.bottom.panel->SetActive(shown);
}

}  // namespace board
