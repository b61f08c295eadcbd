#pragma once
// Monte-Carlo playouts: from a position, both sides play fast, plausible moves to the end
// (captures and escapes near the last move, in a tree search the replies that won its earlier
// playouts, 3x3 shape replies, otherwise random moves that never fill an own eye), leaving a
// final board whose owners are easy to read.
// Allocation-free; the board is played on in place.

#include <array>
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "search/LastGoodReply.h"
#include "search/Rng.h"

namespace igo {

struct PlayoutOptions {
    int maxMoves = 0;              // 0: three times the number of points
    bool useTactics = true;        // capture the last move, save own chains it put in atari
    bool useNakade = true;         // the vital point of a three-point eye space next to the last move
    bool useLowLiberties = true;   // two-liberty fights at the last move
    bool usePatterns = true;       // 3x3 shape replies around the last move
    bool avoidSelfAtari = true;    // no random move that puts an own chain of 2+ stones in atari
    bool useLastGoodReply = true;  // a tree search's playouts try the replies that won before
};

// For each point, the colour that played there first during the playout (kEmpty: nobody).
// The tree search uses it for its all-moves-as-first statistics.
struct FirstPlays {
    std::array<uint8_t, kArea> color{};
    void Clear() { color.fill(kEmpty); }
    void Note(Point p, Color c) {
        if (color[p] == kEmpty) color[p] = c;
    }
};

// What a tree search's playouts share: the replies its earlier playouts won with, tried right
// after the captures and escapes at the last move, and the trail every move is added to.
struct PlayoutMemory {
    const LastGoodReplies* replies = nullptr;
    Point previousMove = kPass;           // the move before `lastMove`
    std::vector<Point>* trail = nullptr;  // gets every move played, passes included
};

struct PlayoutResult {
    int moves = 0;                 // moves played (passes not counted)
    bool endedByPasses = false;    // false when maxMoves cut it short
    int blackMinusWhiteMoves = 0;  // stones placed by black minus by white (territory counting)
};

// Plays from `board` with `toMove` to move; `lastMove` is the move that led to the position
// (kPass when none) so the first reply can be local. Returns after two passes in a row or
// maxMoves. `firstPlays`, when given, is filled (not cleared) with the first player of each point.
PlayoutResult RunPlayout(Board& board, Color toMove, Point lastMove, Rng& rng,
                         const PlayoutOptions& options = {}, FirstPlays* firstPlays = nullptr,
                         const PlayoutMemory& memory = {});

// Owner of a point on a final playout board: the stone's colour, or for an empty point the
// colour of all its neighbours (kEmpty when they differ). Inline: every point of every playout.
inline Color FinalOwner(const Board& board, Point p) {
    const Color c = board[p];
    if (c != kEmpty) return c;
    Color owner = kEmpty;
    for (int d : kNeighbourOffsets) {
        const Color n = board[p + d];
        if (n == kBorder) continue;
        if (n == kEmpty || (owner != kEmpty && n != owner)) return kEmpty;
        owner = n;
    }
    return owner;
}

// Area score of a final playout board: black points minus white points, komi not included.
int AreaScore(const Board& board);

}  // namespace igo
