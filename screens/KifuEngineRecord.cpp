/*
 * Gathers the engine's current game and the matching global state into one record. The game type
 * and level only shape the title; the settings, status, start position and moves come from the
 * engine.
 */
#include "KifuEngineRecord.h"

#include <algorithm>

#include "GameEngineInterface.h"
#include "Global.h"
#include "KifuSavePanelManager.h"
#include "SimpleZipDownloader.h"

namespace screens {

using Engine = GameEngineInterface;

GameKifuData KifuFromEngine(std::time_t when) {
    GameKifuData record;
    record.SetName(KifuSavePanelManager::RecordTitle(Global::m_nGameType, Global::m_nLevel));
    record.SetDate(KifuSavePanelManager::RecordDate(when));
    Engine::DoSS_GetPlayInfo(record.playset);
    record.nSelChaNum = SimpleZipDownloader::gameSelChaNum;
    record.toryo = Engine::DoSS_IsToryo();
    record.gameStatus = Engine::DoSS_GetStatus();
    Engine::DoSS_GetIniBoard(record.byIniBoard);
    // Entry 0 is the engine's head entry, whose nStoneNum is the number of moves.
    record.kifuSize = std::max(Engine::DoSS_GetKifuSize(), 0) + 1;
    // Sized first because the loop fills entries in place: 120 moves give 121 entries, and a
    // negative engine size still leaves the head entry.
    record.Kifu.assign(std::size_t(record.kifuSize), MOVE());
    for (std::int32_t n = 0; n < record.kifuSize; ++n)
        Engine::DoSS_GetKifuMove(n, record.Kifu[std::size_t(n)]);
    return record;
}

}  // namespace screens
