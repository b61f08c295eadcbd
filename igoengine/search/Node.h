#pragma once
// A node of the search tree. Statistics are atomics updated by all search threads without a
// lock; children are built once by the thread that wins the `expanding` flag and published
// with a release store, so every reader sees them complete.

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/Board.h"

namespace igo {

struct Node {
    Point move = kPass;        // the move that led here
    Color mover = kEmpty;      // who played it
    bool discouraged = false;  // the priors judged it a poor move (first line in the open, self-atari)
    bool forbidden = false;    // a root move that repeats an earlier position of the game
    int priorVisits = 0;
    int priorHalfWins = 0;
    int childCount = 0;  // valid once `children` is published

    std::atomic<int32_t> visits{0};    // prior + playouts + virtual losses still in flight
    std::atomic<int32_t> halfWins{0};  // for `mover`: 2 a win, 1 a draw
    std::atomic<int32_t> amafVisits{0};
    std::atomic<int32_t> amafHalfWins{0};
    std::atomic<int64_t> blackMarginSum{0};  // black's final margin before komi, summed over the playouts
    std::atomic<Node*> children{nullptr};
    std::atomic<bool> expanding{false};

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() { delete[] children.load(std::memory_order_relaxed); }

    // A node that takes over `from`'s statistics and subtree; `from` is left without children.
    // `forbidden` is not kept: it belongs to a root's moves, and a new root marks them afresh.
    static std::unique_ptr<Node> TakeOver(Node& from);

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

inline std::unique_ptr<Node> Node::TakeOver(Node& from) {
    constexpr auto relaxed = std::memory_order_relaxed;
    auto node = std::make_unique<Node>();
    node->move = from.move;
    node->mover = from.mover;
    node->discouraged = from.discouraged;
    node->priorVisits = from.priorVisits;
    node->priorHalfWins = from.priorHalfWins;
    node->childCount = from.childCount;
    node->visits.store(from.visits.load(relaxed), relaxed);
    node->halfWins.store(from.halfWins.load(relaxed), relaxed);
    node->amafVisits.store(from.amafVisits.load(relaxed), relaxed);
    node->amafHalfWins.store(from.amafHalfWins.load(relaxed), relaxed);
    node->blackMarginSum.store(from.blackMarginSum.load(relaxed), relaxed);
    node->children.store(from.children.exchange(nullptr), std::memory_order_release);
    node->expanding.store(from.expanding.load(relaxed), relaxed);
    from.childCount = 0;
    return node;
}

// Nodes in the subtree below `node` (itself not counted).
inline int DescendantCount(const Node& node) {
    const Node* children = node.Children();
    if (!children) return 0;
    int count = node.childCount;
    for (int i = 0; i < node.childCount; ++i) count += DescendantCount(children[i]);
    return count;
}

// Win value in half points for `c` when black's final margin is `blackMargin`.
inline int HalfWinsFor(Color c, double blackMargin) {
    if (blackMargin == 0) return 1;
    return (blackMargin > 0) == (c == kBlack) ? 2 : 0;
}

}  // namespace igo
