// Any bytes in a record slot, sealed with a valid digest so that the record parser is reached,
// opened into the engine exactly as the record open screen opens a record; then what the board
// reads back on entering. Nothing may crash, and the engine must hold a consistent game.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GameEngineInterface.h"
#include "KifuOpenPanelManager.h"
#include "SlotDigest.h"
#include "SlotTestSupport.h"

namespace {

using Engine = GameEngineInterface;

constexpr int kSlot = 7;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// What the board reads from the engine when it opens on the game.
void ReadAsTheBoard() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    std::array<std::uint8_t, 361> board{};
    Engine::DoSS_GetBoard(board);
    Engine::DoSS_GetIniBoard(board);
    const std::int32_t size = Engine::DoSS_GetKifuSize();
    const std::int32_t current = Engine::DoSS_GetCurrentNum();
    Require(size >= 0 && current >= 0 && current <= size);
    for (std::int32_t n = 0; n <= size; ++n) {
        MOVE move;
        Engine::DoSS_GetKifuMove(n, move);
        Engine::DoSS_GetDeadCount(n);
    }
    Engine::DoSS_GetStatus();
    Engine::DoSS_GetTurn();
    Engine::DoSS_GetCurrentPlayer();
    Engine::DoSS_IsToryo();
    Engine::DoSS_GetPassCount();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    slot_test::DataFolder();  // the slots' folder, before the first slot is made
    Engine::DoConstructEngine({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    SlotDigest::Seal(file);
    slot_test::WriteFile(slot_test::SlotPath(kSlot), file);
    if (screens::KifuOpenPanelManager::OpenKifuData(kSlot)) ReadAsTheBoard();
    return 0;
}
