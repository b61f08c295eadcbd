#pragma once
// The Japanese count from a territory board: territory plus prisoners, komi to White.

#include <cstdint>

#include "core/Board.h"

namespace igo {

struct CountResult {
    int black = 0;  // whole points, komi not included
    int white = 0;
    int margin = 0;  // tenths of a point: (white * 10 + komi) - black * 10, > 0 when White wins
};

// `stones` is the position, `area` the owner of each point (kBlack, kWhite, anything else
// nobody). Each colour scores its empty points, two for each opposing stone on a point it
// owns (the dead stone is a prisoner and its point territory), and the stones it captured
// during play (`capturedBy*`). A dead chain whose liberties all count for nobody (in the eye
// of a chain in seki, or among dame) scores one a stone: prisoners, but no territory.
CountResult JapaneseCount(const BoardArray& stones, const BoardArray& area, int size, int capturedByBlack,
                          int capturedByWhite, int komiTenths);

}  // namespace igo
