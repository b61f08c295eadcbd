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
    // Weight of a move's mean margin in its value, next to its win rate: when every move loses
    // (or wins) whatever is played, the margin still tells them apart. The margin counts
    // through tanh((margin - expected) / scoreScale), `expected` being the root's.
    double scoreWeight = 0;
    double scoreScale = 10;
    double expectedBlackMargin = 0;                            // black's, before komi
    const PatternWeights* patterns = BuiltInPatternWeights();  // null: hand-written priors
    PlayoutOptions playout;
};

// What a thread keeps to itself between simulations. Cache-line aligned: the states of all
// threads sit side by side in one vector, and one thread's writes must not slow the next.
struct alignas(64) WorkerState {
    // Room for the longest usual simulations, so playouts hardly ever allocate.
    explicit WorkerState(uint64_t seed) : rng(seed) { trail.reserve(4 * kArraySize + 2); }
    Rng rng;
    Board board;
    Ownership ownership;
    FirstPlays firstPlays;
    std::vector<Node*> path;
    std::vector<Point> trail;  // the simulation's moves, from the two before the root
};

struct RootMove {
    Point move = kPass;
    int visits = 0;         // playouts through the move
    double winRate = 0.5;   // for the side to move
    double meanMargin = 0;  // final margin for the side to move, the game's komi and prisoners included
    double priorValue = 0.5;
    bool discouraged = false;
};

// The child of `parent` reached by `move`, with its subtree, taken out of `parent`; none when
// `parent` has no such child.
std::unique_ptr<Node> TakeChild(Node& parent, Point move);

class SearchTree {
  public:
    // `reused`: the subtree an earlier search grew below this very position (same side to move,
    // same komi); its statistics carry over and the search goes on from them.
    SearchTree(const SearchRequest& request, const TreeSettings& settings,
               std::unique_ptr<Node> reused = nullptr);

    // Root move `move` with its subtree, taken out of this tree for the next search.
    std::unique_ptr<Node> TakeRootMove(Point move);

    void Simulate(WorkerState& state);

    // From now on a move's mean margin counts in its value (see TreeSettings::scoreWeight).
    // Only between runs: the search threads read it unguarded.
    void WeighScore(double weight, double scale, double expectedBlackMargin);

    // Root moves, most visited first (ties: the better prior first).
    std::vector<RootMove> RootMoves() const;
    // The most visited root move leads by more than `remaining` playouts.
    bool Decided(int remaining) const;
    int RootMoveCount() const { return root_->childCount; }
    // Visits the root brought from an earlier search; 0 when the tree started afresh.
    int ReusedVisits() const { return reusedVisits_; }
    // Stones placed by black minus by white so far, prisoners included (territory counting).
    int PlacedDifference() const { return placedDifference_; }

  private:
    // `fairPass`: the pass starts as an even move (at the root, where passing is a real option
    // to measure, and after a pass); elsewhere it starts low.
    // `previousMove`: the one before `lastMove`.
    Node* Expand(Node& node, const Board& board, Color toMove, Point lastMove, Point previousMove,
                 bool isRoot, bool fairPass);
    // Gives reused root moves what a fresh root gives them: the game's superko history, the
    // book's favour and the root's pass.
    void AdoptRoot();
    Node* Select(const Node& node, Node* children) const;
    // The score's share of `child`'s value (0 without a score weight).
    double ScoreTerm(const Node& child) const;
    void Backup(WorkerState& state, int blackTerritoryMargin);
    void LearnReplies(const WorkerState& state, int blackTerritoryMargin);
    bool RepeatsHistory(const Board& board, Point p, Color c) const;

    const Board& board_;
    const Color toMove_;
    const Point lastMove_;
    const Point previousMove_;
    const int consecutivePasses_;
    const double komi_;        // the game's
    const double searchKomi_;  // the one the playouts are judged by (dynamic komi included)
    TreeSettings settings_;
    const std::vector<Point>& bookMoves_;
    std::unordered_set<uint64_t> history_;
    int placedDifference_ = 0;
    int reusedVisits_ = 0;

    LastGoodReplies replies_;
    std::unique_ptr<Node> root_;
    std::atomic<int> nodeCount_{0};
    std::atomic<bool> full_{false};  // the node limit was reached: no leaf grows any more
};

}  // namespace igo
