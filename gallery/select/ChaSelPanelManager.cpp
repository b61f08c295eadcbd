/*
 * Adds the two ways into a game to the shared grid. Each one writes the opponent index and the
 * game type first and then leaves for the rules screen.
 */
#include "ChaSelPanelManager.h"

#include "Global.h"
#include "Lumo/Button.h"
#include "Lumo/TransformUtils.h"
#include "SimpleZipDownloader.h"

namespace gallery {

void ChaSelPanelManager::BindControls() {
    // Binds the grid, arrows and back button; without it only the two-player button would respond.
    CharacterGridPanel::BindControls();
    Lumo::TransformUtils::GetChild<Lumo::Button>(GetNode(), "TwoPlayerBtn")->onClick = [this] {
        onClickTwoPlayers();
    };
}

void ChaSelPanelManager::onClickTwoPlayers() {
    SimpleZipDownloader::gameSelChaNum = -1;
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    Leave(IgoGame::WND_LIST::WND_RULESET);
}

void ChaSelPanelManager::OnCharacterChosen(int index) {
    SimpleZipDownloader::gameSelChaNum = index;
    Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    Leave(IgoGame::WND_LIST::WND_RULESET);
}

}  // namespace gallery
