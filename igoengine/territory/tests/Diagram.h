#pragma once
// Finished positions written as rows of text, with the owner of every point in the same
// picture: 'X' / 'O' a living black / white stone, 'x' / 'o' a dead black / white stone,
// 'b' / 'w' an empty point black / white owns, '.' an empty point nobody owns.

#include <string>
#include <vector>

#include "core/Board.h"

namespace igo::testing {

using Diagram = std::vector<std::string>;

// The stones of the diagram.
Board PositionOf(const Diagram& rows);

// The owner array the diagram shows.
BoardArray OwnersOf(const Diagram& rows);

// The diagram of a position and an owner array (for failure messages).
Diagram DiagramOf(const Board& position, const BoardArray& owner);

}  // namespace igo::testing
