// Replay: stepping through the engine's record with the move counter, and continuing play from
// the shown position.

#include <algorithm>
#include <string>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "MOVE.h"

namespace board {

using Engine = GameEngineInterface;

// ---- navigation ---------------------------------------------------------------------------------

void GamePanelManager::gotoNum(int nNum) {
    // Moves the model only. The click handlers redraw the stones and refresh the toolbar
    // afterwards, so they show the new position.
    m_model.GoTo(nNum);
}

void GamePanelManager::clickFirst() {
    gotoNum(0);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickPrev() {
    const int current = m_model.Snapshot().currentNum;
    // Position 0 is the start of the record, so there is nothing earlier to step to.
    if (current <= 0) return;
    gotoNum(current - 1);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickNext() {
    const int current = m_model.Snapshot().currentNum;
    // With a record of 120, a click at 119 goes to 120; at 120 the test 120 < 121 stops it.
    if (m_model.Snapshot().kifuSize < current + 1) return;
    gotoNum(current + 1);
    drawStones();
    updateToolbar();
}

void GamePanelManager::clickLast() {
    const int length = m_model.Snapshot().kifuSize;
    // A length of 0 passes and goes to position 0; only a negative one is turned away.
    if (length < 0) return;
    gotoNum(length);
    drawStones();
    updateToolbar();
}

// ---- the move counter -------------------------------------------------------------------------------

void GamePanelManager::initKifuStepWnd() {
    m_moveCounter.Show(m_model.Snapshot());
}

void GamePanelManager::updateKifuStepWnd() {
    m_moveCounter.Update(m_model.Snapshot());
}

void GamePanelManager::DisableKifuStepWnd() {
    m_moveCounter.Hide();
}

// ---- continuing play ----------------------------------------------------------------------------------

void GamePanelManager::onReopen() {
    const game::AfterMove next = m_model.ContinueFromShown();
    // Tested before anything on screen changes, so a refusal leaves the replay view as it was.
    if (next == game::AfterMove::Refused) return;
    setPlayToolbarItems();
    removeArea();
    initOrderItems();
    initPocketItems();
    DisableKifuStepWnd();
    drawStones();
    // The engine starts last, once the toolbar, panels and stones show the continued game. Other
    // accepted results start no search here.
    if (next == game::AfterMove::ComputerToMove) startEngine();
}

}  // namespace board
