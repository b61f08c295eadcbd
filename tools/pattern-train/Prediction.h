#pragma once
// How often a move model ranks the move played first, or among its first five, on held-out
// games. Ties are broken at random, so a tie counts by its chance.

#include <functional>
#include <vector>

#include "GamePositions.h"
#include "GameRecord.h"

namespace patterntrain {

struct Accuracy {
    double top1 = 0;
    double top5 = 0;
    int positions = 0;
};

// Scores every candidate of a position (higher is more likely played).
using MoveScorer = std::function<void(const Position&, std::vector<double>& scores)>;

// Chance that the candidate `played` is among the first k when ties are ordered at random.
double TopKChance(const std::vector<double>& scores, int played, int k);

Accuracy MeasureAccuracy(const std::vector<countcheck::GameRecord>& games, const MoveScorer& scorer);

}  // namespace patterntrain
