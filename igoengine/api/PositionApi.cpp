// The current position and the start position as 361-byte boards.

#include "api/BoardArrays.h"
#include "api/EngineInstance.h"

using igo::api::Locked;
using igo::api::ReadBoardArray;
using igo::api::WriteBoardArray;

extern "C" {

// Copies the current and the start position between the game and the caller's arrays. A null array
// is ignored, and the setters convert the bytes before they take the lock.
void SS_GetBoard(IgoEngineHandle ppe, uint8_t* board361) {
    if (board361 == nullptr) return;
    Locked(ppe, [&](IgoEngineInstance& e) { WriteBoardArray(e.game.Position().ToArray(), board361); });
}

void SS_SetBoard(IgoEngineHandle ppe, const uint8_t* board361) {
    if (board361 == nullptr) return;
    const igo::BoardArray stones = ReadBoardArray(board361);
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.SetPosition(stones); });
}

void SS_GetIniBoard(IgoEngineHandle ppe, uint8_t* board361) {
    if (board361 == nullptr) return;
    Locked(ppe, [&](IgoEngineInstance& e) { WriteBoardArray(e.game.StartPosition(), board361); });
}

void SS_SetIniBoard(IgoEngineHandle ppe, const uint8_t* board361) {
    if (board361 == nullptr) return;
    const igo::BoardArray stones = ReadBoardArray(board361);
    // The game may keep less than it was given: unknown colours, stones outside the board and
    // stones without liberties are dropped.
    Locked(ppe, [&](IgoEngineInstance& e) { e.game.SetStartPosition(stones); });
}

}  // extern "C"
