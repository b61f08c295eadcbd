#pragma once
// What the entry points need from the engine's modules (search, territory, joseki book).
// Each module is reached through one adapter in modules/, so the entry points do not
// depend on the modules' own classes.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "IgoEngine.h"
#include "core/Board.h"

namespace igo::api {

// A search works on its own copy of everything it needs.
struct SearchSnapshot {
    Board position;
    Color toMove = kBlack;
    Point lastMove = kPass;
    Point previousMove = kPass;  // the one before lastMove
    int passCount = 0;           // passes in a row that led to the position
    int capturedBlack = 0;       // black stones taken off the board so far
    int capturedWhite = 0;
    int komiTenths = 0;
    int level = 0;  // 0..7
    bool strictTime = false;
    int millisLimit = 0;            // > 0: this search's time instead of the level's
    int playoutLimit = 0;           // > 0: this search's playouts instead of the level's
    std::vector<uint64_t> history;  // hashes of the earlier positions of the game
    std::vector<Point> bookMoves;   // joseki continuations for the colour to move
};

struct CandidateFigures {
    Point move = kPass;
    int visits = 0;
    double winRate = 0;  // for the side that searched
    double prior = 0;    // share of the prior wins over every legal move, 0..1
};

struct SearchOutcome {
    Point move = kPass;
    std::vector<Point> candidates;          // best first, at most IGO_MAX_CANDIDATES
    std::vector<CandidateFigures> figures;  // the same moves with their figures
};

class MoveSearcher {
  public:
    virtual ~MoveSearcher() = default;
    // Blocks until done or stopped (then the best move so far).
    virtual SearchOutcome Search(const SearchSnapshot& snapshot) = 0;
    // Makes a running Search return soon; no effect on later searches. Any thread.
    virtual void Stop() = 0;
};

class TerritoryEstimator {
  public:
    virtual ~TerritoryEstimator() = default;
    // Owner of every point: living stones their colour, dead stones the other colour,
    // territory its owner, seki and dame kEmpty.
    // gameOver: both sides have passed, so a doubtful group with no area of its own is dead.
    virtual BoardArray Estimate(const Board& position, Color toMove, bool gameOver) = 0;
};

class BookLookup {
  public:
    virtual ~BookLookup() = default;
    // Book continuations for the colour to move on a 19-line board, (y << 8) | x.
    virtual std::vector<int32_t> Continuations(const BoardArray& position, Color toMove) const = 0;
};

std::unique_ptr<MoveSearcher> MakeMoveSearcher();
std::unique_ptr<TerritoryEstimator> MakeTerritoryEstimator();
std::unique_ptr<BookLookup> MakeBookLookup(const uint8_t* data, size_t length);

}  // namespace igo::api
