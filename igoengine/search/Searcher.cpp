#include "search/Searcher.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "search/MoveChoice.h"
#include "search/TreeSearch.h"

namespace igo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDecisionCheckInterval = 64;  // simulations between early-stop checks

int ThreadCount(const LevelConfig& config) {
    // One core stays free for the screen.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(config.threads, 1, std::max(1, cores - 1));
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
    const Clock::time_point start;
    const Clock::time_point deadline;
    std::atomic<int> started{0};
    std::atomic<bool> decided{false};

    bool Running() const {
        return !stopRequested.load(std::memory_order_relaxed) && !decided.load(std::memory_order_relaxed) &&
               Clock::now() < deadline;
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

std::vector<Candidate> CandidatesOf(const std::vector<RootMove>& moves) {
    std::vector<Candidate> out;
    for (const RootMove& m : moves)
        if (m.move != kPass) out.push_back({m.move, m.visits, m.winRate});
    return out;
}

}  // namespace

Searcher::Searcher() = default;
Searcher::~Searcher() = default;

void Searcher::Stop() { stopRequested_.store(true, std::memory_order_relaxed); }

std::vector<Candidate> Searcher::TopCandidates(int max) const {
    std::lock_guard<std::mutex> lock(resultMutex_);
    const size_t n = std::min(lastCandidates_.size(), size_t(std::max(max, 0)));
    return {lastCandidates_.begin(), lastCandidates_.begin() + long(n)};
}

SearchResult Searcher::FindMove(const SearchRequest& request) {
    std::lock_guard<std::mutex> searchLock(searchMutex_);
    stopRequested_.store(false, std::memory_order_relaxed);
    const auto start = Clock::now();
    const LevelConfig config = request.config.value_or(LevelTable(request.level));
    const int boardSize = request.board.Size();

    SearchTree tree(request, SettingsFor(config, boardSize));
    SearchRun run{tree, stopRequested_, config.playouts, start,
                  start + std::chrono::milliseconds(TimeLimitMillis(config, boardSize))};

    const uint64_t seed = SeedFor(request);
    const int threads = tree.RootMoveCount() > 1 ? ThreadCount(config) : 0;
    std::vector<WorkerState> states;
    states.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i) states.emplace_back(seed + uint64_t(i) * 0x9E3779B97F4A7C15ull);
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back([&run, &states, i] { run.Work(states[size_t(i)], false); });
    if (threads > 0) run.Work(states[0], true);
    for (std::thread& t : helpers) t.join();

    Ownership ownership;
    for (const WorkerState& s : states) ownership.Merge(s.ownership);
    const std::vector<RootMove> moves = tree.RootMoves();
    Rng choiceRng(seed ^ 0xC0FFEEull);
    const ChoiceContext context{request.board, request.toMove, ownership, request.komiTenths / 10.0,
                                tree.PlacedDifference(), request.consecutivePasses > 0, config};

    SearchResult result;
    result.move = ChooseMove(moves, context, choiceRng);
    for (const RootMove& m : moves)
        if (m.move == result.move) result.winRate = m.winRate;
    result.playouts = std::min(run.started.load(), config.playouts);
    result.millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    result.candidates = CandidatesOf(moves);
    {
        std::lock_guard<std::mutex> lock(resultMutex_);
        lastCandidates_ = result.candidates;
    }
    return result;
}

}  // namespace igo
