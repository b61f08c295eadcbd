// Replay: stepping through the engine's record with the move counter, and continuing play from
// the shown position.

#include <algorithm>
#include <string>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Label.h"
#include "MBridge.h"
#include "MOVE.h"

namespace board {

using Engine = GameEngineInterface;

// ---- navigation ---------------------------------------------------------------------------------

void GamePanelManager::gotoNum(int nNum) {
    Engine::DoSS_Replay(nNum);
    // Counted afresh for the shown position, never accumulated.
    Global::m_nBlackDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_BLACK);
    Global::m_nWhiteDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_WHITE);
}

void GamePanelManager::clickFirst() {
    gotoNum(0);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickPrev() {
    const int current = Engine::DoSS_GetCurrentNum();
    if (current <= 0) return;
    gotoNum(current - 1);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickNext() {
    const int current = Engine::DoSS_GetCurrentNum();
    if (Engine::DoSS_GetKifuSize() < current + 1) return;
    gotoNum(current + 1);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickLast() {
    const int length = Engine::DoSS_GetKifuSize();
    if (length < 0) return;
    gotoNum(length);
    drawStones();
    updateToolbar();
}

// ---- the move counter -------------------------------------------------------------------------------

void GamePanelManager::initKifuStepWnd() {
    KifuStepWnd->SetActive(true);
    updateKifuStepWnd();
}

void GamePanelManager::updateKifuStepWnd() {
    KifuStepLB->text = std::to_string(Engine::DoSS_GetCurrentNum());
    KifuStepTotalLB->text = std::to_string(Engine::DoSS_GetKifuSize());
}

void GamePanelManager::DisableKifuStepWnd() {
    KifuStepWnd->SetActive(false);
    KifuStepLB->text.clear();
    KifuStepTotalLB->text.clear();
}

// ---- continuing play ----------------------------------------------------------------------------------

void GamePanelManager::onReopen() {
    Engine::DoSS_SetToryo(0);
    int moves = Engine::DoSS_GetKifuSize();
    if (moves < 0) return;
    setPlayToolbarItems();
    moves = std::min(moves, Engine::DoSS_GetCurrentNum());
    Engine::DoSS_Replay(moves);
    Engine::DoSS_InitMoveKifu(MBridge::SS_DEL_KIFU);
    // A shown position that ends in a pass goes on from before it: the passing side moves again.
    MOVE last;
    Engine::DoSS_GetKifuMove(moves, last);
    if (last.x == -1) delLastStone();
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    removeArea();
    initOrderItems();
    initPocketItems();
    DisableKifuStepWnd();
    drawStones();
    if (isOrderComputer()) startEngine();
}

}  // namespace board
