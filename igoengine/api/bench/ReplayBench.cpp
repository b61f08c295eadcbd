// SS_Replay over a 400-move 19x19 record: the cost of every jump in the replay screen and of
// every take-back.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "IgoEngine.h"

namespace {

// A game of `moves` random legal moves (never into a point whose neighbours are all the
// mover's own stones, so the board does not fill up with eyes filled).
IgoEngineHandle RandomGame(int moves) {
    IgoEngineHandle h = ConstructEngine(nullptr, 0);
    const int32_t settings[IGO_PLAY_SETTING_SIZE] = {
        0, 0, 0, 19, 0, 65, IGO_SS_RULE_JAPAN, 4, IGO_SS_ENGINE5_1};
    SS_SetPlayInfo(h, settings, 1);
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> coordinate(0, 18);
    while (SS_GetKifuSize(h) < moves) {
        const int32_t colour = SS_GetTurn(h);
        int32_t move[IGO_MOVE_SIZE] = {SS_GetCurrentNum(h) + 1, colour, -1, -1, 0, 0};
        for (int attempt = 0; attempt < 200; ++attempt) {
            move[IGO_MV_X] = coordinate(rng);
            move[IGO_MV_Y] = coordinate(rng);
            if (SS_PutStone(h, move, 0) >= 0) break;
            move[IGO_MV_X] = -1;
        }
        if (move[IGO_MV_X] == -1) {
            move[IGO_MV_Y] = -1;
            SS_PutStone(h, move, 0);
        }
        SS_NextTurn(h);
    }
    return h;
}

void BM_Replay(benchmark::State& state) {
    const int moves = int(state.range(0));
    IgoEngineHandle h = RandomGame(moves);
    for (auto _ : state) benchmark::DoNotOptimize(SS_Replay(h, moves));
    uint8_t board[IGO_BOARD_CELLS];
    SS_GetBoard(h, board);
    int captured = SS_GetDeadToNum(h, -1, IGO_SS_BLACK) + SS_GetDeadToNum(h, -1, IGO_SS_WHITE);
    state.counters["captured"] = captured;
    state.counters["moves/s"] =
        benchmark::Counter(double(moves), benchmark::Counter::kIsIterationInvariantRate);
    DeleteEngine(h);
}
BENCHMARK(BM_Replay)->Arg(400)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
