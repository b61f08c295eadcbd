#include "KifuOpenPanelManager.h"

#include <algorithm>

#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "ScreenControls.h"
#include "SimpleZipDownloader.h"

namespace screens {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

void KifuOpenPanelManager::BindControls() {
    BindListControls();
    BindClick(this, "OpenBtn", &KifuOpenPanelManager::onClickOpenBtn);
}

void KifuOpenPanelManager::showWindow(WND_LIST, bool) {
    initWindow();
    ShowPanel();
}

void KifuOpenPanelManager::onClickOpenBtn() {
    if (HasSelection() && IsExistKifuData(nSelectedItem) && OpenKifuData(nSelectedItem))
        Leave(WND_LIST::WND_GAME, false);
}

std::int32_t KifuOpenPanelManager::OpenedStatus(std::int32_t savedStatus) {
    switch (savedStatus) {
    case MBridge::SS_ST_EDIT_TERR: return MBridge::SS_ST_PLAY;
    case MBridge::SS_ST_GAMEOVER: return MBridge::SS_ST_REPLAY;
    default: return savedStatus;
    }
}

int KifuOpenPanelManager::StoredMoveCount(const GameKifuData& record) {
    if (record.Kifu.empty()) return 0;
    return std::clamp(int(record.Kifu.front().nStoneNum), 0, int(record.Kifu.size()) - 1);
}

bool KifuOpenPanelManager::OpenKifuData(int slot) {
    using Engine = GameEngineInterface;
    const std::optional<GameKifuData> record = ReadKifuData(slot);
    if (!record) return false;
    Engine::DoSS_SetPlayInfo(record->playset, true);
    SimpleZipDownloader::gameSelChaNum = record->nSelChaNum;
    const bool twoPlayers =
        record->playset.nBlackPlayer == MBridge::SS_MAN && record->playset.nWhitePlayer == MBridge::SS_MAN;
    Global::m_nGameType = twoPlayers ? GAME_TYPE::MAN_MAN : GAME_TYPE::COM_MAN;
    Engine::DoSS_SetToryo(record->toryo);
    Engine::DoSS_SetIniBoard(record->byIniBoard);
    Engine::DoSS_InitMoveKifu(MBridge::SS_INIT_KIFU);

    const int moves = StoredMoveCount(*record);
    for (int i = 1; i <= moves; ++i) Engine::DoSS_SetKifuMove(i, record->Kifu[std::size_t(i)]);
    MOVE head;
    head.nStoneNum = std::int16_t(moves);
    head.nTime = 1;
    Engine::DoSS_SetKifuMove(0, head);
    Engine::DoSS_SetStatus(OpenedStatus(record->gameStatus));

    const std::int32_t size = Engine::DoSS_GetKifuSize();
    if (size < 0) return false;
    // The engine plays the moves back and cuts the record before the first one it refuses.
    Engine::DoSS_Replay(size);
    Global::m_nBlackDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_BLACK);
    Global::m_nWhiteDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_WHITE);
    return true;
}

void KifuOpenPanelManager::onClickBackBtn() { Leave(WND_LIST::WND_TITLE, false); }

}  // namespace screens
