#include "search/Ownership.h"

#include "search/Playout.h"

namespace igo {

void Ownership::Add(const Board& finalBoard) {
    for (int y = 0; y < finalBoard.Size(); ++y) {
        for (int x = 0; x < finalBoard.Size(); ++x) {
            const Point p = Board::At(x, y);
            const Color owner = FinalOwner(finalBoard, p);
            if (owner == kBlack) ++sum_[p];
            if (owner == kWhite) --sum_[p];
        }
    }
    ++playouts_;
}

void Ownership::Merge(const Ownership& other) {
    for (int p = 0; p < kArea; ++p) sum_[p] += other.sum_[p];
    playouts_ += other.playouts_;
}

int AreaNow(const Board& board, const Ownership& ownership) {
    // Alive stones stay, dead ones become part of the empty regions around them.
    std::array<uint8_t, kArea> alive{};
    for (int p = 0; p < kArea; ++p) {
        const Color c = board[p];
        alive[p] = c;
        if ((c == kBlack || c == kWhite) && ownership.For(c, p) < 0) alive[p] = kEmpty;
    }
    int score = 0;
    std::array<bool, kArea> seen{};
    std::array<Point, kArea> stack{};
    for (int y = 0; y < board.Size(); ++y) {
        for (int x = 0; x < board.Size(); ++x) {
            const Point start = Board::At(x, y);
            if (alive[start] == kBlack) ++score;
            if (alive[start] == kWhite) --score;
            if (alive[start] != kEmpty || seen[start]) continue;
            int top = 0, size = 0;
            bool bordersBlack = false, bordersWhite = false;
            stack[top++] = start;
            seen[start] = true;
            while (top > 0) {
                const Point p = stack[--top];
                ++size;
                for (int d : kNeighbourOffsets) {
                    const Point q = p + d;
                    if (alive[q] == kBlack) bordersBlack = true;
                    if (alive[q] == kWhite) bordersWhite = true;
                    if (alive[q] == kEmpty && !seen[q]) {
                        seen[q] = true;
                        stack[top++] = q;
                    }
                }
            }
            if (bordersBlack && !bordersWhite) score += size;
            if (bordersWhite && !bordersBlack) score -= size;
        }
    }
    return score;
}

}  // namespace igo
