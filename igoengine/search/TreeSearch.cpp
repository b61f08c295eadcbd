/*
 * Grows one search tree that several workers share, each with its own WorkerState. The constructor
 * either adopts a reused subtree or expands a fresh root; after that each Simulate call walks down
 * with Select, expands a ripe leaf, finishes the game with a playout and hands the margin to
 * Backup. Node statistics are atomic counters updated without locks, and new children become
 * visible through a single release store. Margins are kept from black's side without komi, which
 * is applied only when a result is judged. RootMoves and Decided read the root's children to rank
 * moves and to tell when more playouts cannot change the leader.
 */
#include "search/TreeSearch.h"

#include <algorithm>
#include <cmath>

#include "search/MoveList.h"
#include "search/Priors.h"
#include "search/Searcher.h"

namespace igo {
namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// Stones on the board plus those removed give the number a colour has put down: 30 standing and 4
// captured make 34. A negative `captured` falls back to the board's own count.
int PlacedStones(const Board& board, Color c, int captured) {
    return board.StoneCount(c) + (captured >= 0 ? captured : board.CapturedStones(c));
}

// The prior enters both the direct and the all-moves-as-first counters as if it were finished
// playouts, two half wins to a full win. The separate copy in priorVisits and priorHalfWins lets
// ReplacePrior take it out again.
void SetStats(Node& node, const Prior& prior) {
    node.priorVisits = prior.visits;
    node.priorHalfWins = prior.halfWins;
    node.discouraged = prior.discouraged;
    node.visits.store(prior.visits, kRelaxed);
    node.halfWins.store(prior.halfWins, kRelaxed);
    node.amafVisits.store(prior.visits, kRelaxed);
    node.amafHalfWins.store(prior.halfWins, kRelaxed);
}

// Replaces a node's prior with `target`, keeping what the playouts added.
void ReplacePrior(Node& node, const Prior& target) {
    // Only the difference is added, and it may be negative. A node with 50 visits, 10 of them
    // prior, goes to 70 when the target prior has 30, so its 40 playouts survive.
    const int visits = target.visits - node.priorVisits;
    const int halfWins = target.halfWins - node.priorHalfWins;
    node.priorVisits = target.visits;
    node.priorHalfWins = target.halfWins;
    node.discouraged = node.discouraged || target.discouraged;
    node.visits.fetch_add(visits, kRelaxed);
    node.halfWins.fetch_add(halfWins, kRelaxed);
    node.amafVisits.fetch_add(visits, kRelaxed);
    node.amafHalfWins.fetch_add(halfWins, kRelaxed);
}

}  // namespace

std::unique_ptr<Node> TakeChild(Node& parent, Point move) {
    Node* children = parent.Children();
    for (int i = 0; children && i < parent.childCount; ++i) {
        if (children[i].move == move) return Node::TakeOver(children[i]);
    }
    return nullptr;
}

// The pass count is capped at 1 because Simulate stops descending at two passes; a request with
// two would otherwise never try a move. Playouts are judged by searchKomi_, which includes the
// dynamic komi, while komi_ stays the real one for reported margins.
SearchTree::SearchTree(const SearchRequest& request, const TreeSettings& settings,
                       std::unique_ptr<Node> reused)
    : board_(request.board),
      toMove_(request.toMove),
      lastMove_(request.lastMove),
      previousMove_(request.previousMove),
      consecutivePasses_(std::min(request.consecutivePasses, 1)),
      komi_(request.komiTenths / 10.0),
      searchKomi_(komi_ + settings.extraKomi),
      settings_(settings),
      bookMoves_(request.bookMoves),
      history_(request.history.begin(), request.history.end()),
      root_(std::move(reused)) {
    placedDifference_ = PlacedStones(board_, kBlack, request.capturedBlack) -
                        PlacedStones(board_, kWhite, request.capturedWhite);
    // A reused subtree that fills most of the node limit would leave the search no room to grow.
    const int reusedNodes = root_ ? DescendantCount(*root_) : 0;
    // A subtree is adopted only if it is expanded, has the right side to move and takes less than
    // half the node limit; otherwise it is dropped and the root starts afresh.
    if (root_ && root_->Children() && root_->mover == Opponent(toMove_) &&
        reusedNodes < settings_.maxNodes / 2) {
        // The kept nodes count against the limit from the start, so maxNodes bounds the whole tree
        // and not just its new part.
        nodeCount_.store(reusedNodes, kRelaxed);
        reusedVisits_ = root_->Visits();
        AdoptRoot();
        return;
    }
    root_ = std::make_unique<Node>();
    root_->mover = Opponent(toMove_);
    Expand(*root_, board_, toMove_, lastMove_, previousMove_, true, true);
}

// The adopted root was expanded as an inner node, without the history check, the book or the
// root's treatment of passing. This adds them while keeping the statistics already gathered.
void SearchTree::AdoptRoot() {
    Node* children = root_->Children();
    MoveList<kArraySize> moves;
    Node* pass = nullptr;
    for (int i = 0; i < root_->childCount; ++i) {
        Node& child = children[i];
        if (child.move == kPass) {
            pass = &child;
        } else {
            // The child array cannot shrink, so a repeating move is flagged and then skipped by
            // Select, RootMoves and Decided. It still goes into `moves`, which keeps the index k
            // below in step with the children.
            child.forbidden = RepeatsHistory(board_, child.move, toMove_);
            moves.Add(child.move);
        }
    }
    Prior priors[kArraySize];
    const PriorContext context{lastMove_, previousMove_, &bookMoves_};
    MovePriors(board_, moves.Data(), moves.Count(), toMove_, context, settings_.patterns, priors);
    for (int i = 0, k = 0; i < root_->childCount; ++i) {
        Node& child = children[i];
        if (child.move == kPass) continue;
        if (context.InBook(child.move)) ReplacePrior(child, priors[k]);
        ++k;
    }
    if (pass) {
        ReplacePrior(*pass,
                     consecutivePasses_ > 0 ? GameEndingPassPrior(priors, moves.Count()) : PassPrior(true));
    }
}

// Takes the subtree out of the live tree, so no worker may still be simulating.
std::unique_ptr<Node> SearchTree::TakeRootMove(Point move) {
    return TakeChild(*root_, move);
}

// Plays the move on a copy of the board, so `p` must be legal for `c`. The copy is costly, which
// matters little at the root, the one place where this is called.
bool SearchTree::RepeatsHistory(const Board& board, Point p, Color c) const {
    if (history_.empty()) return false;
    Board after = board;
    after.PlayLegal(p, c);
    return history_.count(after.Hash()) > 0;
}

Node* SearchTree::Expand(Node& node, const Board& board, Color toMove, Point lastMove, Point previousMove,
                         bool isRoot, bool fairPass) {
    // One thread wins the claim on a leaf; the others get null and run their playout from the leaf
    // itself. After a successful expansion the flag stays set, so the children are never allocated
    // twice.
    bool expected = false;
    if (full_.load(kRelaxed) ||
        !node.expanding.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
        return nullptr;
    }
    MoveList<kArraySize> moves;
    for (int i = 0; i < board.EmptyCount(); ++i) {
        const Point p = board.EmptyAt(i);
        if (!board.IsLegal(p, toMove) || board.IsTrueEye(p, toMove)) continue;
        if (isRoot && RepeatsHistory(board, p, toMove)) continue;
        moves.Add(p);
    }
    const int count = moves.Count() + 1;  // and the pass
    // Room is reserved before the check, so threads expanding at the same time cannot pass the
    // limit together. With a limit of 1000 and 950 in use, a node needing 81 gives its share back.
    if (nodeCount_.fetch_add(count, kRelaxed) + count > settings_.maxNodes) {
        // The leaf stays open, so a later search that reuses it with room to spare can grow it.
        nodeCount_.fetch_sub(count, kRelaxed);
        full_.store(true, kRelaxed);
        node.expanding.store(false, std::memory_order_release);
        return nullptr;
    }
    Node* children = new Node[size_t(count)];
    const PriorContext context{lastMove, previousMove, isRoot ? &bookMoves_ : nullptr};
    Prior priors[kArraySize];
    MovePriors(board, moves.Data(), moves.Count(), toMove, context, settings_.patterns, priors);
    for (int i = 0; i < moves.Count(); ++i) {
        children[i].move = moves[i];
        children[i].mover = toMove;
        SetStats(children[i], priors[i]);
    }
    // The pass is added even when no other move is left, so an expanded node has at least one
    // child and Select can start from children[0].
    Node& pass = children[count - 1];
    pass.move = kPass;
    pass.mover = toMove;
    const bool passEndsGame = isRoot && consecutivePasses_ > 0;
    SetStats(pass, passEndsGame ? GameEndingPassPrior(priors, moves.Count()) : PassPrior(fairPass));
    node.childCount = count;
    // This must come last: a thread that acquires the pointer then also sees childCount and the
    // finished priors.
    node.children.store(children, std::memory_order_release);
    return children;
}

// Blends the playout win rate q with the all-moves-as-first rate a. Beta shrinks as direct visits
// grow: with raveEquivalence 1000, 100 visits of both kinds give about 0.48, 10000 of both about
// 0.08. The tiny constant avoids 0/0 for a child with no statistics, and n + 1 keeps its
// exploration term finite.
Node* SearchTree::Select(const Node& node, Node* children) const {
    const double logParent = std::log(double(std::max(node.Visits(), 1)));
    Node* best = &children[0];
    double bestValue = -1e9;
    for (int i = 0; i < node.childCount; ++i) {
        Node& child = children[i];
        if (child.forbidden) continue;
        const double n = child.Visits();
        const double q = child.WinRate();
        const double an = child.amafVisits.load(kRelaxed);
        const double a = an > 0 ? child.amafHalfWins.load(kRelaxed) / (2.0 * an) : q;
        const double beta = an / (an + n + an * n / settings_.raveEquivalence + 1e-9);
        const double value = (1 - beta) * q + beta * a + ScoreTerm(child) +
                             settings_.exploration * std::sqrt(logParent / (n + 1));
        if (value > bestValue) {
            bestValue = value;
            best = &child;
        }
    }
    return best;
}

// Nodes hold raw margin sums, so new weights apply at once to the results already collected as
// well.
void SearchTree::WeighScore(double weight, double scale, double expectedBlackMargin) {
    settings_.scoreWeight = weight;
    settings_.scoreScale = scale;
    settings_.expectedBlackMargin = expectedBlackMargin;
}

// Rewards a mean margin better than expected, with tanh keeping the term within plus or minus
// scoreWeight. If black averages 10 where 4 was expected and the scale is 10, a black move gets
// about 0.54 of the weight and a white move loses as much.
double SearchTree::ScoreTerm(const Node& child) const {
    if (settings_.scoreWeight == 0) return 0;
    const int n = child.PlayoutVisits();
    if (n <= 0) return 0;
    const double blackGain = double(child.blackMarginSum.load(kRelaxed)) / n - settings_.expectedBlackMargin;
    const double margin = child.mover == kBlack ? blackGain : -blackGain;
    return settings_.scoreWeight * std::tanh(margin / settings_.scoreScale);
}

void SearchTree::Simulate(WorkerState& state) {
    Board& board = state.board;
    board = board_;
    state.path.clear();
    state.path.push_back(root_.get());
    root_->visits.fetch_add(1, kRelaxed);

    Node* node = root_.get();
    Color toMove = toMove_;
    Point last = lastMove_;
    Point previous = previousMove_;
    int passes = consecutivePasses_;
    int treeBlackMinusWhite = 0;
    // The trail opens with the two moves before the root, so the first move chosen in the tree
    // already has the moves it answers in front of it.
    state.trail.clear();
    state.trail.push_back(previous);
    state.trail.push_back(last);
    while (passes < 2) {
        Node* children = node->Children();
        if (!children && node->PlayoutVisits() >= settings_.expandVisits) {
            children = Expand(*node, board, toMove, last, previous, false, passes > 0);
        }
        if (!children) break;
        Node* child = Select(*node, children);
        // The half wins follow only in Backup. Until then a child with 6 half wins in 4 visits
        // drops from 0.75 to 0.6, which steers other threads to different moves.
        child->visits.fetch_add(1, kRelaxed);  // a virtual loss until the result arrives
        state.path.push_back(child);
        state.trail.push_back(child->move);
        if (child->move == kPass) {
            board.Pass();
            ++passes;
        } else {
            board.PlayLegal(child->move, toMove);
            passes = 0;
            treeBlackMinusWhite += toMove == kBlack ? 1 : -1;
        }
        previous = last;
        last = child->move;
        toMove = Opponent(toMove);
        node = child;
    }

    state.firstPlays.Clear();
    const bool learn = settings_.playout.useLastGoodReply;
    const PlayoutMemory memory{learn ? &replies_ : nullptr, previous, learn ? &state.trail : nullptr};
    const PlayoutResult playout =
        RunPlayout(board, toMove, last, state.rng, settings_.playout, &state.firstPlays, memory);
    // Area minus the difference in stones placed gives the territory margin, prisoners included.
    // If black leads by 10 in area but has put down 4 more stones, the margin is 6.
    const int placed = placedDifference_ + treeBlackMinusWhite + playout.blackMinusWhiteMoves;
    const int blackTerritoryMargin = AreaScore(board) - placed;
    state.ownership.Add(board);
    Backup(state, blackTerritoryMargin);
    if (learn) LearnReplies(state, blackTerritoryMargin);
}

void SearchTree::LearnReplies(const WorkerState& state, int blackTerritoryMargin) {
    const double blackMargin = blackTerritoryMargin - searchKomi_;
    if (blackMargin == 0) return;  // a jigo teaches neither side
    replies_.Learn(state.trail, toMove_, blackMargin > 0 ? kBlack : kWhite);
}

// Visits were already counted on the way down, so path nodes receive only the result here; adding
// a visit as well would count the simulation twice.
void SearchTree::Backup(WorkerState& state, int blackTerritoryMargin) {
    const double blackMargin = blackTerritoryMargin - searchKomi_;
    for (Node* n : state.path) {
        n->halfWins.fetch_add(HalfWinsFor(n->mover, blackMargin), kRelaxed);
        n->blackMarginSum.fetch_add(blackTerritoryMargin, kRelaxed);
    }
    // All moves as first: a child of a path node earns the result when its mover played its
    // point first anywhere later in the simulation.
    auto& first = state.firstPlays.color;
    // Walking from the leaf to the root, `first` holds just the plays made after node i when its
    // children are checked. The node's own move is written afterwards and replaces any later play
    // on that point, so the earliest one counts.
    for (int i = int(state.path.size()) - 1; i >= 0; --i) {
        Node* n = state.path[size_t(i)];
        if (Node* children = n->Children()) {
            for (int k = 0; k < n->childCount; ++k) {
                Node& child = children[k];
                if (child.move == kPass || first[child.move] != child.mover) continue;
                child.amafVisits.fetch_add(1, kRelaxed);
                child.amafHalfWins.fetch_add(HalfWinsFor(child.mover, blackMargin), kRelaxed);
            }
        }
        if (i >= 1 && n->move != kPass) first[n->move] = n->mover;
    }
}

std::vector<RootMove> SearchTree::RootMoves() const {
    std::vector<RootMove> moves;
    const Node* children = root_->Children();
    for (int i = 0; i < root_->childCount; ++i) {
        const Node& child = children[i];
        if (child.forbidden) continue;
        RootMove m;
        m.move = child.move;
        m.visits = child.PlayoutVisits();
        m.winRate = child.PlayoutWinRate();
        const double blackMean = m.visits > 0 ? double(child.blackMarginSum.load(kRelaxed)) / m.visits : 0.0;
        // Uses the real komi, so the margin leaves out the dynamic komi that the win rate
        // includes. Without playouts it is merely the komi itself and says nothing about the move.
        m.meanMargin = toMove_ == kBlack ? blackMean - komi_ : komi_ - blackMean;
        m.priorValue = child.priorVisits > 0 ? child.priorHalfWins / (2.0 * child.priorVisits) : 0.5;
        m.discouraged = child.discouraged;
        moves.push_back(m);
    }
    std::stable_sort(moves.begin(), moves.end(), [](const RootMove& a, const RootMove& b) {
        return a.visits != b.visits ? a.visits > b.visits : a.priorValue > b.priorValue;
    });
    return moves;
}

// True when the runner-up could not catch up even with all remaining playouts: 500 against 300 is
// decided with 150 left, but not with 200, which could still bring a tie.
bool SearchTree::Decided(int remaining) const {
    const Node* children = root_->Children();
    int best = 0, second = 0;
    for (int i = 0; i < root_->childCount; ++i) {
        if (children[i].forbidden) continue;
        const int v = children[i].PlayoutVisits();
        if (v > best) {
            second = best;
            best = v;
        } else if (v > second) {
            second = v;
        }
    }
    return best - second > remaining;
}

}  // namespace igo
