#include "search/Nakade.h"

#include "search/Tactics.h"

namespace igo {
namespace {

// The first empty neighbour of p other than `except`.
Point EmptyNeighbourBesides(const Board& board, Point p, Point except) {
    for (int d : kNeighbourOffsets)
        if (board[p + d] == kEmpty && p + d != except) return p + d;
    return kPass;
}

// Only stones of one colour (or the frame) next to p; `wall` is that colour once a stone is seen.
bool WalledBy(const Board& board, Point p, Color& wall) {
    for (int d : kNeighbourOffsets) {
        const Color c = board[p + d];
        if (c == kEmpty || c == kBorder) continue;
        if (wall == kEmpty) wall = c;
        if (c != wall) return false;
    }
    return true;
}

// The middle point of the empty region around q when that region is exactly three points in a
// row or a bend: the point touching both others. kPass otherwise.
Point MiddleOfThree(const Board& board, Point q) {
    const int n = board.EmptyNeighbours(q);
    if (n == 2) {  // q is the middle: both ends touch only q
        for (int d : kNeighbourOffsets)
            if (board[q + d] == kEmpty && board.EmptyNeighbours(q + d) != 1) return kPass;
        return q;
    }
    if (n != 1) return kPass;
    // q is an end: the middle touches q and the far end, which touches only the middle.
    const Point middle = EmptyNeighbourBesides(board, q, kPass);
    if (board.EmptyNeighbours(middle) != 2) return kPass;
    const Point far = EmptyNeighbourBesides(board, middle, q);
    return board.EmptyNeighbours(far) == 1 ? middle : kPass;
}

// The three-point region around its middle touches stones of one colour only.
bool SpaceIsWalled(const Board& board, Point middle) {
    Color wall = kEmpty;
    if (!WalledBy(board, middle, wall)) return false;
    for (int d : kNeighbourOffsets) {
        const Point q = middle + d;
        if (board[q] == kEmpty && !WalledBy(board, q, wall)) return false;
    }
    return wall != kEmpty;
}

}  // namespace

Point NakadeVitalPoint(const Board& board, Point lastMove, Color toMove) {
    if (!board.IsPoint(lastMove)) return kPass;
    for (int d : kNeighbourOffsets) {
        const Point q = lastMove + d;
        if (board[q] != kEmpty) continue;
        const Point vital = MiddleOfThree(board, q);
        if (vital == kPass || !SpaceIsWalled(board, vital)) continue;
        if (board.IsLegal(vital, toMove) && !IsSelfAtari(board, vital, toMove, 2)) return vital;
    }
    return kPass;
}

}  // namespace igo
