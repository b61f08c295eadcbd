/*
 * Copies the engine's state into one GameSnapshot, one query per field. The question of who is to
 * move is then answered from the copied turn and settings, without going back to the engine.
 */
#include "GameSnapshot.h"

#include "GameEngineInterface.h"
#include "HCommon.h"
#include "MBridge.h"

namespace game {

using Engine = GameEngineInterface;

bool GameSnapshot::IsComputerToMove() const {
    return (turn == HCommon::SS_WHITE && MBridge::IsComputer(setting.nWhitePlayer)) ||
           (turn == HCommon::SS_BLACK && MBridge::IsComputer(setting.nBlackPlayer));
}

GameSnapshot ReadSnapshot() {
    GameSnapshot s;
    s.status = Engine::DoSS_GetStatus();
    s.turn = Engine::DoSS_GetTurn();
    s.currentNum = Engine::DoSS_GetCurrentNum();
    s.kifuSize = Engine::DoSS_GetKifuSize();
    s.passCount = Engine::DoSS_GetPassCount();
    s.resigned = Engine::DoSS_IsToryo() == 1;
    Engine::DoSS_GetPlayInfo(s.setting);
    Engine::DoSS_GetBoard(s.board);
    // Before the first move the record has no entry to ask for, so lastMove keeps its default.
    if (s.currentNum > 0) Engine::DoSS_GetKifuMove(s.currentNum, s.lastMove);
    return s;
}

}  // namespace game
