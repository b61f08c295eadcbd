// The priors of one new tree node on a 19x19 middle game: every legal move judged by the
// learned strengths (features, table look-ups) or by the hand-written rules.
#include <benchmark/benchmark.h>

#include <vector>

#include "search/PatternWeights.h"
#include "search/Priors.h"
#include "search/Rng.h"

namespace igo {
namespace {

// 120 random legal moves that fill no eye: chains, ataris and open space.
Board MiddleGame(std::vector<Point>& played) {
    Board b(19);
    Rng rng(3);
    Color c = kBlack;
    while (played.size() < 120) {
        const Point p = b.EmptyAt(int(rng.Below(uint32_t(b.EmptyCount()))));
        if (!b.IsLegal(p, c) || b.IsEyeLike(p, c)) continue;
        b.PlayLegal(p, c);
        played.push_back(p);
        c = Opponent(c);
    }
    return b;
}

void BM_NodePriors(benchmark::State& state) {
    std::vector<Point> played;
    const Board b = MiddleGame(played);
    std::vector<Point> moves;
    for (int i = 0; i < b.EmptyCount(); ++i)
        if (b.IsLegal(b.EmptyAt(i), kBlack)) moves.push_back(b.EmptyAt(i));
    const PatternWeights* weights = state.range(0) ? BuiltInPatternWeights() : nullptr;
    const PriorContext context{played.back(), played[played.size() - 2], nullptr};
    std::vector<Prior> priors(moves.size());
    for (auto _ : state) {
        std::fill(priors.begin(), priors.end(), Prior{});
        MovePriors(b, moves.data(), int(moves.size()), kBlack, context, weights, priors.data());
        benchmark::DoNotOptimize(priors.data());
    }
    state.counters["nodes/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(weights ? "learned" : "hand-written");
}
BENCHMARK(BM_NodePriors)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace igo
