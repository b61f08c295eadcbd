#pragma once
// The wording of a game's result, apart from the screen that shows it.

#include <string>

namespace board {

// The result line for a margin in tenths of a point: positive when White wins, negative when
// Black wins, 0 for a draw; a margin ending in 5 is won by a half point.
std::string ResultSentence(int margin);

// The result line of a resigned game, from the colour that was to move (the side that resigned).
std::string ResignationSentence(int colourToMove);

// The closing line under every result.
inline constexpr const char* kResultClosing = "ありがとうございました。";

}  // namespace board
