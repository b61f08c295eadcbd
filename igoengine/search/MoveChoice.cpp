#include "search/MoveChoice.h"

#include <cmath>

#include "search/Settlement.h"

namespace igo {
namespace {

constexpr double kSettled = 0.8;        // ownership share that makes a point settled
constexpr double kHeld = 0.5;           // ownership share of its neighbours
constexpr double kSameResult = 0.03;    // win rates this close count as equal
constexpr double kClearlyBetter = 0.1;  // a win-rate lead that shows a move matters
constexpr double kMinimalGain = 0.75;   // points a move must gain after the opponent passed
constexpr int kMeasuredPass = 30;       // playouts after a pass that make its margin trustworthy
// A side whose move wins less often than this does not pass first: the pass would concede the
// game (the count agreeing with its own misjudged groups), a move may still find a wrong answer.
constexpr double kLosing = 0.1;

const RootMove* PickAmongGood(const std::vector<const RootMove*>& moves, const LevelConfig& config,
                              Rng& rng) {
    const RootMove* best = moves.front();
    if (config.choiceWindow <= 0 || best->visits == 0) return best;
    std::vector<const RootMove*> eligible;
    std::vector<double> weights;
    double total = 0;
    for (const RootMove* m : moves) {
        const bool closeEnough = m->visits >= best->visits * (1.0 - config.choiceWindow);
        if (m != best && (!closeEnough || m->discouraged)) continue;
        const double w = std::pow(double(m->visits), 1.0 / config.choiceTemperature);
        eligible.push_back(m);
        weights.push_back(w);
        total += w;
    }
    double r = rng.Uniform() * total;
    for (size_t i = 0; i < eligible.size(); ++i) {
        r -= weights[i];
        if (r < 0) return eligible[i];
    }
    return best;
}

// A move inside a settled area is useless unless it wins clearly more often than the moves
// outside (the ownership itself may come from playing it: the move that saves a group makes
// the area around it look safe).
bool IsUseless(const RootMove& chosen, const std::vector<const RootMove*>& playable, const RootMove* pass,
               const ChoiceContext& context) {
    if (!InSettledArea(context.board, chosen.move, context.toMove, context.ownership)) return false;
    const RootMove* reference = nullptr;
    for (const RootMove* m : playable) {
        if (m->visits > 0 && !InSettledArea(context.board, m->move, context.toMove, context.ownership)) {
            reference = m;
            break;
        }
    }
    if (!reference && pass && pass->visits >= kMeasuredPass) reference = pass;
    return !reference || chosen.winRate - reference->winRate < kClearlyBetter;
}

// After the opponent passed: whether ending the game by a pass is as good as `chosen`.
bool EndingGainsAsMuch(const RootMove& chosen, const RootMove* pass, const ChoiceContext& context) {
    // Ending a won game is right once no boundary is left open.
    if (MarginIfEndedNow(context) > 0 && !HasOpenBoundary(context.board, context.ownership)) return true;
    // Inside settled territory a move gains nothing in the count: filling our own loses a
    // point, and an invasion only works against random replies. Few playouts (a slow
    // machine, a low level) must not make it look otherwise.
    if (InSettledArea(context.board, chosen.move, context.toMove, context.ownership)) return true;
    // The playouts after our pass carry the same errors as those after the move, so
    // comparing the two measures what the move itself gains.
    const bool passMeasured = pass && pass->visits >= kMeasuredPass;
    const double marginAfterPass = passMeasured ? pass->meanMargin : MarginIfEndedNow(context);
    return chosen.visits > 0 && chosen.meanMargin - marginAfterPass < kMinimalGain;
}

// Instead of the pass that would end the game: a capture it still owes (a race the count
// would have to guess), when the search allows that move.
Point PassOrOwedCapture(const std::vector<RootMove>& moves, const ChoiceContext& context) {
    const Point capture = OwedCapture(context.board, context.toMove);
    for (const RootMove& m : moves) {
        if (m.move == capture) return capture;
    }
    return kPass;
}

}  // namespace

bool InSettledArea(const Board& board, Point p, Color c, const Ownership& ownership) {
    const double own = ownership.For(c, p);
    if (std::abs(own) < kSettled) return false;
    const double side = own > 0 ? 1 : -1;
    bool settled = true;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] == kBorder) return;
        // Next to an own stone the move is about that stone, however lost it looks.
        if (side < 0 && board[q] == c) settled = false;
        if (ownership.For(c, q) * side < kHeld) settled = false;
    });
    return settled;
}

double MarginIfEndedNow(const ChoiceContext& context) {
    const double black = AreaNow(context.board, context.ownership) - context.placedDifference - context.komi;
    return context.toMove == kBlack ? black : -black;
}

Point ChooseMove(const std::vector<RootMove>& moves, const ChoiceContext& context, Rng& rng) {
    std::vector<const RootMove*> playable;
    const RootMove* pass = nullptr;
    for (const RootMove& m : moves) {
        if (m.move != kPass) playable.push_back(&m);
        if (m.move == kPass) pass = &m;
    }
    if (playable.empty()) return kPass;

    const RootMove* chosen = PickAmongGood(playable, context.config, rng);
    if (IsUseless(*chosen, playable, pass, context)) {
        const RootMove* alternative = nullptr;
        const double bar = playable.front()->winRate - kSameResult;
        for (const RootMove* m : playable) {
            if (m->winRate >= bar &&
                !InSettledArea(context.board, m->move, context.toMove, context.ownership)) {
                alternative = m;
                break;
            }
        }
        // A pass hands the opponent a free move: only when the playouts show it costs nothing.
        const bool passIsAsGood =
            pass && pass->visits >= kMeasuredPass && pass->winRate >= chosen->winRate - kSameResult;
        const bool losing = chosen->winRate < kLosing;
        if (alternative) {
            chosen = alternative;
        } else if (passIsAsGood && !losing) {
            return kPass;
        }
    }
    const bool measured = context.ownership.Playouts() > 0;
    if (context.opponentPassed && measured && EndingGainsAsMuch(*chosen, pass, context)) {
        return PassOrOwedCapture(moves, context);
    }
    return chosen->move;
}

}  // namespace igo
