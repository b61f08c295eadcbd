#pragma once
// Hunter's minorization-maximization for the generalized Bradley-Terry model: each feature's
// strength is its wins divided by its share of every competition it took part in, updated one
// feature group at a time. A virtual win and loss against a feature of strength 1 keep rarely
// seen features near 1.

#include <vector>

#include "Competitions.h"

namespace patterntrain {

struct FitOptions {
    int iterations = 10;
    double priorGames = 1.0;  // virtual wins, and as many virtual losses, per feature
};

// Strength of every feature of `featureCount`, starting from 1.
std::vector<double> FitStrengths(const std::vector<Competition>& competitions, int featureCount,
                                 const FitOptions& options);

// Mean log-likelihood of the winners.
double MeanLogLikelihood(const std::vector<Competition>& competitions, const std::vector<double>& strengths);

double CandidateStrength(const Candidate& candidate, const std::vector<double>& strengths);

}  // namespace patterntrain
