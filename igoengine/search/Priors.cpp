#include "search/Priors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "search/Ladder.h"
#include "search/MoveFeatures.h"
#include "search/PatternWeights.h"
#include "search/Shape3x3.h"
#include "search/Tactics.h"

namespace igo {
namespace {

// Extending to two liberties only helps when the ladder that follows fails.
void AddLadderEscape(const Board& board, Point p, Color c, Prior& prior) {
    Board after = board;
    after.PlayLegal(p, c);
    if (LadderCaptures(after, p)) {
        prior.Add(30, 0.1);
        prior.discouraged = true;
    } else {
        prior.Add(20, 0.75);
    }
}

// An atari that the opponent cannot escape captures; one that runs him out is mostly waste.
void AddAtari(const Board& board, Point p, Color c, Prior& prior) {
    const Color opp = Opponent(c);
    bool ataris = false;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] == opp && board.Liberties(q, 3) == 2) ataris = true;
    });
    if (!ataris) return;
    bool wins = false;
    Board after = board;
    after.PlayLegal(p, c);
    after.ForEachNeighbour(p, [&](Point q) {
        if (after[q] == opp && after.InAtari(q) && !EscapesAtari(after, q)) wins = true;
    });
    prior.Add(wins ? 20 : 5, wins ? 0.8 : 0.55);
}

void AddTactics(const Board& board, Point p, Color c, Prior& prior) {
    int captured = 0;
    const bool captures = Captures(board, p, c, &captured);
    if (captures) prior.Add(20 + std::min(captured, 10) * 2, 0.85);

    bool savesChain = false;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] == c && board.InAtari(q)) savesChain = true;
    });
    const int libs = LibertiesAfter(board, p, c, 3);
    if (savesChain && libs >= 3) prior.Add(20, 0.8);
    if (savesChain && libs == 2) AddLadderEscape(board, p, c, prior);
    if (!captures && libs >= 2) AddAtari(board, p, c, prior);

    if (libs <= 1 && !captures) {
        if (ChainSizeAfter(board, p, c) >= 2) {
            prior.Add(40, 0.05);
            prior.discouraged = true;
        } else {
            prior.Add(10, 0.3);
        }
    }
}

// Edge moves: the first line is for contact fights and the endgame only; the second and
// third lines matter in the open.
void AddLine(const Board& board, Point p, Prior& prior) {
    const int line = LineOf(board, p);
    if (line == 0) {
        if (StonesWithin(board, p, 1)) {
            prior.Add(10, 0.35);
        } else {
            prior.Add(50, 0.02);
            prior.discouraged = true;
        }
    } else if (!StonesWithin(board, p, 2)) {
        if (line == 1) {
            prior.Add(20, 0.25);
            prior.discouraged = true;
        } else if (line <= 3) {
            prior.Add(10, 0.65);
        }
    }
}

void AddShape(const Board& board, Point p, Color c, const PriorContext& context, Prior& prior) {
    if (IsGoodShape(NeighbourhoodCode(board, p), c)) prior.Add(10, 0.7);
    if (context.lastMove != kPass) {
        const int dx = std::abs(Board::X(p) - Board::X(context.lastMove));
        const int dy = std::abs(Board::Y(p) - Board::Y(context.lastMove));
        if (std::max(dx, dy) <= 2) prior.Add(5, 0.6);
    }
    if (board.Size() >= 9) AddLine(board, p, prior);
}

Prior HandPrior(const Board& board, Point p, Color c, const PriorContext& context) {
    Prior prior;
    prior.Add(10, 0.5);
    AddTactics(board, p, c, prior);
    AddShape(board, p, c, context, prior);
    return prior;
}

// How the learned strengths become equivalent playouts: the strongest move of the node starts
// at `top`, a move kRange times weaker (or more) at `bottom`, in between by the logarithm of
// the ratio.
struct ValueRange {
    double top;
    double bottom;
};
constexpr int kPatternVisits = 20;
constexpr double kRange = 1000.0;

// On 9 and 13 lines the tree reads deep and a gentle start leaves it room to find what the
// shapes miss; on 19 lines the shallow tree must keep to the moves the shapes favour.
ValueRange RangeFor(int boardSize) {
    return boardSize <= 13 ? ValueRange{0.8, 0.3} : ValueRange{0.9, 0.1};
}

// Moves the lowest levels must never pick: the first or second line far from any stone,
// running into a working ladder, a self-atari of several stones.
bool Discouraged(const Board& board, Point p, const MoveFeatures& features) {
    if (features.value[kSelfAtariGroup] == kSelfAtariChain) return true;
    if (features.value[kEscapeGroup] == kEscapeLadderCaught) return true;
    if (board.Size() < 9) return false;
    const int line = LineOf(board, p);
    return (line == 0 && !StonesWithin(board, p, 1)) || (line == 1 && !StonesWithin(board, p, 2));
}

void PatternPriors(const Board& board, const Point* moves, int count, Color c, const PriorContext& context,
                   const PatternWeights& weights, Prior* priors) {
    const MoveContext moveContext{context.lastMove, context.previousMove};
    double strengths[kArraySize];
    double best = 0;
    for (int i = 0; i < count; ++i) {
        const MoveFeatures features = ExtractFeatures(board, moves[i], c, moveContext);
        strengths[i] = weights.Strength(features);
        best = std::max(best, strengths[i]);
        priors[i].discouraged = Discouraged(board, moves[i], features);
    }
    const ValueRange range = RangeFor(board.Size());
    for (int i = 0; i < count; ++i) {
        const double closeness = std::max(0.0, 1.0 + std::log(strengths[i] / best) / std::log(kRange));
        priors[i].Add(kPatternVisits, range.bottom + (range.top - range.bottom) * closeness);
    }
}

}  // namespace

void Prior::Add(int n, double value) {
    visits += n;
    halfWins += int(std::lround(2.0 * n * value));
}

int LineOf(const Board& board, Point p) {
    const int x = Board::X(p), y = Board::Y(p), last = board.Size() - 1;
    return std::min(std::min(x, y), std::min(last - x, last - y));
}

bool StonesWithin(const Board& board, Point p, int distance) {
    const int x0 = Board::X(p), y0 = Board::Y(p);
    for (int y = y0 - distance; y <= y0 + distance; ++y) {
        for (int x = x0 - distance; x <= x0 + distance; ++x) {
            if (!board.OnBoard(x, y)) continue;
            const Color c = board[Board::At(x, y)];
            if (c == kBlack || c == kWhite) return true;
        }
    }
    return false;
}

void MovePriors(const Board& board, const Point* moves, int count, Color c, const PriorContext& context,
                const PatternWeights* weights, Prior* priors) {
    if (weights) {
        PatternPriors(board, moves, count, c, context, *weights, priors);
    } else {
        for (int i = 0; i < count; ++i) priors[i] = HandPrior(board, moves[i], c, context);
    }
    for (int i = 0; i < count; ++i) {
        if (context.InBook(moves[i])) priors[i].Add(40, 0.8);
    }
}

Prior PassPrior(bool fair) {
    Prior prior;
    prior.Add(10, fair ? 0.5 : 0.3);
    return prior;
}

Prior GameEndingPassPrior(const Prior* moves, int count) {
    Prior best = PassPrior(true);
    for (int i = 0; i < count; ++i) {
        if (moves[i].halfWins * best.visits > best.halfWins * moves[i].visits) best = moves[i];
    }
    best.discouraged = false;
    return best;
}

}  // namespace igo
