// Territory: the preview during play, the territory at the end of a game with its point-by-point
// correction (TerritoryView), the result window (ResultView) and the result toolbar around the
// gallery overlay.

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "MBridge.h"
#include "PointViewNames.h"
#include "ResultSentence.h"

namespace board {

using Engine = GameEngineInterface;

// ---- the territory board and its marks ------------------------------------------------------------

void GamePanelManager::GetArea() {
    // Overwrites every owner the view holds; the marks on the board stay as they were until
    // drawArea runs.
    m_territory.SetArea(m_model.Territory());
}

void GamePanelManager::drawArea() {
    // A resigned game is settled without counting, so no territory is drawn over it.
    if (m_model.Snapshot().resigned) return;
    drawStones();
    m_territory.DrawMarks();
    addGalleryMask();
}

void GamePanelManager::removeArea() {
    m_territory.RemoveMarks();
}

Lumo::Node* GamePanelManager::findAreaObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_territory.FindMark(stone, BoardSize);
}

Lumo::Node* GamePanelManager::addAreaObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_territory.AddMark(stone, BoardSize);
}

// ---- the preview during play ---------------------------------------------------------------------

void GamePanelManager::onClickAreaBtn() {
    // The zoom is undone before the search check, so a press during a search still does that much.
    // BoardZoomIn ignores its arguments; the -1s only fill the signature.
    BoardZoomIn(-1, -1, -1);
    if (isSearching()) return;
    StopHint();
    // The view has to be loaded first, because the preview is given the view's copy of the owners.
    GetArea();
    m_model.PreviewTerritory(m_territory.m_byArea());
    disableToolbar();
    drawArea();
    // Only the picture: the info panel and the player panels stay as they are.
    m_galleryOverlay.ShowPicture();
}

void GamePanelManager::setPlayStatus() {
    // Tested before the status becomes play, while the status being left can still be read.
    if (Engine::DoSS_GetStatus() == MBridge::SS_ST_EDIT_TERR) removeArea();
    m_model.SetStatus(MBridge::SS_ST_PLAY);
    setPlayToolbarItems();
}

void GamePanelManager::setReplayStatus() {
    removeArea();
    // Set ahead of setReplayToolbar, whose update chooses the enabled items by the game's status.
    m_model.SetStatus(MBridge::SS_ST_REPLAY);
    initKifuStepWnd();
    drawStones();
    setReplayToolbar();
}

// ---- correcting the territory after the game --------------------------------------------------------

void GamePanelManager::onEditArea(int x, int y) {
    // With the gallery overlay up, the first action only uncovers the board; correcting a point
    // takes a second one.
    if (uncoverBoard()) return;
    m_territory.Edit(x, y);
    m_model.CorrectTerritory(m_territory.m_byArea());
}

// The result says whether the press was used: false outside the game-over status, true even when
// it did no more than hide the overlay.
bool GamePanelManager::onLongPressStone(Lumo::Node* obj) {
    if (Engine::DoSS_GetStatus() != MBridge::SS_ST_GAMEOVER) return false;
    if (uncoverBoard()) return true;
    const PointOfView point = PointOf(*obj);
    m_territory.EditChain(point.x, point.y);
    m_model.CorrectTerritory(m_territory.m_byArea());
    return true;
}

bool GamePanelManager::uncoverBoard() {
    if (!IsGalleryOverlayShown()) return false;
    HideGalleryOverlay();
    return true;
}

Lumo::Node* GamePanelManager::longPressTarget(const Lumo::InputState& input) const {
    // In cursor mode a point is corrected by the release in onDragStoneEnd, so long presses are
    // left out.
    if (!input.pointerWentDown || Global::m_nControlMode == IgoGame::CONTROL_MODE::CONTROL_CURSOR)
        return nullptr;
    Lumo::Node* hit = input.pointerDownHit.Get();
    if (hit == nullptr || Engine::DoSS_GetStatus() != MBridge::SS_ST_GAMEOVER) return nullptr;
    const PointOfView point = PointOf(*hit);
    // Comparing the nodes themselves turns down a hit that is not the board's own view of that
    // point, whatever coordinates were read from it.
    return m_board.PointView(point.x, point.y) == hit ? hit : nullptr;
}

// ---- the result window and the result toolbar ---------------------------------------------------------

void GamePanelManager::ShowResultScore() {
    std::int32_t black = 0;
    std::int32_t white = 0;
    // The call fills both counts, which are shown for a resigned game too; only the sentence
    // differs, and there the margin goes unused.
    const int margin = Engine::DoSS_CalcResult(black, white);
    const game::GameSnapshot& game = m_model.Snapshot();
    m_result.Show(black, white, game.resigned ? ResignationSentence(game.turn) : ResultSentence(margin));
}

void GamePanelManager::HideResultScore() {
    m_result.Hide();
    // A resigned game has no territory to correct and goes straight to replay. Any other game gets
    // the result toolbar, from which the player corrects the count, asks for the result again or
    // moves on to the record.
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
    m_model.CountTerritory(m_territory.m_byArea());  // the corrections count from here
    // Counting ends before the result is shown, since ShowResultScore asks the engine for the
    // figures at that moment.
    m_model.EndCounting();
    ShowResultScore();
}

void GamePanelManager::onClickResultAreaEndBtn() {
    HideGalleryOverlay();
    BoardZoomIn(-1, -1, -1);
    // Leaves for the record without handing the owners to CountTerritory and without opening the
    // result window.
    m_model.EndCounting();
    setReplayStatus();
    drawStones();
}

}  // namespace board
