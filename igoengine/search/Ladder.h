#pragma once
// Ladder reading for the priors: whether a chain chased with ataris can get away. Escaping a
// working ladder and missing a ladder capture are the classic blunders of a playout engine.

#include "core/Board.h"

namespace igo {

// The chain at `chain` has one liberty and its owner is to move: can it get out of atari
// for good (three liberties, or a capture of an attacker)?
bool EscapesAtari(const Board& board, Point chain);

// The chain at `chain` has two liberties and the attacker (its opponent) is to move: can the
// attacker capture it with a ladder of ataris?
bool LadderCaptures(const Board& board, Point chain);

}  // namespace igo
