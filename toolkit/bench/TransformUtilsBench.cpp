// Cached path lookups as the board redraw makes them: "bg/Grid" under the board view, then the
// stone sprite of each point through its row and column.
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "Lumo/TransformUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::shared_ptr<Lumo::Node> MakeBoard19() {
    auto board = Lumo::Node::Create("Board19Obj");
    Lumo::Node* grid = board->AddChild("bg")->AddChild("Grid");
    for (int y = 1; y <= 19; ++y) {
        Lumo::Node* row = grid->AddChild(std::to_string(y));
        for (int x = 1; x <= 19; ++x)
            row->AddChild(std::to_string(x))->AddChild("stone")->AddComponent<Lumo::Image>();
    }
    return board;
}

void BM_CachedGetChildNode(benchmark::State& state) {
    auto board = MakeBoard19();
    Lumo::TransformUtils::GetChild(board.get(), "bg/Grid");
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::TransformUtils::GetChild(board.get(), "bg/Grid"));
}
BENCHMARK(BM_CachedGetChildNode);

void BM_CachedGetChildComponent(benchmark::State& state) {
    auto board = MakeBoard19();
    Lumo::Node* point = board->Find("bg/Grid/10/10");
    Lumo::TransformUtils::GetChild<Lumo::Image>(point, "stone");
    for (auto _ : state)
        benchmark::DoNotOptimize(Lumo::TransformUtils::GetChild<Lumo::Image>(point, "stone"));
}
BENCHMARK(BM_CachedGetChildComponent);

void BM_CachedGetChildLocal(benchmark::State& state) {
    auto board = MakeBoard19();
    Lumo::Node* stone = board->Find("bg/Grid/10/10/stone");
    Lumo::TransformUtils::GetChild<Lumo::Image>(stone);
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::TransformUtils::GetChild<Lumo::Image>(stone));
}
BENCHMARK(BM_CachedGetChildLocal);

// For comparison: the uncached walk down the tree.
void BM_UncachedFind(benchmark::State& state) {
    auto board = MakeBoard19();
    for (auto _ : state) benchmark::DoNotOptimize(board->Find("bg/Grid/19/19/stone"));
}
BENCHMARK(BM_UncachedFind);

// One full redraw's lookups: the grid, then all 361 stone sprites.
void BM_BoardRedrawLookups(benchmark::State& state) {
    auto board = MakeBoard19();
    for (auto _ : state) {
        Lumo::Node* grid = Lumo::TransformUtils::GetChild(board.get(), "bg/Grid");
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                benchmark::DoNotOptimize(
                    Lumo::TransformUtils::GetChild<Lumo::Image>(grid->GetChild(y)->GetChild(x), "stone"));
    }
}
BENCHMARK(BM_BoardRedrawLookups);

}  // namespace

BENCHMARK_MAIN();
