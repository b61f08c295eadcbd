// Playouts per second from the empty board, one thread (figures are per core).
#include <benchmark/benchmark.h>

#include "search/Playout.h"

namespace igo {
namespace {

void BM_Playout(benchmark::State& state) {
    const int size = int(state.range(0));
    const Board empty(size);
    Rng rng(42);
    int64_t moves = 0;
    for (auto _ : state) {
        Board board = empty;
        moves += RunPlayout(board, kBlack, kPass, rng).moves;
        benchmark::DoNotOptimize(AreaScore(board));
    }
    state.counters["playouts/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["moves/playout"] = double(moves) / double(state.iterations());
}
BENCHMARK(BM_Playout)->Arg(9)->Arg(13)->Arg(19);

}  // namespace
}  // namespace igo
