// Territory: the preview during play, the territory at the end of a game with its point-by-point
// correction, the result window and the result toolbar around the gallery overlay.

#include <algorithm>
#include <string>
#include <string_view>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/TransformUtils.h"
#include "MBridge.h"
#include "PLAY_SETTING.h"
#include "ResultSentence.h"
#include "scenes/Artwork.h"

namespace board {

using Engine = GameEngineInterface;

namespace {

std::size_t BoardIndex(int x, int y) {
    return static_cast<std::size_t>(y * kBoardStride + x);
}

// The lines of a board array the loops may visit.
int LoopBound(int boardSize) {
    return std::clamp(boardSize, 0, kBoardStride);
}

std::string_view TerritorySprite(int owner) {
    return owner == HCommon::SS_BLACK ? Scenes::SpriteNames::kBlackTerritory
                                      : Scenes::SpriteNames::kWhiteTerritory;
}

void ShowTerritoryMark(Lumo::Node* mark, int owner) {
    if (auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr)
        image->SetSprite(std::string(TerritorySprite(owner)));
}

// The colour of the stone a point view shows, from its sprite; SS_EMPTY when it shows none.
int ShownStoneColour(const Lumo::Image* stone) {
    if (stone == nullptr || !stone->GetNode()->ActiveSelf()) return HCommon::SS_EMPTY;
    for (int lines : {HCommon::SIZE19, HCommon::SIZE13, HCommon::SIZE9}) {
        if (stone->spriteName == Scenes::StoneSprite(lines, true)) return HCommon::SS_BLACK;
        if (stone->spriteName == Scenes::StoneSprite(lines, false)) return HCommon::SS_WHITE;
    }
    return HCommon::SS_EMPTY;
}

// The owner a territory mark shows; SS_EMPTY without a mark.
int MarkedOwner(const Lumo::Node* mark) {
    const auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr;
    if (image == nullptr) return HCommon::SS_EMPTY;
    return image->spriteName == Scenes::SpriteNames::kBlackTerritory ? HCommon::SS_BLACK : HCommon::SS_WHITE;
}

}  // namespace

// ---- the territory board and its marks ------------------------------------------------------------

void GamePanelManager::GetArea() {
    m_byArea = m_model.Territory();
}

void GamePanelManager::drawArea() {
    if (m_model.Snapshot().resigned) return;
    drawStones();
    const int lines = LoopBound(m_board.m_nBoardSize());
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < lines; ++x) {
            const int owner = m_byArea[BoardIndex(x, y)];
            if (owner == HCommon::SS_EMPTY || owner == m_board.byBoard()[BoardIndex(x, y)]) continue;
            ShowTerritoryMark(addAreaObjInStone(m_board.PointView(x, y), m_board.m_nBoardSize()), owner);
        }
    addGalleryMask();
}

void GamePanelManager::removeArea() {
    m_board.RemoveMarkers(Marker::Territory);
}

Lumo::Node* GamePanelManager::findAreaObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.FindMarker(Marker::Territory, stone, BoardSize);
}

Lumo::Node* GamePanelManager::addAreaObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.AddMarker(Marker::Territory, stone, BoardSize);
}

// ---- the preview during play ---------------------------------------------------------------------

void GamePanelManager::onClickAreaBtn() {
    BoardZoomIn(-1, -1, -1);
    if (isSearching()) return;
    StopHint();
    GetArea();
    m_model.PreviewTerritory(m_byArea);
    disableToolbar();
    drawArea();
    // Only the picture: the info panel and the player panels stay as they are.
    Lumo::Node* overlay = m_board.GalleryOverlay();
    if (!overlay->ActiveSelf()) overlay->SetActive(true);
}

void GamePanelManager::setPlayStatus() {
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_EDIT_TERR) removeArea();
    m_model.SetStatus(MBridge::SS_ST_PLAY);
    setPlayToolbarItems();
}

void GamePanelManager::setReplayStatus() {
    removeArea();
    m_model.SetStatus(MBridge::SS_ST_REPLAY);
    initKifuStepWnd();
    drawStones();
    setReplayToolbar();
}

// ---- correcting the territory after the game --------------------------------------------------------

void GamePanelManager::onEditArea(int x, int y) {
    const int lines = m_board.m_nBoardSize();
    Lumo::Node* point = (x >= 0 && y >= 0 && x < lines && y < lines) ? m_board.PointView(x, y) : nullptr;
    if (point == nullptr) return;
    std::uint8_t& owner = m_byArea[BoardIndex(x, y)];
    Lumo::Node* mark = findAreaObjInStone(point, lines);
    const int stone = ShownStoneColour(m_board.StoneImage(x, y));
    const int marked = MarkedOwner(mark);

    if (stone != HCommon::SS_EMPTY) {
        // A stone toggles between alive (no mark) and dead (the opponent owns its point).
        if (mark) {
            Lumo::Node::Destroy(mark);
            owner = HCommon::SS_EMPTY;
            return;
        }
        owner = static_cast<std::uint8_t>(stone == HCommon::SS_BLACK ? HCommon::SS_WHITE : HCommon::SS_BLACK);
        ShowTerritoryMark(addAreaObjInStone(point, lines), owner);
        return;
    }
    // An empty point cycles nobody's, black's, white's.
    if (marked == HCommon::SS_WHITE) {
        Lumo::Node::Destroy(mark);
        owner = HCommon::SS_EMPTY;
        return;
    }
    owner = static_cast<std::uint8_t>(mark ? HCommon::SS_WHITE : HCommon::SS_BLACK);
    ShowTerritoryMark(mark ? mark : addAreaObjInStone(point, lines), owner);
}

// ---- the result window and the result toolbar ---------------------------------------------------------

void GamePanelManager::ShowResultScore() {
    GameResultWnd->SetActive(true);
    std::int32_t black = 0;
    std::int32_t white = 0;
    const int margin = Engine::DoSS_CalcResult(black, white);
    GameJiaiWnd->SetActive(true);
    GameJiaiBLb->text = std::to_string(black);
    GameJiaiWLb->text = std::to_string(white);
    const game::GameSnapshot& game = m_model.Snapshot();
    GameResultLb1->text = game.resigned ? ResignationSentence(game.turn) : ResultSentence(margin);
    GameResultLb2->text = kResultClosing;
}

void GamePanelManager::HideResultScore() {
    GameResultWnd->SetActive(false);
    GameJiaiWnd->SetActive(false);
    if (m_model.Snapshot().resigned) {
        setReplayStatus();
        return;
    }
    setResultAreaToolBar();
    updateToolbar();
    if (!IsGalleryOverlayShown()) ShowGalleryOverlay();
}

void GamePanelManager::onClickResultAreaBtn() {
    HideGalleryOverlay();
    BoardZoomIn(-1, -1, -1);
    m_model.CountTerritory(m_byArea);  // the corrections count from here
    ShowResultScore();
}

void GamePanelManager::onClickResultAreaEndBtn() {
    HideGalleryOverlay();
    BoardZoomIn(-1, -1, -1);
    setReplayStatus();
    drawStones();
}

}  // namespace board
