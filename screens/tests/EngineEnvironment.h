#pragma once
// The one engine of a test program, made before the first test and deleted after the last.

namespace screens::testing {

// Leaves the engine in the middle of an earlier game: a 19-line even game with one move.
void PlayOneMoveOfAnEarlierGame();

}  // namespace screens::testing
