// Binds the board screen's views to the handles its layout keeps on the panel
// (Scenes::BoardScreenNodes) and the controls to their handlers.

#include "GamePanelManager.h"
#include "Lumo/Button.h"
#include "Lumo/EventListener.h"

namespace board {

namespace {

using Handler = void (GamePanelManager::*)();

// Assigning onClick replaces the handler set before, so a button has one action at a time. The
// handler is copied into the lambda but the panel is held by reference, so the panel must live for
// as long as the button can be pressed.
void OnClick(Lumo::Button* button, GamePanelManager& board, Handler handler) {
    button->onClick = [&board, handler] { (board.*handler)(); };
}

}  // namespace

// The layout must already have put a BoardScreenNodes component on this panel's node, since the
// result is used without a check. Views receive their handles before the panel can draw or show
// anything through them.
void GamePanelManager::BindControls() {
    const auto& nodes = *GetNode()->GetComponent<Scenes::BoardScreenNodes>();
    m_scaleObj = nodes.scaleObj;
    m_touchMask = nodes.touchMask;
    m_busy.Bind(nodes.busy);
    m_galleryOverlay.Bind(nodes.galleryInfo);
    OnClick(nodes.galleryInfo.back, *this, &GamePanelManager::onClickGalleryBack);
    bindBoards(nodes.boards);
    bindCursors(nodes.cursors);
    bindAlertsMenus(nodes);
    m_moveCounter.Bind(nodes.moveCounter);
    bindToolbar(nodes.toolbar);
    m_players.Bind(nodes.players);
    m_result.Bind(nodes.result);
    OnClick(nodes.result.close, *this, &GamePanelManager::HideResultScore);
}

// All three board sizes are bound at once, so a change of size only has to select another view. A
// grid has a single listener for its points, and the node passed to the callback tells
// onClickStone which one was hit.
void GamePanelManager::bindBoards(const std::array<Scenes::BoardSizeNodes, 3>& boards) {
    m_board.Bind(boards);
    for (const Scenes::BoardSizeNodes& board : boards)
        board.view.grid->GetComponent<Lumo::EventListener>()->onClick = [this](Lumo::Node* point) {
            onClickStone(point);
        };
}

// Each cursor area needs an EventListener from the layout. A click on it goes to the same
// onClickStone as a click on the grid, while the four drag events have handlers of their own; the
// callbacks hold this panel, so it must outlive the listeners.
void GamePanelManager::bindCursors(const std::array<Scenes::BoardCursorNodes, 3>& cursors) {
    m_cursor.Bind(cursors);
    for (const Scenes::BoardCursorNodes& cursor : cursors) {
        auto* drag = cursor.area->GetComponent<Lumo::EventListener>();
        drag->onClick = [this](Lumo::Node* target) { onClickStone(target); };
        drag->onDragStart = [this](Lumo::Node* target) { onDragStoneStart(target); };
        drag->onDragOver = [this](Lumo::Node* target) { onDragStoneOver(target); };
        drag->onDragOut = [this](Lumo::Node* target) { onDragStoneOut(target); };
        drag->onDragEnd = [this](Lumo::Node* target) { onDragStoneEnd(target); };
    }
}

// The view looks after how the bar appears, and the panel decides what its buttons do. itemMenu
// shares its handler with the back key, so both obey the same conditions for opening the menu.
void GamePanelManager::bindToolbar(const Scenes::BoardToolbarNodes& bar) {
    m_toolbar.Bind(bar);
    OnClick(bar.itemMenu, *this, &GamePanelManager::onClickMenuBtn);
    OnClick(bar.itemPass, *this, &GamePanelManager::onClickPassBtn);
    OnClick(bar.itemResign, *this, &GamePanelManager::onClickGiveupBtn);
    OnClick(bar.itemMata, *this, &GamePanelManager::onClickRetractBtn);
    OnClick(bar.itemHint, *this, &GamePanelManager::onClickHintBtn);
    OnClick(bar.itemArea, *this, &GamePanelManager::onClickAreaBtn);
    OnClick(bar.itemFirst, *this, &GamePanelManager::clickFirst);
    OnClick(bar.itemPrev, *this, &GamePanelManager::clickPrev);
    OnClick(bar.itemNext, *this, &GamePanelManager::clickNext);
    OnClick(bar.itemLast, *this, &GamePanelManager::clickLast);
    OnClick(bar.itemResultArea, *this, &GamePanelManager::onClickResultAreaBtn);
    OnClick(bar.itemResultAreaEnd, *this, &GamePanelManager::onClickResultAreaEndBtn);
}

// The two menus share the handlers for save, pause, exit and cancel. That works because HideMenus
// closes both menus, so no handler has to know which one it was pressed in. A change to one of
// these handlers therefore affects play and replay alike.
void GamePanelManager::bindAlertsMenus(const Scenes::BoardScreenNodes& nodes) {
    m_alertsMenus.Bind(nodes.alert, nodes.menus);
    const Scenes::BoardMenuNodes::PlayMenu& play = nodes.menus.play;
    OnClick(play.save, *this, &GamePanelManager::clickSave);
    OnClick(play.pause, *this, &GamePanelManager::clickPause);
    OnClick(play.exit, *this, &GamePanelManager::clickExit);
    OnClick(play.cancel, *this, &GamePanelManager::clickCancel);
    const Scenes::BoardMenuNodes::ReplayMenu& replay = nodes.menus.replay;
    OnClick(replay.replay, *this, &GamePanelManager::clickReplay);
    OnClick(replay.newGame, *this, &GamePanelManager::clickNewGame);
    OnClick(replay.save, *this, &GamePanelManager::clickSave);
    OnClick(replay.pause, *this, &GamePanelManager::clickPause);
    OnClick(replay.exit, *this, &GamePanelManager::clickExit);
    OnClick(replay.kifuExit, *this, &GamePanelManager::clickKifuExit);
    OnClick(replay.cancel, *this, &GamePanelManager::clickCancel);
    // The alert buttons are bound once, not for each alert: the handlers look up the callback type
    // that showAlertWnd stored.
    OnClick(nodes.alert.yes, *this, &GamePanelManager::onAlertYes);
    OnClick(nodes.alert.no, *this, &GamePanelManager::onAlertNo);
    OnClick(nodes.alert.ok, *this, &GamePanelManager::onAlertOK);
}

}  // namespace board
