/*
 * Plays one game out in place on the caller's board and counts the area of a finished board. Each
 * turn picks a move from the position and the two moves before it, trying local replies to the
 * last move first and falling back to a random scan of the empty points. The chosen move is
 * recorded, played, and shifted into the two-move history for the other side's turn. Moves are
 * played without a further legality check, so every source of moves has to deliver legal ones.
 */
#include "search/Playout.h"

#include "search/Nakade.h"
#include "search/Shape3x3.h"
#include "search/Tactics.h"

namespace igo {
namespace {

// `p` is an empty point. Most are decided by their empty neighbours: with two, p is no eye, is
// legal unless it is the ko point, and leaves the new stone two liberties.
bool Playable(const Board& board, Point p, Color c, const PlayoutOptions& options) {
    if (board.EmptyNeighbours(p) >= 2) return p != board.KoPoint();
    if (board.IsTrueEye(p, c) || !board.IsLegal(p, c)) return false;
    return !options.avoidSelfAtari || !IsSelfAtari(board, p, c, 2);
}

Point ShapeReply(const Board& board, Point last, Color toMove, Rng& rng) {
    MoveList<8> shapes;
    const ShapeTable& good = GoodShapes(toMove);
    auto consider = [&](Point q) {
        // The empty test comes first because q may lie on the border when the last move was on the
        // first line.
        if (board[q] == kEmpty && good[NeighbourhoodCode(board, q)]) shapes.Add(q);
    };
    for (int d : kNeighbourOffsets) consider(last + d);
    for (int d : kDiagonalOffsets) consider(last + d);
    const int n = shapes.Count();
    // A random start with wrap-around gives variety without shuffling: with three shapes and start
    // 2, the order tried is 2, 0, 1.
    const int start = n > 0 ? int(rng.Below(uint32_t(n))) : 0;
    for (int i = 0; i < n; ++i) {
        const Point p = shapes[(start + i) % n];
        if (board.IsLegal(p, toMove) && !IsSelfAtari(board, p, toMove, 1)) return p;
    }
    return kPass;
}

// Scans the empty list from a random index to its end, then from the front, so a pass means that
// no empty point was playable. A point after a run of unplayable ones is picked more often: with
// five empty points and only indices 1 and 4 playable, starts 2, 3 and 4 all give 4.
Point RandomMove(const Board& board, Color toMove, Rng& rng, const PlayoutOptions& options) {
    const int n = board.EmptyCount();
    if (n == 0) return kPass;
    const int start = int(rng.Below(uint32_t(n)));
    for (int i = start; i < n; ++i) {
        if (Playable(board, board.EmptyAt(i), toMove, options)) return board.EmptyAt(i);
    }
    for (int i = 0; i < start; ++i) {
        if (Playable(board, board.EmptyAt(i), toMove, options)) return board.EmptyAt(i);
    }
    return kPass;
}

Point GoodReply(const Board& board, Color toMove, Point previous, Point last,
                const LastGoodReplies* replies) {
    if (!replies) return kPass;
    const Point p = replies->Reply(toMove, previous, last);
    // The reply is looked up by the two preceding moves, not by the position, so its point may be
    // occupied or illegal here.
    if (p == kPass || board[p] != kEmpty || board.IsTrueEye(p, toMove) || !board.IsLegal(p, toMove))
        return kPass;
    return IsSelfAtari(board, p, toMove, 1) ? kPass : p;
}

Point ChooseMove(const Board& board, Color toMove, Point previous, Point last, Rng& rng,
                 const PlayoutOptions& options, const LastGoodReplies* goodReplies) {
    if (last != kPass) {
        if (options.useTactics) {
            ReplyList replies;
            AtariReplies(board, last, toMove, replies);
            if (!replies.Empty()) return replies.Pick(rng);
        }
        const Point good = GoodReply(board, toMove, previous, last, goodReplies);
        if (good != kPass) return good;
        if (options.useNakade) {
            const Point vital = NakadeVitalPoint(board, last, toMove);
            if (vital != kPass) return vital;
        }
        if (options.useLowLiberties) {
            ReplyList replies;
            LowLibertyReplies(board, last, toMove, replies);
            if (!replies.Empty()) return replies.Pick(rng);
        }
        if (options.usePatterns) {
            const Point shape = ShapeReply(board, last, toMove, rng);
            if (shape != kPass) return shape;
        }
    }
    return RandomMove(board, toMove, rng, options);
}

}  // namespace

PlayoutResult RunPlayout(Board& board, Color toMove, Point lastMove, Rng& rng, const PlayoutOptions& options,
                         FirstPlays* firstPlays, const PlayoutMemory& memory) {
    const int maxMoves = options.maxMoves > 0 ? options.maxMoves : 3 * board.Size() * board.Size();
    PlayoutResult result;
    // A pass that led to the starting position is not counted, so two new ones are needed.
    int passes = 0;
    Point previous = memory.previousMove;
    Point last = lastMove;
    while (result.moves < maxMoves) {
        const Point move = ChooseMove(board, toMove, previous, last, rng, options, memory.replies);
        // These are the keys the next turn's lookup will use.
        if (memory.replies) memory.replies->Prefetch(Opponent(toMove), last, move);
        if (memory.trail) memory.trail->push_back(move);
        if (move == kPass) {
            board.Pass();
            if (++passes == 2) {
                result.endedByPasses = true;
                break;
            }
        } else {
            passes = 0;
            board.PlayLegal(move, toMove);
            if (firstPlays) firstPlays->Note(move, toMove);
            ++result.moves;
            result.blackMinusWhiteMoves += toMove == kBlack ? 1 : -1;
        }
        // Must run before last is overwritten.
        previous = last;
        last = move;
        toMove = Opponent(toMove);
    }
    return result;
}

int AreaScore(const Board& board) {
    // Stones count for their colour; only the empty points need their neighbours read.
    int score = board.StoneCount(kBlack) - board.StoneCount(kWhite);
    for (int i = 0; i < board.EmptyCount(); ++i) {
        // Points with mixed or empty neighbours count for nobody: 40 black and 35 white stones,
        // with 4 black and 2 white points, score 7.
        const Color owner = FinalOwner(board, board.EmptyAt(i));
        if (owner == kBlack) ++score;
        if (owner == kWhite) --score;
    }
    return score;
}

}  // namespace igo
