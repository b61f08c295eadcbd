#include "KifuEngineLoad.h"

#include <algorithm>

#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "SimpleZipDownloader.h"

namespace screens {

using Engine = GameEngineInterface;

std::int32_t OpenedStatus(std::int32_t savedStatus) {
    switch (savedStatus) {
        case MBridge::SS_ST_EDIT_TERR:
            return MBridge::SS_ST_PLAY;
        case MBridge::SS_ST_GAMEOVER:
            return MBridge::SS_ST_REPLAY;
        default:
            return savedStatus;
    }
}

int StoredMoveCount(const GameKifuData& record) {
    if (record.Kifu.empty()) return 0;
    return std::clamp(int(record.Kifu.front().nStoneNum), 0, int(record.Kifu.size()) - 1);
}

bool LoadKifuIntoEngine(const GameKifuData& record) {
    Engine::DoSS_SetPlayInfo(record.playset, true);
    // Kept as stored, so that saving the game again keeps it; only the index of an installed
    // character picks pictures or a progress slot (InstalledCharacter.h).
    SimpleZipDownloader::gameSelChaNum = record.nSelChaNum;
    const bool twoPlayers =
        record.playset.nBlackPlayer == MBridge::SS_MAN && record.playset.nWhitePlayer == MBridge::SS_MAN;
    Global::m_nGameType = twoPlayers ? IgoGame::GAME_TYPE::MAN_MAN : IgoGame::GAME_TYPE::COM_MAN;
    Engine::DoSS_SetToryo(record.toryo);
    Engine::DoSS_SetIniBoard(record.byIniBoard);
    Engine::DoSS_InitMoveKifu(MBridge::SS_INIT_KIFU);

    const int moves = StoredMoveCount(record);
    for (int i = 1; i <= moves; ++i) Engine::DoSS_SetKifuMove(i, record.Kifu[std::size_t(i)]);
    MOVE head;
    head.nStoneNum = std::int16_t(moves);
    head.nTime = 1;
    Engine::DoSS_SetKifuMove(0, head);
    Engine::DoSS_SetStatus(OpenedStatus(record.gameStatus));

    const std::int32_t size = Engine::DoSS_GetKifuSize();
    if (size < 0) return false;
    // The engine plays the moves back and cuts the record before the first one it refuses.
    Engine::DoSS_Replay(size);
    Global::m_nBlackDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_BLACK);
    Global::m_nWhiteDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_WHITE);
    return true;
}

}  // namespace screens
