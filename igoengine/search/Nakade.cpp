#include "search/Nakade.h"

#include "search/MoveList.h"
#include "search/Tactics.h"

namespace igo {
namespace {

constexpr int kSpaceSize = 3;

// The empty region around `start` if it holds exactly three points and touches stones of
// one colour only; empty otherwise.
bool SmallWalledSpace(const Board& board, Point start, MoveList<kSpaceSize + 1>& space) {
    Color wall = kEmpty;
    space.Add(start);
    for (int i = 0; i < space.Count(); ++i) {
        for (int d : kNeighbourOffsets) {
            const Point q = space[i] + d;
            const Color c = board[q];
            if (c == kBorder) continue;
            if (c == kEmpty) {
                bool known = false;
                for (int k = 0; k < space.Count(); ++k) known = known || space[k] == q;
                if (known) continue;
                if (space.Count() == kSpaceSize) return false;
                space.Add(q);
            } else if (wall == kEmpty) {
                wall = c;
            } else if (c != wall) {
                return false;
            }
        }
    }
    return space.Count() == kSpaceSize && wall != kEmpty;
}

int EmptyNeighbours(const Board& board, Point p) {
    int n = 0;
    for (int d : kNeighbourOffsets) n += board[p + d] == kEmpty;
    return n;
}

// The point of the space next to both others.
Point Middle(const MoveList<kSpaceSize + 1>& space) {
    for (int i = 0; i < space.Count(); ++i) {
        int touching = 0;
        for (int d : kNeighbourOffsets)
            for (int k = 0; k < space.Count(); ++k) touching += space[k] == space[i] + d;
        if (touching == 2) return space[i];
    }
    return kPass;
}

}  // namespace

Point NakadeVitalPoint(const Board& board, Point lastMove, Color toMove) {
    if (!board.IsPoint(lastMove)) return kPass;
    for (int d : kNeighbourOffsets) {
        const Point q = lastMove + d;
        if (board[q] != kEmpty || EmptyNeighbours(board, q) > 2) continue;  // no point of a small space has more
        MoveList<kSpaceSize + 1> space;
        if (!SmallWalledSpace(board, q, space)) continue;
        const Point vital = Middle(space);
        if (vital != kPass && board.IsLegal(vital, toMove) && !IsSelfAtari(board, vital, toMove, 2)) return vital;
    }
    return kPass;
}

}  // namespace igo
