#pragma once
// A node of the search tree. Statistics are atomics updated by all search threads without a
// lock; children are built once by the thread that wins the `expanding` flag and published
// with a release store, so every reader sees them complete.

#include <atomic>
#include <cstdint>

#include "core/Board.h"

namespace igo {

struct Node {
    Point move = kPass;        // the move that led here
    Color mover = kEmpty;      // who played it
    bool discouraged = false;  // the priors judged it a poor move (first line in the open, self-atari)
    int priorVisits = 0;
    int priorHalfWins = 0;
    int childCount = 0;        // valid once `children` is published

    std::atomic<int32_t> visits{0};     // prior + playouts + virtual losses still in flight
    std::atomic<int32_t> halfWins{0};   // for `mover`: 2 a win, 1 a draw
    std::atomic<int32_t> amafVisits{0};
    std::atomic<int32_t> amafHalfWins{0};
    std::atomic<Node*> children{nullptr};
    std::atomic<bool> expanding{false};

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() { delete[] children.load(std::memory_order_relaxed); }

    Node* Children() const { return children.load(std::memory_order_acquire); }
    int Visits() const { return visits.load(std::memory_order_relaxed); }
    int PlayoutVisits() const { return Visits() - priorVisits; }
    // Prior included: what the tree selects by.
    double WinRate() const {
        const int n = Visits();
        return n > 0 ? halfWins.load(std::memory_order_relaxed) / (2.0 * n) : 0.5;
    }
    // Playouts only: what is reported.
    double PlayoutWinRate() const {
        const int n = PlayoutVisits();
        return n > 0 ? (halfWins.load(std::memory_order_relaxed) - priorHalfWins) / (2.0 * n) : WinRate();
    }
};

// Win value in half points for `c` when black's final margin is `blackMargin`.
inline int HalfWinsFor(Color c, double blackMargin) {
    if (blackMargin == 0) return 1;
    return (blackMargin > 0) == (c == kBlack) ? 2 : 0;
}

}  // namespace igo
