#pragma once
// Capturing races between two eyeless chains at the end of a game, read by counting
// liberties: each side must fill the other's outside liberties, then the shared ones, which
// also take its own. That reaches races far longer than a local fight can read move by move.

#include <cstdint>

#include "core/Board.h"

namespace igo {

enum class RaceOutcome : uint8_t {
    kUnread,          // an eye, a liberty that is more than one move, or too many liberties
    kFirstCaptures,   // the first chain captures the second whoever moves first
    kSecondCaptures,  // the other way round
    kSeki,            // neither captures the other even moving first
    kMoverCaptures,   // whoever moves first captures
};

// The race between the chains of `first` and `second`, stones of opposite colours.
RaceOutcome ReadRace(const Board& position, Point first, Point second);

}  // namespace igo
