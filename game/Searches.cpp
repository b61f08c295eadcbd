#include "Searches.h"

#include <chrono>

#include "BoardArray.h"
#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "MOVE.h"

namespace game {

using Engine = GameEngineInterface;

namespace {

int FoundMoveValue(int found) {
    return found == HCommon::GAME_PASS ? -1 : found;
}

}  // namespace

void Searches::Reset() {
    m_bShowHint = false;
    m_bThinkEngine = false;
    m_bThink = MBridge::COM_THINK_NONE;
    m_bHintThink = MBridge::COM_THINK_NONE;
    m_oldSet = PLAY_SETTING{};
}

void Searches::Shutdown() {
    if (!m_worker.joinable()) return;
    // A stop asked for before the search began is lost, so it is asked for until the worker
    // ends. A worker that has ended no longer touches the engine, which may be gone by now.
    while (m_workerRunning.load(std::memory_order_acquire)) {
        Engine::DoSS_StopThink();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_worker.join();
}

bool Searches::IsSearching() const {
    return m_bThink.load(std::memory_order_acquire) == MBridge::COM_THINK_START;
}

void Searches::StartComputer() {
    m_bThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    startWorker(&Searches::comThink);
}

void Searches::StartHint() {
    m_bThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    m_bHintThink.store(MBridge::COM_THINK_START, std::memory_order_release);
    startWorker(&Searches::thinkHint);
}

void Searches::startWorker(void (Searches::*search)()) {
    // The previous worker wrote its result before this search could be asked for: it has ended.
    if (m_worker.joinable()) m_worker.join();
    m_workerRunning.store(true, std::memory_order_release);
    m_worker = std::thread([this, search] {
        (this->*search)();
        m_workerRunning.store(false, std::memory_order_release);
    });
}

void Searches::comThink() {
    if (Global::m_nGameType == IgoGame::GAME_TYPE::MAN_MAN) {
        m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_release);
        return;
    }
    m_bThinkEngine = true;
    const int found = Engine::DoHEngineFindMove(Engine::DoSS_GetTurn());
    Engine::DoSS_SetThinkedMove(FoundMoveValue(found));
    m_bThinkEngine = false;
    Engine::DoSS_SetTimerFlag(0);
    m_bThink.store(MBridge::COM_THINK_END, std::memory_order_release);
}

void Searches::thinkHint() {
    Engine::DoSS_GetPlayInfo(m_oldSet);
    PLAY_SETTING hintSet = m_oldSet;
    const int engineId = MBridge::SS_ENGINE5_1 + hintSet.nComLevel;
    hintSet.nMasterEngine = engineId;
    const int turn = Engine::DoSS_GetTurn();
    if (turn == HCommon::SS_BLACK) {
        hintSet.nBlackPlayer = engineId;
        hintSet.nWhitePlayer = MBridge::SS_MAN;
    } else if (turn == HCommon::SS_WHITE) {
        hintSet.nWhitePlayer = engineId;
        hintSet.nBlackPlayer = MBridge::SS_MAN;
    }
    Engine::DoSS_SetPlayInfo(hintSet, false);  // the engine now plays the side to move

    // Marked as searching before the hint counts as started, so that a withdrawal in between
    // never takes the previous search's stored move for this hint's.
    m_bThinkEngine = true;
    m_bShowHint = true;
    const int found = Engine::DoHEngineFindMove(turn);
    Engine::DoSS_SetThinkedMove(FoundMoveValue(found));
    m_bThinkEngine = false;
    Engine::DoSS_SetTimerFlag(0);
    m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_release);
    m_bHintThink.store(MBridge::COM_THINK_END, std::memory_order_release);
}

bool Searches::TakeComputerResult() {
    if (m_bThink.load(std::memory_order_acquire) != MBridge::COM_THINK_END) return false;
    m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
    return true;
}

bool Searches::TakeHintResult() {
    if (m_bHintThink.load(std::memory_order_acquire) != MBridge::COM_THINK_END) return false;
    m_bThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
    m_bHintThink.store(MBridge::COM_THINK_NONE, std::memory_order_relaxed);
    return true;
}

HintAnswer Searches::FinishHint() {
    MOVE move;
    move.nStoneColor = static_cast<std::int16_t>(Engine::DoSS_GetComColor());
    move.nStoneNum = static_cast<std::int16_t>(Engine::DoSS_GetCurrentNum() + 1);
    Engine::DoSS_GetMove(MBridge::THINK_MAIN, move);
    Engine::DoSS_SetPlayInfo(m_oldSet, false);
    // A hint withdrawn while it was searching shows nothing when the search comes back.
    if (!m_bShowHint) return {};
    if (move.x != -1) {
        BoardArray board{};
        Engine::DoSS_GetBoard(board);
        const int lines = m_oldSet.nBoardSize;
        const bool onBoard = move.x >= 0 && move.y >= 0 && move.x < lines && move.y < lines;
        if (onBoard && board[BoardIndex(move.x, move.y)] == HCommon::SS_EMPTY)
            return {HintAnswer::Kind::Point, move.x, move.y};
    }
    m_bShowHint = false;
    return {HintAnswer::Kind::Pass};
}

bool Searches::WithdrawHint() {
    if (!m_bShowHint) return false;
    const bool searching = m_bThinkEngine;
    Engine::DoSS_StopThink();
    if (searching) {
        Engine::DoSS_SetPlayInfo(m_oldSet, false);
    } else {
        // The stored move is a board index; a pass is stored as -1 and names no entry.
        const int index = Engine::DoSS_GetThinkedMove();
        if (index >= 0 && index < kBoardCells) {
            BoardArray board{};
            Engine::DoSS_GetBoard(board);
            board[static_cast<std::size_t>(index)] = HCommon::SS_EMPTY;
            Engine::DoSS_SetBoard(board);
        }
    }
    m_bShowHint = false;
    return true;
}

}  // namespace game
