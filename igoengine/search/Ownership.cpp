/*
 * Keeps signed per-point tallies of final playout boards; a single playout count divides them all,
 * so Add and Merge must update both.
 */
#include "search/Ownership.h"

#include "search/Playout.h"

namespace igo {

void Ownership::Add(const Board& finalBoard) {
    for (int y = 0; y < finalBoard.Size(); ++y) {
        for (int x = 0; x < finalBoard.Size(); ++x) {
            const Point p = Board::At(x, y);
            const Color owner = FinalOwner(finalBoard, p);
            // A point with neither owner adds nothing but still counts as a playout.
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

}  // namespace igo
