// What keeping the game in progress costs after a move, on a 19-line game of 300 moves against
// the real engine, in a data folder under the system's temporary folder:
//  - on the main thread: the record read from the engine, its bytes, and the hand-over to the
//    writer's thread (the move on screen waits for this only);
//  - the whole write as the writer's thread does it (digest, temporary file, fsync, rename);
//  - on the main thread, a correction of the count after two passes: the kept territory's bytes
//    and their hand-over.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "ResumeGame.h"

namespace {

using Engine = GameEngineInterface;
constexpr int kLines = 19;
constexpr int kMoves = 300;

// A data folder of its own for the program's run.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "igo-resume-bench-XXXXXX").string();
        const char* made = mkdtemp(name.data());
        setenv("IGO_DATA_DIR", made ? made : name.c_str(), 1);
        return std::filesystem::path(name);
    }();
    return folder;
}

// A two-player 19-line game of kMoves legal moves, points taken in a fixed scattered order.
void PlayLongGame() {
    static bool played = false;
    if (played) return;
    played = true;
    Engine::DoConstructEngine({});
    PLAY_SETTING setting;
    setting.nBlackPlayer = MBridge::SS_MAN;
    setting.nWhitePlayer = MBridge::SS_MAN;
    setting.nBoardSize = kLines;
    setting.nGomi = 65;
    setting.nRule = MBridge::SS_RULE_JAPAN;
    setting.nExComLevel = MBridge::SS_LEVEL_MOSTHI;
    setting.nMasterEngine = MBridge::SS_ENGINE5_1;
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    Engine::DoSS_SetPlayInfo(setting, true);
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    int placed = 0;
    for (int step = 0; placed < kMoves && step < 20 * kLines * kLines; ++step) {
        const int point = (step * 97) % (kLines * kLines);
        MOVE move;
        move.x = std::int16_t(point % kLines);
        move.y = std::int16_t(point / kLines);
        move.nStoneColor = std::int16_t(Engine::DoSS_GetTurn());
        move.nStoneNum = std::int16_t(Engine::DoSS_GetCurrentNum() + 1);
        if (Engine::DoSS_PutStone(move, 0) < HCommon::SS_OK) continue;
        Engine::DoSS_NextTurn();
        ++placed;
    }
}

// Made before main, so that no slot of the program is ever made in the player's data folder.
[[maybe_unused]] const std::filesystem::path& kDataFolder = DataFolder();

struct Kept {
    Kept() { PlayLongGame(); }
    ResumeGame resume;
};

void BM_MainThreadHandOver(benchmark::State& state) {
    Kept kept;
    for (auto _ : state) {
        kept.resume.GameChanged();
        state.PauseTiming();
        kept.resume.Flush();  // each round hands over to an idle writer, as after a real move
        state.ResumeTiming();
    }
    state.counters["moves"] = Engine::DoSS_GetKifuSize();
}
BENCHMARK(BM_MainThreadHandOver)->Unit(benchmark::kMillisecond);

void BM_WholeWrite(benchmark::State& state) {
    Kept kept;
    for (auto _ : state) {
        kept.resume.GameChanged();
        kept.resume.Flush();
    }
    state.counters["moves"] = Engine::DoSS_GetKifuSize();
    state.counters["bytes"] = double(std::filesystem::file_size(DataFolder() / "Slot_109.dat"));
}
BENCHMARK(BM_WholeWrite)->Unit(benchmark::kMillisecond);

void BM_CorrectionHandOver(benchmark::State& state) {
    Kept kept;
    game::BoardArray area{};
    for (auto _ : state) {
        area[0] = area[0] == HCommon::SS_BLACK ? HCommon::SS_EMPTY : HCommon::SS_BLACK;
        kept.resume.TerritoryChanged(area);
        state.PauseTiming();
        kept.resume.Flush();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(std::filesystem::file_size(DataFolder() / "Slot_110.dat"));
}
BENCHMARK(BM_CorrectionHandOver)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(DataFolder());
    Engine::DoDeleteEngine();
    return 0;
}
