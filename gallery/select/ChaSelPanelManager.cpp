#include "ChaSelPanelManager.h"

#include "Global.h"
#include "SimpleZipDownloader.h"

namespace gallery {

void ChaSelPanelManager::OnCharacterChosen(int index) {
    SimpleZipDownloader::gameSelChaNum = index;
    Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
    Leave(IgoGame::WND_LIST::WND_RULESET);
}

}  // namespace gallery
