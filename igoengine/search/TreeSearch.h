#pragma once
// One shared search tree and the simulation every search thread runs on it: descend by
// UCT-RAVE with virtual loss, grow a leaf, play a playout, back the result up.

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/Board.h"
#include "search/Node.h"
#include "search/Ownership.h"
#include "search/PatternWeights.h"
#include "search/Playout.h"
#include "search/Rng.h"

namespace igo {

struct SearchRequest;

struct TreeSettings {
    int expandVisits = 2;
    double raveEquivalence = 1000.0;
    double exploration = 0.1;
    int maxNodes = 2'000'000;
    double extraKomi = 0;  // points added to white's komi for this search (dynamic komi)
    const PatternWeights* patterns = BuiltInPatternWeights();  // null: hand-written priors
    PlayoutOptions playout;
};

// What a thread keeps to itself between simulations.
struct WorkerState {
    explicit WorkerState(uint64_t seed) : rng(seed) {}
    Rng rng;
    Board board;
    Ownership ownership;
    FirstPlays firstPlays;
    std::vector<Node*> path;
};

struct RootMove {
    Point move = kPass;
    int visits = 0;         // playouts through the move
    double winRate = 0.5;   // for the side to move
    double meanMargin = 0;  // final margin for the side to move, the game's komi and prisoners included
    double priorValue = 0.5;
    bool discouraged = false;
};

class SearchTree {
public:
    SearchTree(const SearchRequest& request, const TreeSettings& settings);

    void Simulate(WorkerState& state);

    // Root moves, most visited first (ties: the better prior first).
    std::vector<RootMove> RootMoves() const;
    // The most visited root move leads by more than `remaining` playouts.
    bool Decided(int remaining) const;
    int RootMoveCount() const { return root_.childCount; }
    // Stones placed by black minus by white so far, prisoners included (territory counting).
    int PlacedDifference() const { return placedDifference_; }

private:
    // `fairPass`: the pass starts as an even move (at the root, where passing is a real option
    // to measure, and after a pass); elsewhere it starts low.
    // `previousMove`: the one before `lastMove`.
    Node* Expand(Node& node, const Board& board, Color toMove, Point lastMove, Point previousMove, bool isRoot,
                 bool fairPass);
    Node* Select(const Node& node, Node* children) const;
    void Backup(WorkerState& state, double blackMargin);
    bool RepeatsHistory(const Board& board, Point p, Color c) const;

    const Board& board_;
    const Color toMove_;
    const Point lastMove_;
    const int consecutivePasses_;
    const double komi_;        // the game's
    const double searchKomi_;  // the one the playouts are judged by (dynamic komi included)
    const TreeSettings settings_;
    const std::vector<Point>& bookMoves_;
    std::unordered_set<uint64_t> history_;
    int placedDifference_ = 0;

    Node root_;
    std::unique_ptr<std::atomic<int64_t>[]> rootMarginSums_;  // per root move, before komi
    std::atomic<int> nodeCount_{0};
};

}  // namespace igo
