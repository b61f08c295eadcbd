#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "GameKifuData.h"

namespace sgf {

// The title an opened SGF game gets: it is a game between two players on one board.
inline constexpr std::string_view TWO_PLAYER_TITLE = "プレイヤー1対プレイヤー2";

// The main line of an SGF game as a two-player record in replay: 9, 13 or 19 lines (SZ, 19 when
// absent), komi (KM, 0 when absent), handicap (HA) and the start stones (AB, AW in the root node),
// then one move per node (B or W, a pass as [] or [tt]). A resignation in RE is kept as the
// record's resignation flag when the loser is the side to move after the last move. The title is
// TWO_PLAYER_TITLE, the date is left empty. Or why the text gives no such record: no SGF, not a
// Go game (GM), an unknown file format (FF), another board size, a point off the board, setup
// stones after the root, more moves than a record holds. Whether the moves are legal is not
// judged here (RecordCheck.h).
std::variant<GameKifuData, std::string> ReadGameRecord(std::string_view text);

}  // namespace sgf
