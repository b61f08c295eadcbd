#pragma once
// Cheap local tactics shared by the playouts and the move priors: liberties a move would
// have, self-atari, captures and escapes after the opponent's last move.

#include "core/Board.h"
#include "search/MoveList.h"

namespace igo {

// Liberties of the chain that a stone of colour c at p would belong to, counting at most
// `limit` (at most 8). Stones it would capture count as liberties next to p.
int LibertiesAfter(const Board& board, Point p, Color c, int limit);

// Stones in the chain a stone of colour c at p would join (p included).
int ChainSizeAfter(const Board& board, Point p, Color c);

// The move leaves its own chain of at least `minStones` stones with one liberty.
bool IsSelfAtari(const Board& board, Point p, Color c, int minStones);

// The move captures at least one opposing chain; `stones` receives how many stones.
bool Captures(const Board& board, Point p, Color c, int* stones = nullptr);

// Up to `max` distinct liberties of the chain at `chain` into `libs`; returns how many.
int ChainLiberties(const Board& board, Point chain, Point* libs, int max);

using ReplyList = MoveList<32>;

// Replies for `toMove` after the opponent played `lastMove`: capture that stone's chain when it
// is in atari, and save own chains next to it that are in atari (capture an attacker, or extend
// to two or more liberties). Only legal moves are added.
void AtariReplies(const Board& board, Point lastMove, Color toMove, ReplyList& out);

// Fights of two-liberty chains at the last move: extend an own chain next to it to three or
// more liberties, and put the last move's chain in an atari it cannot run out of.
void LowLibertyReplies(const Board& board, Point lastMove, Color toMove, ReplyList& out);

}  // namespace igo
