// The board drawn in full from the engine's position, and the last-move marker.

#include <string>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "MOVE.h"
#include "MarkerCopies.h"
#include "scenes/Artwork.h"

namespace board {

using Engine = GameEngineInterface;
using IgoGame::LASTMOVE_ID;

Lumo::Node* GamePanelManager::PointView(int x, int y) const {
    Lumo::Node* grid = Lumo::TransformUtils::GetChild(CurrentBoardObj, "bg/Grid");
    Lumo::Node* row = grid->GetChild(static_cast<std::size_t>(y));
    return row ? row->GetChild(static_cast<std::size_t>(x)) : nullptr;
}

Lumo::Image* GamePanelManager::StoneImage(int x, int y) const {
    Lumo::Node* point = PointView(x, y);
    Lumo::Node* stone = point ? point->FindChild("stone") : nullptr;
    return stone ? stone->GetComponent<Lumo::Image>() : nullptr;
}

void GamePanelManager::drawStones() {
    const game::GameSnapshot& game = m_model.Snapshot();
    const int status = game.status;
    byBoard = game.board;
    for (int y = 0; y < m_nBoardSize; ++y) {
        for (int x = 0; x < m_nBoardSize; ++x) {
            Lumo::Image* stone = StoneImage(x, y);
            if (stone == nullptr) continue;
            const int colour = byBoard[static_cast<std::size_t>(y * kBoardStride + x)];
            stone->GetNode()->SetActive(colour != HCommon::SS_EMPTY);
            if (colour == HCommon::SS_BLACK || colour == HCommon::SS_WHITE)
                stone->SetSprite(std::string(Scenes::StoneSprite(m_nBoardSize, colour == HCommon::SS_BLACK)));
        }
    }
    if (Global::m_bJoseki) DrawPJMark();
    if (status == MBridge::SS_ST_PLAY) updateOrderItems();
    updatePocketItems();
    if (status == MBridge::SS_ST_REPLAY) updateKifuStepWnd();
    removeAllRectObj();
    removeAllNumberObj();

    // Only the last move of a game in play or in replay carries a marker.
    if (status != MBridge::SS_ST_PLAY && status != MBridge::SS_ST_REPLAY) return;
    if (Global::m_nLastStone == LASTMOVE_ID::LASTMOVE_NONE) return;
    const int number = game.currentNum;
    const MOVE& last = game.lastMove;
    if (!game.HasLastMove() || last.x < 0 || last.y < 0) return;
    Lumo::Node* point = PointView(last.x, last.y);
    if (Global::m_nLastStone == LASTMOVE_ID::LASTMOVE_NUMBER) {
        Lumo::Node* marker = addNumberObjInStone(point, m_nBoardSize);
        if (marker == nullptr) return;
        auto* label = marker->GetComponent<Lumo::Label>();
        label->text = std::to_string(number);
        const bool onBlack =
            byBoard[static_cast<std::size_t>(last.y * kBoardStride + last.x)] == HCommon::SS_BLACK;
        label->color = onBlack ? Lumo::Color::White() : Lumo::Color::Black();
    } else {
        addRectObjInStone(point, m_nBoardSize);
    }
}

Lumo::Node* GamePanelManager::addNumberObjInStone(Lumo::Node* stone, int BoardSize) {
    return AddCopy(stone, TemplateFor(BoardSize, stoneNumber9, stoneNumber13, stoneNumber19));
}

Lumo::Node* GamePanelManager::addRectObjInStone(Lumo::Node* stone, int BoardSize) {
    return AddCopy(stone, TemplateFor(BoardSize, stoneRect9, stoneRect13, stoneRect19));
}

Lumo::Node* GamePanelManager::findNumberObjInStone(Lumo::Node* stone, int BoardSize) {
    return FindCopy(stone, TemplateFor(BoardSize, stoneNumber9, stoneNumber13, stoneNumber19));
}

Lumo::Node* GamePanelManager::findRectObjInStone(Lumo::Node* stone, int BoardSize) {
    return FindCopy(stone, TemplateFor(BoardSize, stoneRect9, stoneRect13, stoneRect19));
}

void GamePanelManager::removeAllNumberObj() {
    for (int y = 0; y < m_nBoardSize; ++y)
        for (int x = 0; x < m_nBoardSize; ++x)
            Lumo::Node::Destroy(findNumberObjInStone(PointView(x, y), m_nBoardSize));
}

void GamePanelManager::removeAllRectObj() {
    for (int y = 0; y < m_nBoardSize; ++y)
        for (int x = 0; x < m_nBoardSize; ++x)
            Lumo::Node::Destroy(findRectObjInStone(PointView(x, y), m_nBoardSize));
}

}  // namespace board
