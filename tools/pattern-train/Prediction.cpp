/*
 * Runs a scorer over every position of the held-out games past the opening moves and averages how
 * likely the move played is to rank first or among five.
 */
#include "Prediction.h"

#include <algorithm>

#include "TrainingSet.h"

namespace patterntrain {

double TopKChance(const std::vector<double>& scores, int played, int k) {
    const double mine = scores[size_t(played)];
    int better = 0, tied = 0;
    for (size_t i = 0; i < scores.size(); ++i) {
        if (int(i) == played) continue;
        if (scores[i] > mine) ++better;
        if (scores[i] == mine) ++tied;
    }
    // With ties in random order the move is equally likely to take any of the tied + 1 places
    // after the better ones, and k - better of these count. Scores 3, 1, 3 with the first played
    // and k = 1 give 1 / 2. The clamp covers more than k better moves, and a k reaching past the
    // tie.
    return std::clamp(double(k - better) / double(tied + 1), 0.0, 1.0);
}

Accuracy MeasureAccuracy(const std::vector<countcheck::GameRecord>& games, const MoveScorer& scorer) {
    Accuracy a;
    std::vector<double> scores;
    for (const countcheck::GameRecord& game : games) {
        ForEachPosition(game, kRandomOpeningMoves, [&](const Position& p) {
            scores.assign(p.candidates.size(), 0.0);
            scorer(p, scores);
            a.top1 += TopKChance(scores, p.played, 1);
            a.top5 += TopKChance(scores, p.played, 5);
            ++a.positions;
        });
    }
    if (a.positions > 0) {
        a.top1 /= a.positions;
        a.top5 /= a.positions;
    }
    return a;
}

}  // namespace patterntrain
