#pragma once
// Last good reply with forgetting: after a playout, the winner's reply to each move (and to
// each pair of moves) is remembered and tried first in later playouts; a remembered reply the
// loser played is forgotten. It carries the tree's knowledge of local fights into the playouts.
// Shared by the search threads: every entry is a relaxed atomic, and a lost update only
// weakens a hint.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Board.h"

namespace igo {

class LastGoodReplies {
  public:
    LastGoodReplies();

    // The remembered reply of `toMove` to `previous` then `last` (the pair first, then `last`
    // alone); kPass when there is none. The caller checks that it is still playable.
    Point Reply(Color toMove, Point previous, Point last) const;
    // Starts loading the entry Reply will read: the pair table is too large for the cache, and
    // the board work before the next reply hides the wait. Unconditional: a pass's entry is a
    // valid address, and a prefetch behind a branch is dropped by the compiler.
    void Prefetch(Color toMove, Point previous, Point last) const {
        __builtin_prefetch(&Pair(toMove, previous, last));
    }

    // `moves`: one whole simulation, passes included, with `firstMover` playing moves[0] and
    // the colours alternating; `winner` won it.
    void Learn(const std::vector<Point>& moves, Color firstMover, Color winner);

  private:
    static int Side(Color c) { return c == kBlack ? 0 : 1; }
    std::atomic<int16_t>& Single(Color c, Point last) const {
        return single_[size_t(Side(c) * kArea + last)];
    }
    std::atomic<int16_t>& Pair(Color c, Point previous, Point last) const {
        return pair_[(size_t(Side(c)) * kArea + size_t(previous)) * kArea + size_t(last)];
    }

    std::unique_ptr<std::atomic<int16_t>[]> single_;
    std::unique_ptr<std::atomic<int16_t>[]> pair_;
};

}  // namespace igo
