#pragma once
// One reading of the engine after a step: everything the screen draws and decides from, read
// once. The engine stays the record of the game; a snapshot is only as fresh as its step.

#include "BoardArray.h"
#include "MOVE.h"
#include "PLAY_SETTING.h"

namespace game {

struct GameSnapshot {
    int status = 0;
    int turn = 0;
    int currentNum = 0;  // moves up to the shown position, 0 before the first
    int kifuSize = 0;    // moves in the record
    int passCount = 0;
    bool resigned = false;
    PLAY_SETTING setting;
    BoardArray board{};
    MOVE lastMove;  // the record's move `currentNum`; only when currentNum > 0

    int BoardSize() const { return setting.nBoardSize; }
    int Stone(int x, int y) const { return board[BoardIndex(x, y)]; }
    // The colour to move is played by the computer.
    bool IsComputerToMove() const;
    bool HasLastMove() const { return currentNum > 0; }
};

GameSnapshot ReadSnapshot();

}  // namespace game
