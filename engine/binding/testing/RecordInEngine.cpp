/*
 * Puts a finished list of moves into the engine's record without playing them one by one.
 */
#include "RecordInEngine.h"

#include <cstdint>

#include "GameEngineInterface.h"

namespace engine_testing {

// nTime and nDeadCount stay 0.
MOVE Move(int number, int colour, int x, int y) {
    MOVE move;
    move.nStoneNum = static_cast<std::int16_t>(number);
    move.nStoneColor = static_cast<std::int16_t>(colour);
    move.x = static_cast<std::int16_t>(x);
    move.y = static_cast<std::int16_t>(y);
    return move;
}

void LoadRecord(const std::vector<MOVE>& moves) {
    // moves[0] goes to entry 1, since entry 0 is the head.
    for (std::size_t i = 0; i < moves.size(); ++i)
        GameEngineInterface::DoSS_SetKifuMove(static_cast<int>(i + 1), moves[i]);
    // For three moves the head holds 3 and the replay runs to move 3; an empty list gives a head
    // of 0 and a replay to 0.
    MOVE head;
    head.nStoneNum = static_cast<std::int16_t>(moves.size());
    head.nTime = 1;
    GameEngineInterface::DoSS_SetKifuMove(0, head);
    GameEngineInterface::DoSS_Replay(static_cast<int>(moves.size()));
}

}  // namespace engine_testing
