#pragma once
// The game as rules and turns, without a screen: the turn cycle, the two-pass end, resignation,
// take-back with its pairing rule, the move limit, the capture counters (kept in Global), the
// territory and the record's navigation, over the engine, which is the only record of the game.
// A step that changes the game leaves the snapshot stale; the next Snapshot() reads the engine
// once, and every later question of that step is answered from it.

#include <optional>

#include "BoardArray.h"
#include "GameObserver.h"
#include "GameSnapshot.h"
#include "Searches.h"

namespace game {

// What a placed move leads to.
enum class AfterMove {
    Refused,         // nothing changed
    GameOver,        // two passes in a row: the game is to be ended
    ComputerToMove,  // the computer's search is to start
    HumanToMove,
};

// The computer's stored move, placed or dropped.
struct ComputerMove {
    bool placed = false;
    int result = 0;  // the placement result (SS_PASS, SS_DANSU, ...) when placed
    bool pass = false;
};

class GameModel {
  public:
    // From move 401 on only passes are taken.
    static constexpr int kLastNumberedMove = 400;

    // The engine as of the last step, read on first use after it.
    const GameSnapshot& Snapshot();
    // The engine was changed elsewhere (another screen, a loaded record): read it afresh.
    const GameSnapshot& Refresh();
    void Invalidate() { m_stale = true; }
    // Told after each change of the game in progress; none by default. Not owned.
    void SetObserver(GameObserver* observer) { m_observer = observer; }

    // Entering play: the resignation flag cleared; true when the computer is to move.
    bool BeginPlay();
    // The human's move at (x, y), or a pass at (-1, -1).
    AfterMove PlayHuman(int x, int y);
    // A pass request: the game ends at once when the engine already counts two passes.
    AfterMove Pass();
    // After the computer's search: its stored move placed, or dropped when refused or too late.
    ComputerMove PlayComputer();
    void Resign();
    // One move back in a two-player game; against the computer the human's last move and the
    // computer's reply go together, and nothing goes with fewer than two moves.
    void TakeBack();
    void DeleteLastMove();

    // The territory estimate in which living stones own nothing; only dead stones keep an owner.
    BoardArray Territory() const;
    // The territory board the count uses.
    void CountTerritory(const BoardArray& area);
    // Play is over: a resigned game has ended; after two passes the game is counted, and goes on
    // being kept until the count is done.
    void EndGame(const BoardArray& area);
    // A point or a chain of the count corrected on the board.
    void CorrectTerritory(const BoardArray& area);
    // The count is done (its result shown, or its record to be stepped through): the game has ended.
    void EndCounting();
    // A kept game that ended by two passes, put back after a restart, is counted again with `area`
    // on the next entry to the board.
    void ResumeCounting(const BoardArray& area);
    // That count's territory, taken once by the entry to the board; nothing for any other entry.
    std::optional<BoardArray> TakeResumedCount();
    // The player leaves the board without ending the game; it ends there only when it was in
    // progress or being counted.
    void Abandon();
    void PreviewTerritory(const BoardArray& area);
    void SetStatus(int status);

    // The shown position becomes the one after move `number`; the capture counters are counted
    // afresh for it.
    void GoTo(int number);
    // Play goes on from the shown position (the record is cut there; a shown pass is taken back
    // so that the passing side moves again). Refused when the record holds nothing to go on from.
    AfterMove ContinueFromShown();

    // The searches start from a fresh snapshot, so that nothing reads the engine while they run.
    void StartComputerSearch();
    void StartHintSearch();
    // A pending hint withdrawn; a stone its finished search left on the engine's board goes.
    bool WithdrawHint();

    Searches& Search() { return m_searches; }
    const Searches& Search() const { return m_searches; }

  private:
    void recordPlacedMove(const MOVE& move);
    void changed() const;
    void ended() const;

    GameSnapshot m_snapshot;
    bool m_stale = true;
    Searches m_searches;
    GameObserver* m_observer = nullptr;
    bool m_counting = false;
    std::optional<BoardArray> m_resumedCount;
};

}  // namespace game
