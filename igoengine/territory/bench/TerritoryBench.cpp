// Time of one territory estimate on 19 lines: the count of a finished game, the preview in
// the middle of a game and on the empty board (the longest playouts). The main thread
// allows 100 ms.

#include <benchmark/benchmark.h>

#include "Diagram.h"
#include "territory/Territory.h"

namespace igo {
namespace {

// clang-format off
const testing::Diagram kFinished = {
    "...XOXXX..XXO......",
    "..XXOOOXX.XO.......",
    "..X.XO.OOXXOO..O...",
    "..XXXO.OXXOOOO.....",
    "...XO.OOXXXXXO.O...",
    "...XO.OXXOOXOO.....",
    "...XXOOOOOOXOX.OO..",
    "...XOO.OOOXXXOO.XO.",
    "..XXO.OXXOOX.XXOOOO",
    "..XOOOXX.XOX.XXXOXO",
    "..XXXXX..XXX.XOOOXX",
    "..XOOOOXX...X.XXX.X",
    "..XXO..OOX.XX.X.X..",
    "..XOO.OX.OXXOXOX...",
    "..XXO..O.OOOOX.....",
    "..XOO..X.XO.OOX.X..",
    ".XXXO.X.OXXOOXX....",
    "XXOXOOXXX..OOX.....",
    "OOOOO.XOOO.OXX.....",
};

// Holds 24 stones, so 337 points are empty and DefaultPlayouts gives 90000 / (337 + 120) = 196,
// just above its minimum of 192.
const testing::Diagram kMiddleGame = {
    "...................",
    "...................",
    "...O......X..X.....",
    "...X.O.......O.X...",
    "..O.............O..",
    "...............X...",
    "...................",
    "...................",
    "..X.............O..",
    "...................",
    "...................",
    "...................",
    "..O................",
    "...................",
    "..X............OX..",
    "...X.O.......X.O...",
    "...O.X.....O....X..",
    "...................",
    "...................",
};
// clang-format on

void EstimateOn(benchmark::State& state, const Board& position, bool gameOver) {
    // The board is built before the loop, so its setup is not timed. The seed is fixed, so each
    // pass repeats the same playouts.
    for (auto _ : state) {
        const Territory t = EstimateTerritory(position, kBlack, {.gameOver = gameOver});
        // Makes the result count as used; otherwise the optimizer could drop the work being timed.
        benchmark::DoNotOptimize(t.owner.data());
    }
    // Matches what the loop ran, because the options leave `playouts` at 0 and so select this same
    // default.
    state.counters["playouts"] = DefaultPlayouts(position);
}

// With gameOver set, the time also covers CountLongRaces and, when it finds races, at least one
// more full set of playouts.
void BM_Territory19FinishedGame(benchmark::State& state) {
    EstimateOn(state, testing::PositionOf(kFinished), true);
}
void BM_Territory19MiddleGame(benchmark::State& state) {
    EstimateOn(state, testing::PositionOf(kMiddleGame), false);
}
// With 361 empty points the budget gives 90000 / 481 = 187, which the clamp raises to 192.
void BM_Territory19EmptyBoard(benchmark::State& state) {
    EstimateOn(state, Board(19), false);
}

BENCHMARK(BM_Territory19FinishedGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Territory19MiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Territory19EmptyBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace igo

BENCHMARK_MAIN();
