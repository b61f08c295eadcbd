#pragma once
// Game records to competitions over the engine's move features.

#include <vector>

#include "Competitions.h"
#include "GameRecord.h"

namespace patterntrain {

// The random opening moves of the self-play games teach nothing.
constexpr int kRandomOpeningMoves = 4;

std::vector<Competition> BuildCompetitions(const std::vector<countcheck::GameRecord>& games,
                                           FeatureIndex& index);

}  // namespace patterntrain
