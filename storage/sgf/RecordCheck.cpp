/*
 * Replays a record in an engine of its own and returns a copy holding the engine's version of each
 * move, or a message naming the first move refused.
 */
#include "RecordCheck.h"

#include "ScratchEngine.h"

namespace sgf {

std::variant<GameKifuData, std::string> CheckedRecord(const GameKifuData& record) {
    ScratchEngine engine;
    const int moves = ScratchEngine::MovesOf(record);
    const int kept = engine.Replay(record);
    // Moves count from 1: with 3 of 5 kept, the message names move 4.
    if (kept < moves) return "move " + std::to_string(kept + 1) + " is against the rules";
    GameKifuData checked = record;
    for (int i = 1; i <= moves; ++i) {
        std::array<std::int32_t, MOVE::FIELD_COUNT> entry{};
        SS_GetKifuMove(engine.Handle(), i, entry.data());
        checked.Kifu[std::size_t(i)].importData(entry);
    }
    return checked;
}

}  // namespace sgf
