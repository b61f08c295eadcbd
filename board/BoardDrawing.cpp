// The board drawn in full from one snapshot (BoardView), with what follows each drawing: the joseki
// marks, the turn indicators, the captured counts and the move counter.

#include "GamePanelManager.h"
#include "Global.h"
#include "MBridge.h"

namespace board {

void GamePanelManager::drawStones() {
    const game::GameSnapshot& game = m_model.Snapshot();
    m_board.DrawStones(game);
    if (Global::m_bJoseki) DrawPJMark();
    if (game.status == MBridge::SS_ST_PLAY) updateOrderItems();
    updatePocketItems();
    if (game.status == MBridge::SS_ST_REPLAY) updateKifuStepWnd();
    m_board.DrawLastMove(game, Global::m_nLastStone);
}

Lumo::Node* GamePanelManager::addNumberObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.AddMarker(Marker::Number, stone, BoardSize);
}

Lumo::Node* GamePanelManager::addRectObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.AddMarker(Marker::LastRect, stone, BoardSize);
}

Lumo::Node* GamePanelManager::findNumberObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.FindMarker(Marker::Number, stone, BoardSize);
}

Lumo::Node* GamePanelManager::findRectObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.FindMarker(Marker::LastRect, stone, BoardSize);
}

void GamePanelManager::removeAllNumberObj() {
    m_board.RemoveMarkers(Marker::Number);
}

void GamePanelManager::removeAllRectObj() {
    m_board.RemoveMarkers(Marker::LastRect);
}

}  // namespace board
