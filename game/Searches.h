#pragma once
// The computer's search and the hint's search, each on a worker thread of its own, and their
// hand-over to the main thread. No lock: the worker stores the found move in the engine
// (SS_SetThinkedMove) and then, last of all, ends its state (release); the main thread polls
// the state (acquire) and only then reads the move.

#include <atomic>
#include <thread>

#include "PLAY_SETTING.h"

namespace game {

// A hint search's answer once taken: a point to show, a pass, or nothing (withdrawn meanwhile).
struct HintAnswer {
    enum class Kind { Withdrawn, Point, Pass } kind = Kind::Withdrawn;
    int x = -1;
    int y = -1;
};

class Searches {
  public:
    Searches() = default;
    Searches(const Searches&) = delete;
    Searches& operator=(const Searches&) = delete;
    ~Searches() { Shutdown(); }

    // A new visit of the board: nothing searching, no hint.
    void Reset();
    // Stops a running search and waits for its worker; the engine must still exist.
    void Shutdown();

    // m_bThink is COM_THINK_START: every input that acts on the game is refused.
    bool IsSearching() const;
    void StartComputer();
    void StartHint();
    // The busy overlay's poll: true once, when that search has ended (its state back to none).
    bool TakeComputerResult();
    bool TakeHintResult();

    // Main thread, after TakeHintResult: reads the found move and gives the engine its settings back.
    HintAnswer FinishHint();
    // A hint started and its answer pending or shown.
    bool HintPending() const { return m_bShowHint.load(); }
    // Withdraws a pending hint (a running search is stopped); false when none was pending.
    bool WithdrawHint();

    // The states of the hand-over, read by the overlay and by tests.
    std::atomic<int> m_bThink{0};
    std::atomic<int> m_bHintThink{0};
    std::atomic<bool> m_bThinkEngine{false};  // the worker is inside the engine's search
    std::atomic<bool> m_bShowHint{false};     // set by the hint worker
    PLAY_SETTING m_oldSet;                    // written by the hint worker before it searches

  private:
    void comThink();   // worker thread
    void thinkHint();  // worker thread
    void startWorker(void (Searches::*search)());

    std::thread m_worker;
    std::atomic<bool> m_workerRunning{false};
};

}  // namespace game
