// Whole searches (tree, priors, playouts) from the empty board: playouts per second with
// 1, 2 and 4 threads.
#include <benchmark/benchmark.h>

#include "search/Levels.h"
#include "search/Searcher.h"

namespace igo {
namespace {

void BM_Search(benchmark::State& state) {
    const int size = int(state.range(0));
    LevelConfig config;
    config.playouts = size <= 9 ? 20000 : 5000;
    config.millis9 = config.millis13 = config.millis19 = 60'000;
    config.threads = int(state.range(1));
    SearchRequest request;
    request.board = Board(size);
    request.config = config;
    Searcher searcher;
    int64_t playouts = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        request.seed = seed++;
        playouts += searcher.FindMove(request).playouts;
    }
    state.counters["playouts/s"] = benchmark::Counter(double(playouts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Search)
    ->Args({9, 1})
    ->Args({9, 2})
    ->Args({9, 4})
    ->Args({19, 1})
    ->Args({19, 2})
    ->Args({19, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The strongest level's tree settings (kept tree, slow growth) on one thread with a fixed budget:
// the playouts per second its clock turns into strength.
void BM_StrongestLevelSearch(benchmark::State& state) {
    const int size = int(state.range(0));
    LevelConfig config = LevelTable(kLevelCount - 1);
    config.playouts = size <= 9 ? 20000 : 5000;
    config.millis9 = config.millis13 = config.millis19 = 60'000;
    config.threads = 1;
    SearchRequest request;
    request.board = Board(size);
    request.config = config;
    int64_t playouts = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        Searcher searcher;
        request.seed = seed++;
        playouts += searcher.FindMove(request).playouts;
    }
    state.counters["playouts/s"] = benchmark::Counter(double(playouts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StrongestLevelSearch)->Arg(9)->Arg(19)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace igo
BENCHMARK_MAIN();
