#include "search/Nakade.h"

#include "search/Tactics.h"

namespace igo {
namespace {

// Empty neighbours of p, up to four into `out`.
int EmptyNeighbours(const Board& board, Point p, Point out[4]) {
    int n = 0;
    for (int d : kNeighbourOffsets)
        if (board[p + d] == kEmpty) out[n++] = p + d;
    return n;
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
    Point around[4];
    const int n = EmptyNeighbours(board, q, around);
    Point ends[2];
    Point middle;
    if (n == 2) {  // q is the middle
        middle = q;
        ends[0] = around[0];
        ends[1] = around[1];
    } else if (n == 1) {  // q is an end
        middle = around[0];
        Point next[4];
        if (EmptyNeighbours(board, middle, next) != 2) return kPass;
        ends[0] = q;
        ends[1] = next[0] == q ? next[1] : next[0];
    } else {
        return kPass;
    }
    Point unused[4];
    for (Point end : ends)
        if (EmptyNeighbours(board, end, unused) != 1) return kPass;
    return middle;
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
