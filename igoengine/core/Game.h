#pragma once
// One game as the engine holds it: settings, start position, move record, the position at
// the current move, whose turn it is, status, resignation, and the stored search result.
// Not thread-safe; the C API serialises access.

#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "core/MoveRecord.h"
#include "core/PlaySettings.h"

namespace igo {

class Game {
  public:
    Game() { NewGame(PlaySettings{}); }

    // A new game: empty record, start position with the handicap stones, Black to move
    // (White when handicap stones were placed).
    void NewGame(const PlaySettings& settings);
    // Everything but the board size and the handicap; position and record stay.
    void ChangeSettings(const PlaySettings& settings);
    const PlaySettings& Settings() const { return settings_; }
    int BoardSize() const { return settings_.boardSize; }

    int32_t Status() const { return status_; }
    void SetStatus(int32_t status) { status_ = status; }
    bool Resigned() const { return resigned_; }
    void SetResigned(bool resigned) { resigned_ = resigned; }
    int32_t ThinkedMove() const { return thinkedMove_; }
    void SetThinkedMove(int32_t move) { thinkedMove_ = move; }

    const Board& Position() const { return position_; }
    // Replaces the stones of the current position; the same stones change nothing.
    void SetPosition(const BoardArray& stones);
    const BoardArray& StartPosition() const { return start_; }
    // The start position; the current position goes back to it (move 0).
    void SetStartPosition(const BoardArray& stones);

    Color Turn() const { return turn_; }
    void NextTurn() { turn_ = Opponent(turn_); }
    // The player kind of the side to move.
    int32_t CurrentPlayer() const { return settings_.PlayerOf(turn_); }
    // The colour the computer plays (see SS_GetComColor).
    Color ComputerColor() const;

    // Plays and records a move after the current position (later entries are dropped);
    // returns an IGO_SS_* placement result. The turn does not pass.
    int32_t PutStone(int32_t colour, int32_t x, int32_t y, int32_t time);

    int CurrentNum() const { return current_; }
    int RecordLength() const { return record_.Length(); }
    RecordEntry Entry(int n) const { return record_.Entry(n); }
    // Writes a record entry as it comes (see SS_SetKifuMove); false outside the record.
    bool WriteEntry(int n, const RecordEntry& entry);
    // IGO_SS_INIT_KIFU or IGO_SS_DEL_KIFU; returns the length, -1 for another mode.
    int InitRecord(int32_t mode);
    // Position after move n; cuts the record at the first move that is not legal.
    int Replay(int n);

    // Stones captured by move n (-1: the move at the current position).
    int DeadCount(int n) const;
    // Stones of `colour` captured by moves 1..n (-1: up to the current position).
    int DeadToNum(int n, int32_t colour) const;
    int PassCount() const;
    // The point of the move at the current position; kPass for a pass or at move 0.
    Point LastMove() const { return RecentMove(0); }
    // The point of the move `back` moves before the current one; kPass for a pass or before move 1.
    Point RecentMove(int back) const;
    // Board hashes of the positions before the current one (moves 0..current - 1).
    std::vector<uint64_t> EarlierPositionHashes() const;

  private:
    // Checks and plays one move on the current position, filling in its capture count.
    int32_t PlayEntry(RecordEntry& move);
    void ResetToStart();
    Color ColourAfter(int n) const;

    PlaySettings settings_;
    MoveRecord record_;
    BoardArray start_{};
    Color startColour_ = kBlack;
    Board position_;
    int current_ = 0;
    int checked_ = 0;  // moves 1..checked_ have been played, so their capture counts hold
    Color turn_ = kBlack;
    int32_t status_ = IGO_SS_ST_NONE;
    bool resigned_ = false;
    int32_t thinkedMove_ = -1;
};

}  // namespace igo
