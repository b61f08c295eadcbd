#include "search/Searcher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include <sched.h>

#include "search/MoveChoice.h"
#include "search/PatternWeights.h"
#include "search/TreeSearch.h"

namespace igo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDecisionCheckInterval = 64;  // simulations between early-stop checks
// Played whatever the clock says (a stop still ends them): a move chosen from the priors alone
// knows nothing of the position, and the pass rules need the playouts' ownership.
constexpr int kMinimumPlayouts = 32;
constexpr int kProbeShare = 8;     // the probe's share of the budget and the time: 1/8
constexpr double kLopsided = 0.9;  // a probe win rate beyond this (or below 1 - this) ...
constexpr double kRecentre = 0.8;  // ... moves this share of its mean margin into the komi
// When the komi may not move that far (the side behind takes a tenth of the board at most), the margin joins
// the win rate in the moves' values instead, with this weight, counted on this share of the board.
constexpr double kScoreWeight = 0.2;
constexpr double kScoreScaleShare = 1.0 / 16;
// A kept tree goes on being searched while its komi is within this share of the board's points
// of the one the dynamic komi asks for (2 points on 9 lines, 9 on 19).
constexpr double kReuseKomiShare = 0.025;

// Cores this process may run on (a taskset or container limit counts).
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// IGO_SEARCH_THREADS, when set, replaces the level's thread count (measuring on a given
// number of cores); otherwise one core stays free for the screen.
int ThreadCount(const LevelConfig& config) {
    const int cores = UsableCores();
    if (const char* forced = std::getenv("IGO_SEARCH_THREADS")) {
        const int n = std::atoi(forced);
        if (n > 0) return std::min(n, cores);
    }
    return std::clamp(config.threads, 1, std::max(1, cores - 1));
}

// IGO_SEARCH_PLAYOUTS, when set, gives the level this budget and no time limit: comparisons on a
// loaded machine, where a timed search plays fewer playouts the busier the machine is.
LevelConfig ConfigFor(const SearchRequest& request) {
    LevelConfig config = request.config.value_or(LevelTable(request.level));
    if (const char* forced = std::getenv("IGO_SEARCH_PLAYOUTS"); forced && !request.config) {
        const int n = std::atoi(forced);
        if (n > 0) {
            config.playouts = n;
            config.millis9 = config.millis13 = config.millis19 = 3'600'000;
        }
    }
    return config;
}

TreeSettings SettingsFor(const LevelConfig& config, int boardSize) {
    TreeSettings s;
    s.expandVisits = ExpandVisits(config, boardSize);
    s.raveEquivalence = config.raveEquivalence;
    s.exploration = config.exploration;
    s.playout.usePatterns = config.playoutPatterns;
    return s;
}

uint64_t SeedFor(const SearchRequest& request) {
    if (request.seed != 0) return request.seed;
    return uint64_t(Clock::now().time_since_epoch().count());
}

// Shared by the search threads of one FindMove.
struct SearchRun {
    SearchTree& tree;
    const std::atomic<bool>& stopRequested;
    const int budget;
    const Clock::time_point start;  // of this run: its own playouts over its own time give the rate
    const Clock::time_point deadline;
    const bool stopsWhenDecided;
    const int minimum;  // playouts the deadline does not cut
    std::atomic<int> started{0};
    std::atomic<bool> decided{false};

    int Played() const { return std::min(started.load(), budget); }

    // Every thread works on the tree until the run stops.
    void Run(std::vector<WorkerState>& states) {
        std::vector<std::thread> helpers;
        for (size_t i = 1; i < states.size(); ++i)
            helpers.emplace_back([this, &states, i] { Work(states[i], false); });
        if (!states.empty()) Work(states[0], stopsWhenDecided);
        for (std::thread& t : helpers) t.join();
    }

    bool Running() const {
        return !stopRequested.load(std::memory_order_relaxed) && !decided.load(std::memory_order_relaxed) &&
               (started.load(std::memory_order_relaxed) < minimum || Clock::now() < deadline);
    }

    // The leader stops everyone once no remaining playout could change the most visited move.
    void CheckDecided() {
        const int done = started.load(std::memory_order_relaxed);
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - start).count();
        const double left = std::chrono::duration<double>(deadline - now).count();
        int remaining = budget - done;
        if (elapsed > 0 && done > 0) remaining = std::min(remaining, int(done / elapsed * left));
        if (tree.Decided(std::max(remaining, 0))) decided.store(true, std::memory_order_relaxed);
    }

    void Work(WorkerState& state, bool leader) {
        int count = 0;
        while (Running() && started.fetch_add(1, std::memory_order_relaxed) < budget) {
            tree.Simulate(state);
            if (leader && ++count % kDecisionCheckInterval == 0) CheckDecided();
        }
    }
};

// IGO_SEARCH_TRACE, when set, writes one line a search to standard error (tuning, matches).
void Trace(const SearchRequest& request, const SearchResult& result, bool scoreWeighed) {
    static const bool enabled = std::getenv("IGO_SEARCH_TRACE") != nullptr;
    if (!enabled) return;
    std::fprintf(stderr,
                 "search move %zu %s: %d,%d win %.3f playouts %d reused %d %d ms komi shift %+.1f%s\n",
                 request.history.size() + 1, request.toMove == kBlack ? "B" : "W",
                 result.move == kPass ? -1 : Board::X(result.move),
                 result.move == kPass ? -1 : Board::Y(result.move), result.winRate, result.playouts,
                 result.reusedVisits, result.millis, result.extraKomi, scoreWeighed ? " score weighed" : "");
}

std::vector<WorkerState> MakeStates(int threads, uint64_t seed) {
    std::vector<WorkerState> states;
    states.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i) states.emplace_back(seed + uint64_t(i) * 0x9E3779B97F4A7C15ull);
    return states;
}

std::vector<Candidate> CandidatesOf(const std::vector<RootMove>& moves) {
    std::vector<Candidate> out;
    for (const RootMove& m : moves)
        if (m.move != kPass) out.push_back({m.move, m.visits, m.winRate});
    return out;
}

}  // namespace

// The learned move strengths are unpacked here, once, rather than inside the first move's time.
Searcher::Searcher() {
    BuiltInPatternWeights();
}
Searcher::~Searcher() = default;

std::unique_ptr<Node> Searcher::TakeReusable(ReusableTree kept, const SearchRequest& request,
                                             double& extraKomi, double tolerance) {
    if (!kept.afterOwnMove || std::abs(extraKomi - kept.extraKomi) > tolerance ||
        int(request.history.size()) != kept.movesPlayed + 2) {
        return nullptr;
    }
    // After an undo the "reply" may name a point the kept position holds: no reuse then.
    Board expected = kept.board;
    if (request.lastMove == kPass) {
        expected.Pass();
    } else if (expected.Play(request.lastMove, Opponent(request.toMove)) != PlayResult::kOk) {
        return nullptr;
    }
    if (expected.Hash() != request.board.Hash() || expected.KoPoint() != request.board.KoPoint())
        return nullptr;
    std::unique_ptr<Node> reused = TakeChild(*kept.afterOwnMove, request.lastMove);
    if (reused) extraKomi = kept.extraKomi;
    return reused;
}

Searcher::ReusableTree Searcher::KeepForNextSearch(SearchTree& tree, const SearchRequest& request, Point move,
                                                   double extraKomi) {
    ReusableTree kept;
    kept.afterOwnMove = tree.TakeRootMove(move);
    kept.board = request.board;
    if (move == kPass) {
        kept.board.Pass();
    } else {
        kept.board.PlayLegal(move, request.toMove);
    }
    kept.movesPlayed = int(request.history.size());
    kept.extraKomi = extraKomi;
    return kept;
}

void Searcher::Stop() {
    stopRequested_.store(true, std::memory_order_relaxed);
}

std::vector<Candidate> Searcher::TopCandidates(int max) const {
    std::lock_guard<std::mutex> lock(resultMutex_);
    const size_t n = std::min(lastCandidates_.size(), size_t(std::max(max, 0)));
    return {lastCandidates_.begin(), lastCandidates_.begin() + long(n)};
}

SearchResult Searcher::FindMove(const SearchRequest& request) {
    std::lock_guard<std::mutex> searchLock(searchMutex_);
    stopRequested_.store(false, std::memory_order_relaxed);
    const auto start = Clock::now();
    const LevelConfig config = ConfigFor(request);
    const int boardSize = request.board.Size();
    const double toMoveSign = request.toMove == kBlack ? 1.0 : -1.0;
    Side& side = SideOf(request.toMove);

    TreeSettings settings = SettingsFor(config, boardSize);
    const double emptyShare = double(request.board.EmptyCount()) / (boardSize * boardSize);
    const int movesPlayed = int(request.history.size());
    const double shift =
        request.consecutivePasses == 0
            ? side.dynamicKomi.ShiftFor(request.toMove, movesPlayed, emptyShare, boardSize * boardSize)
            : 0.0;
    settings.extraKomi = toMoveSign * shift;
    std::unique_ptr<Node> reused;
    if (config.reuseTree) {
        // Once the game is lopsided the dynamic komi moves a little after every search: a tree
        // judged by nearly the same komi is worth more than a komi exact to the point. After a
        // pass the game's own komi decides.
        const double tolerance =
            request.consecutivePasses == 0 ? kReuseKomiShare * boardSize * boardSize : 0.0;
        reused = TakeReusable(std::exchange(side.reusable, {}), request, settings.extraKomi, tolerance);
    }
    side.reusable = ReusableTree{};  // an unused tree goes before the new one grows
    auto tree = std::make_unique<SearchTree>(request, settings, std::move(reused));
    const int reusedVisits = tree->ReusedVisits();
    const auto limit = side.timeManager.Allow(TimeLimitMillis(config, boardSize), config.timeStretch,
                                              request.toMove, movesPlayed, emptyShare);

    const uint64_t seed = SeedFor(request);
    const int threads = tree->RootMoveCount() > 1 ? ThreadCount(config) : 0;
    std::vector<WorkerState> states = MakeStates(threads, seed);
    int playouts = 0;
    bool scoreWeighed = false;
    if (threads > 0) {
        // A probe first: when it finds the game all but decided, the tree starts again with
        // the expected margin moved into the komi, so the playouts rank moves by the score.
        const int probeBudget = config.playouts / kProbeShare;
        SearchRun probe{*tree,
                        stopRequested_,
                        probeBudget,
                        start,
                        start + limit / kProbeShare,
                        false,
                        std::min(probeBudget, kMinimumPlayouts)};
        probe.Run(states);
        playouts = probe.Played();
        const RootMove best = tree->RootMoves().front();
        int minimum = kMinimumPlayouts - playouts;
        if (std::abs(best.winRate - 0.5) > kLopsided - 0.5 && best.visits >= DynamicKomi::kEvidence) {
            const double recentre = kRecentre * (best.meanMargin - toMoveSign * settings.extraKomi);
            const double moved = side.dynamicKomi.Add(recentre);
            if (moved != 0) {
                settings.extraKomi += toMoveSign * moved;
                tree = std::make_unique<SearchTree>(request, settings);
                states = MakeStates(threads, seed + 1);
                minimum = kMinimumPlayouts;
            }
            if (std::abs(moved) < std::abs(recentre)) {
                const double expected = toMoveSign * best.meanMargin + request.komiTenths / 10.0;
                tree->WeighScore(kScoreWeight, kScoreScaleShare * boardSize * boardSize, expected);
                scoreWeighed = true;
            }
        }
        SearchRun run{*tree, stopRequested_, config.playouts - playouts, Clock::now(), start + limit,
                      true,  minimum};
        run.Run(states);
        playouts += run.Played();
    }

    Ownership ownership;
    for (const WorkerState& s : states) ownership.Merge(s.ownership);
    const std::vector<RootMove> moves = tree->RootMoves();
    Rng choiceRng(seed ^ 0xC0FFEEull);
    const ChoiceContext context{request.board,
                                request.toMove,
                                ownership,
                                request.komiTenths / 10.0,
                                tree->PlacedDifference(),
                                request.consecutivePasses > 0,
                                config};

    SearchResult result;
    result.move = ChooseMove(moves, context, choiceRng);
    for (const RootMove& m : moves) {
        if (m.move != result.move) continue;
        result.winRate = m.winRate;
        side.dynamicKomi.Update(m.winRate, m.meanMargin - toMoveSign * settings.extraKomi, m.visits);
    }
    result.playouts = playouts;
    result.extraKomi = settings.extraKomi;
    result.reusedVisits = reusedVisits;
    if (config.reuseTree) side.reusable = KeepForNextSearch(*tree, request, result.move, settings.extraKomi);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    side.timeManager.Spent(took);
    result.millis = int(took.count());
    result.candidates = CandidatesOf(moves);
    {
        std::lock_guard<std::mutex> lock(resultMutex_);
        lastCandidates_ = result.candidates;
    }
    Trace(request, result, scoreWeighed);
    return result;
}

}  // namespace igo
