#pragma once
// Fixed handicap placement: the points and order of GTP's fixed_handicap.

#include <vector>

namespace igo {

struct BoardXY {
    int x;
    int y;
    bool operator==(const BoardXY&) const = default;
};

// The most fixed handicap stones a board of `size` lines takes: 9 on odd boards of 7 lines
// or more, 4 on even ones of 8 or more, none below 7 lines.
int MaxFixedHandicap(int size);

// The handicap points for `count` stones, x to the right and y downward. Fewer than two
// stones is an even game (no points); more than the board takes is cut to its maximum.
std::vector<BoardXY> FixedHandicapPoints(int size, int count);

}  // namespace igo
