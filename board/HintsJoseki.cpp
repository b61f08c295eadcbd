// The hint: a search for the side to move on the game model's worker, shown by HintsJosekiView as
// a blinking stone until the player acts. The joseki marks: the engine's book continuations on a
// 19-line board in play.

#include <array>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "HCommon.h"
#include "MBridge.h"

namespace board {

using Engine = GameEngineInterface;

// ---- the hint --------------------------------------------------------------------------------------

void GamePanelManager::onClickHintBtn() {
    // The return values don't matter here; the call comes before the busy test, so it runs even
    // when the click starts no search.
    BoardZoomIn(-1, -1, -1);
    // A click during a search or while a hint is pending stops here, so StartHintSearch is not
    // asked for a second one.
    if (isSearching() || m_model.Search().HintPending()) return;
    startHintEngine();
}

void GamePanelManager::startHintEngine() {
    m_model.StartHintSearch();
    disableToolbar();
    lockView();
}

// Takes the answer out of the finished search. All outcomes, Withdrawn included, end in
// updateToolbar, because startHintEngine disabled the toolbar.
void GamePanelManager::isDoneHintThink() {
    const game::HintAnswer answer = m_model.Search().FinishHint();
    switch (answer.kind) {
        case game::HintAnswer::Kind::Withdrawn:
            break;
        case game::HintAnswer::Kind::Point:
            // ShowHint stores the point as well as drawing it, which lets drawHintStones repeat it
            // later from a fresh snapshot.
            m_hints.ShowHint(answer.x, answer.y, m_model.Snapshot());
            break;
        case game::HintAnswer::Kind::Pass:
            showAlertWnd(MBridge::ALERT_TYPE_OK, "ヒント パスです", MBridge::ALERT_CALLBACK_HINTPASS);
            break;
    }
    updateToolbar();
}

void GamePanelManager::drawHintStones() {
    m_hints.DrawHint(m_model.Snapshot());
}

void GamePanelManager::StopHint() {
    // The model withdraws first, and its result tells the view whether there is a stone to hide.
    m_hints.ClearHint(m_model.WithdrawHint());
}

// ---- joseki marks ------------------------------------------------------------------------------------

void GamePanelManager::DrawPJMark() {
    // Old marks go before the tests below, so a call outside play or on a smaller board still
    // clears them.
    removeAllJonsokObj();
    const game::GameSnapshot& game = m_model.Snapshot();
    if (game.status != MBridge::SS_ST_PLAY || m_board.m_nBoardSize() != HCommon::SIZE19) return;
    // DrawJosekiMarks takes a turn other than Black as White, so values that are neither must stop
    // here.
    if (game.turn != HCommon::SS_BLACK && game.turn != HCommon::SS_WHITE) return;
    // Fills the mark board that DrawJosekiMarks reads, so it has to come first.
    GetPJMark();
    m_hints.DrawJosekiMarks(game.turn);
}

void GamePanelManager::GetPJMark() {
    std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT> candidates{};
    std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT> joseki{};
    // Counts start at 0, so lists the engine leaves unfilled mark nothing; a zero entry would
    // otherwise read as point (0, 0).
    std::int32_t candidateCount = 0;
    std::int32_t josekiCount = 0;
    Engine::DoSS_GetPJMoves(candidateCount, candidates, josekiCount, joseki);
    GetMarkBoard(candidateCount, candidates.data(), josekiCount, joseki.data());
}

// Both lists come in arrays of CANDIDATE_COUNT entries.
void GamePanelManager::GetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount,
                                    const std::int32_t* pwJMoves) {
    m_hints.SetMarkBoard(PCount, pwPMoves, JCount, pwJMoves, m_model.Snapshot().BoardSize());
}

void GamePanelManager::removeAllJonsokObj() {
    m_hints.RemoveJosekiMarks();
}

Lumo::Node* GamePanelManager::findJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.FindMarker(Marker::Joseki, stone, BoardSize);
}

Lumo::Node* GamePanelManager::addJonsokObjInStone(Lumo::Node* stone, int BoardSize) {
    return m_board.AddMarker(Marker::Joseki, stone, BoardSize);
}

}  // namespace board
