/*
 * Applies moves, take-backs, counting and replay to the engine, which holds the real position, and
 * keeps a cached snapshot of it for readers. Methods that change the position mark the snapshot
 * stale, and the next call to Snapshot reads it again. Capture totals live in Global and are
 * adjusted with each move placed or deleted. Counting runs from EndGame or ResumeCounting until
 * EndCounting, with `m_counting` making sure the observer hears of that end once.
 */
#include "GameModel.h"

#include <algorithm>
#include <utility>

#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "MOVE.h"

namespace game {

using Engine = GameEngineInterface;
using IgoGame::GAME_TYPE;

namespace {

// The human's path refuses exactly these placement results; the computer's every negative one.
bool RefusesHumanMove(int result) {
    return result == HCommon::SS_NOTPLACE || result == HCommon::SS_COUNTOVER ||
           result == HCommon::SS_PRESTONE || result == HCommon::SS_PAEPOS || result == HCommon::SS_NOSTONE;
}

// The next move of the colour to move, numbered after the current position.
MOVE NextMove(int x, int y) {
    MOVE move;
    move.x = static_cast<std::int16_t>(x);
    move.y = static_cast<std::int16_t>(y);
    move.nStoneColor = static_cast<std::int16_t>(Engine::DoSS_GetTurn());
    move.nStoneNum = static_cast<std::int16_t>(Engine::DoSS_GetCurrentNum() + 1);
    move.nTime = 0;
    move.nDeadCount = 0;
    return move;
}

// A pass has x = -1 and is exempt, so a game that has reached the limit can still be ended by
// passing.
bool BeyondMoveLimit(const MOVE& move) {
    return move.nStoneNum > GameModel::kLastNumberedMove && move.x != -1;
}

// A capture by `mover` counts the opponent colour's captured stones.
void CountCaptured(int mover, int captured) {
    // `captured` may be negative: DeleteLastMove uses that to undo a count.
    if (mover == HCommon::SS_WHITE)
        Global::m_nBlackDeadCount += captured;
    else
        Global::m_nWhiteDeadCount += captured;
}

}  // namespace

// The returned reference is to the cached member, so its contents change at the next refresh; copy
// it to compare two positions.
const GameSnapshot& GameModel::Snapshot() {
    return m_stale ? Refresh() : m_snapshot;
}

const GameSnapshot& GameModel::Refresh() {
    m_snapshot = ReadSnapshot();
    m_stale = false;
    return m_snapshot;
}

void GameModel::StartComputerSearch() {
    // Fills the cache before the search starts, so that readers don't have to ask the engine while
    // it is thinking.
    Snapshot();
    m_searches.StartComputer();
}

void GameModel::StartHintSearch() {
    Snapshot();
    m_searches.StartHint();
}

bool GameModel::WithdrawHint() {
    // Read before the hint is withdrawn, since withdrawing it may change the flag.
    const bool searching = m_searches.m_bThinkEngine;
    if (!m_searches.WithdrawHint()) return false;
    // A search still ending keeps the engine until its worker is done; it changed no stone.
    if (!searching) Invalidate();
    return true;
}

bool GameModel::BeginPlay() {
    // A count left open by the previous game must not end the new one.
    m_counting = false;
    Engine::DoSS_SetToryo(0);
    Refresh();
    changed();
    return Engine::DoSS_GetCurrentPlayer() == MBridge::SS_COM;
}

// Refusals return before anything is recorded, so turn, captures and snapshot stay as they were.
// GameOver is only reported here; the caller still has to run EndGame.
AfterMove GameModel::PlayHuman(int x, int y) {
    const MOVE move = NextMove(x, y);
    if (BeyondMoveLimit(move)) return AfterMove::Refused;
    if (RefusesHumanMove(Engine::DoSS_PutStone(move, 0))) return AfterMove::Refused;
    recordPlacedMove(move);
    changed();
    if (Snapshot().passCount == 2) return AfterMove::GameOver;
    return Snapshot().IsComputerToMove() ? AfterMove::ComputerToMove : AfterMove::HumanToMove;
}

AfterMove GameModel::Pass() {
    // After two passes the game is over already, so no third pass is added to the record.
    if (Engine::DoSS_GetPassCount() == 2) return AfterMove::GameOver;
    return PlayHuman(-1, -1);
}

ComputerMove GameModel::PlayComputer() {
    MOVE move = NextMove(0, 0);
    // The engine replaces the placeholder (0, 0) with its choice, which may be a pass, so the move
    // limit can be checked only afterwards.
    Engine::DoSS_GetMove(MBridge::THINK_MAIN, move);
    if (BeyondMoveLimit(move)) return {};
    const int result = Engine::DoSS_PutStone(move, 0);
    if (result < HCommon::SS_OK) return {};
    recordPlacedMove(move);
    changed();
    return {true, result, move.x == -1};
}

void GameModel::recordPlacedMove(const MOVE& move) {
    // The captures are those of the stone just placed, so they are counted before the turn moves
    // on.
    CountCaptured(move.nStoneColor, Engine::DoSS_GetDeadCount(-1));
    Engine::DoSS_NextTurn();
    Invalidate();
}

void GameModel::changed() const {
    if (m_observer) m_observer->GameChanged();
}

void GameModel::ended() const {
    if (m_observer) m_observer->GameEnded();
}

void GameModel::Resign() {
    // Sets only the flag; EndGame later sees it and ends the game without a count.
    Engine::DoSS_SetToryo(1);
    Invalidate();
}

// Two players lose one move per call. Against the computer the aim is to give the human the turn:
// after the computer's reply both moves go, but if the computer has yet to answer, only the
// human's goes. With a single move on the board nothing is taken back.
void GameModel::TakeBack() {
    const int moves = Engine::DoSS_GetCurrentNum();
    if (Global::m_nGameType == GAME_TYPE::MAN_MAN) {
        if (moves >= 1) DeleteLastMove();
    } else if (moves >= 2) {
        DeleteLastMove();
        if (Snapshot().IsComputerToMove()) DeleteLastMove();
    }
    // The observer is told once, however many moves went, and not at all if none did.
    if (Engine::DoSS_GetCurrentNum() != moves) changed();
}

void GameModel::DeleteLastMove() {
    // The move and its captures are read first, because the replay and the cut below remove them
    // from the record.
    const int last = Engine::DoSS_GetKifuSize();
    const int captured = Engine::DoSS_GetDeadCount(last);
    MOVE move;
    Engine::DoSS_GetKifuMove(last, move);
    Engine::DoSS_Replay(std::max(Engine::DoSS_GetCurrentNum() - 1, 0));
    Engine::DoSS_InitMoveKifu(MBridge::SS_DEL_KIFU);
    CountCaptured(move.nStoneColor, -captured);
    Invalidate();
}

// The engine's area also marks living stones with their own colour. Those are cleared, so what
// remains is empty territory and points owned by the side opposite to the stone on them.
BoardArray GameModel::Territory() const {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    BoardArray area{};
    BoardArray board{};
    Engine::DoSS_GetTerritory(area, MBridge::GA_MODE_NORMAL, 0);
    Engine::DoSS_GetBoard(board);
    // Keeps the loops inside the 361 entries whatever size the setting holds.
    const int lines = std::clamp(setting.nBoardSize, 0, kBoardStride);
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < lines; ++x) {
            std::uint8_t& owner = area[BoardIndex(x, y)];
            if (owner != HCommon::SS_EMPTY && owner == board[BoardIndex(x, y)]) owner = HCommon::SS_EMPTY;
        }
    return area;
}

void GameModel::CountTerritory(const BoardArray& area) {
    Engine::DoSS_SetViewAreaBoard(area);
}

void GameModel::EndGame(const BoardArray& area) {
    Engine::DoSS_SetStatus(MBridge::SS_ST_GAMEOVER);
    CountTerritory(area);
    Invalidate();
    // A resigned game has nothing to count, so it ends at once; any other waits for EndCounting.
    if (Engine::DoSS_IsToryo() == 1) {
        ended();
        return;
    }
    m_counting = true;
    if (m_observer) m_observer->TerritoryChanged(area);
}

void GameModel::CorrectTerritory(const BoardArray& area) {
    // Once the count is done the corrections only change what the result shows.
    if (m_counting && m_observer) m_observer->TerritoryChanged(area);
}

void GameModel::EndCounting() {
    // Makes repeated calls harmless: the end is announced only for a count that is open.
    if (!m_counting) return;
    m_counting = false;
    ended();
}

void GameModel::ResumeCounting(const BoardArray& area) {
    Engine::DoSS_SetStatus(MBridge::SS_ST_GAMEOVER);
    CountTerritory(area);
    Invalidate();
    m_counting = true;
    // The observer is not told here; the area waits until TakeResumedCount collects it.
    m_resumedCount = area;
}

std::optional<BoardArray> GameModel::TakeResumedCount() {
    // Hands the area over once; a second call gets nothing.
    return std::exchange(m_resumedCount, std::nullopt);
}

void GameModel::Abandon() {
    // A replayed record is not the game in progress, and a resigned or counted game has ended.
    const int status = Engine::DoSS_GetStatus();
    if (status == MBridge::SS_ST_PLAY || status == MBridge::SS_ST_EDIT_TERR) ended();
    // EndGame has already moved a game being counted to the game-over status, so the test above
    // passes it by and it ends here.
    EndCounting();
}

// Shows an area without opening a count or telling the observer.
void GameModel::PreviewTerritory(const BoardArray& area) {
    Engine::DoSS_SetStatus(MBridge::SS_ST_EDIT_TERR);
    CountTerritory(area);
    Invalidate();
}

void GameModel::SetStatus(int status) {
    Engine::DoSS_SetStatus(status);
    Invalidate();
}

void GameModel::GoTo(int number) {
    Engine::DoSS_Replay(number);
    // Counted afresh for the shown position, never accumulated.
    Global::m_nBlackDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_BLACK);
    Global::m_nWhiteDeadCount = Engine::DoSS_GetDeadToNum(-1, HCommon::SS_WHITE);
    Invalidate();
}

AfterMove GameModel::ContinueFromShown() {
    m_counting = false;
    Engine::DoSS_SetToryo(0);
    int moves = Engine::DoSS_GetKifuSize();
    if (moves < 0) return AfterMove::Refused;
    // Showing move 30 of 50 gives 30: the replay stops there and the cut drops the 20 moves after
    // it.
    moves = std::min(moves, Engine::DoSS_GetCurrentNum());
    Engine::DoSS_Replay(moves);
    Engine::DoSS_InitMoveKifu(MBridge::SS_DEL_KIFU);
    // A shown position that ends in a pass goes on from before it: the passing side moves again.
    MOVE last;
    Engine::DoSS_GetKifuMove(moves, last);
    if (last.x == -1) DeleteLastMove();
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    // Comes after the last engine change, so the observer and the turn check below both read the
    // final position.
    Invalidate();
    changed();
    return Snapshot().IsComputerToMove() ? AfterMove::ComputerToMove : AfterMove::HumanToMove;
}

}  // namespace game
