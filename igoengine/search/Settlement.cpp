/*
 * Turns playout ownership and the stones on the board into a verdict on the position as it stands.
 * IsDead is the base: EmptyRegions lets dead stones join the empty space around them, and AreaNow
 * and HasOpenBoundary read the regions that result. OwedCapture works without ownership and looks
 * only at liberties. Nothing is cached, so each call scans the board again.
 */
#include "search/Settlement.h"

#include <array>
#include <cmath>

#include "search/Tactics.h"

namespace igo {
namespace {

constexpr double kClearlyOwned = 0.8;
constexpr double kDead = -0.3;         // a stone lost in clearly more playouts than not
constexpr double kStoneSettled = 0.6;  // a stone whose fate the playouts agree on

bool IsStone(Color c) {
    return c == kBlack || c == kWhite;
}

bool TouchesChainShortOfLiberties(const Board& board, Point chain, Color c) {
    bool touches = false;
    board.ForEachStone(chain, [&](Point s) {
        board.ForEachNeighbour(s, [&](Point q) {
            if (board[q] == c && board.Liberties(q, 3) <= 2) touches = true;
        });
    });
    return touches;
}

}  // namespace

bool IsDead(const Board& board, Point p, const Ownership& ownership) {
    const Color c = board[p];
    return IsStone(c) && ownership.For(c, p) < kDead;
}

// Flood fill with an explicit stack. A point is marked seen when it is pushed, not when it is
// popped, so it enters one region once even if several neighbours reach it.
std::vector<Region> EmptyRegions(const Board& board, const Ownership& ownership) {
    std::vector<Region> regions;
    std::array<bool, kArea> seen{};
    auto open = [&](Point p) { return board[p] == kEmpty || IsDead(board, p, ownership); };
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point start = Board::At(x, y);
            if (seen[start] || !open(start)) continue;
            Region region;
            std::vector<Point> stack{start};
            seen[start] = true;
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                region.points.push_back(p);
                board.ForEachNeighbour(p, [&](Point q) {
                    if (board[q] == kBorder) return;
                    if (open(q)) {
                        if (!seen[q]) {
                            seen[q] = true;
                            stack.push_back(q);
                        }
                    } else {
                        // Only living stones get here, since the board edge and open points are
                        // handled above. On an empty board neither flag is set, and AreaNow gives
                        // such a region to nobody.
                        region.bordersBlack |= board[q] == kBlack;
                        region.bordersWhite |= board[q] == kWhite;
                    }
                });
            }
            regions.push_back(std::move(region));
        }
    }
    return regions;
}

// Dead stones are skipped in the first loop because their points come back through the regions:
// five empty points and two dead white stones enclosed by living black add 7 for black.
int AreaNow(const Board& board, const Ownership& ownership) {
    int score = 0;
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (IsStone(board[p]) && !IsDead(board, p, ownership)) score += board[p] == kBlack ? 1 : -1;
        }
    }
    for (const Region& r : EmptyRegions(board, ownership)) {
        const int size = int(r.points.size());
        if (r.bordersBlack && !r.bordersWhite) score += size;
        if (r.bordersWhite && !r.bordersBlack) score -= size;
    }
    return score;
}

bool HasOpenBoundary(const Board& board, const Ownership& ownership) {
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point p = Board::At(x, y);
            // The sign only tells the owner, so the absolute value measures agreement: a stone at
            // 0.5 or -0.5 is still open, one at -0.7 is settled as lost.
            if (IsStone(board[p]) && std::abs(ownership.Black(p)) < kStoneSettled) return true;
        }
    }
    for (const Region& r : EmptyRegions(board, ownership)) {
        if (!r.bordersBlack || !r.bordersWhite) continue;
        for (Point p : r.points) {
            if (std::abs(ownership.Black(p)) >= kClearlyOwned) return true;
        }
    }
    return false;
}

Point OwedCapture(const Board& board, Color c) {
    Point best = kPass;
    int bestSize = 0;
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point p = Board::At(x, y);
            // Only the stone that serves as its chain's id passes, so each chain is examined once.
            if (board[p] != Opponent(c) || board.ChainOf(p) != p || !board.InAtari(p)) continue;
            const Point liberty = board.AtariLiberty(p);
            // The strict comparison keeps the first found of equally large chains.
            if (board.ChainSize(p) <= bestSize || !board.IsLegal(liberty, c)) continue;
            // A capture the opponent snaps back only loses more.
            if (!TouchesChainShortOfLiberties(board, p, c) || IsSelfAtari(board, liberty, c, 2)) continue;
            best = liberty;
            bestSize = board.ChainSize(p);
        }
    }
    return best;
}

}  // namespace igo
