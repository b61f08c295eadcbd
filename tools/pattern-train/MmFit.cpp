/*
 * Fits a strength for each feature so that the moves played become likely, a candidate's strength
 * being the product of its features' strengths. FitStrengths counts the wins once and then sweeps
 * over the groups; UpdateGroup changes the strengths in place, so the next group already works
 * with the new values. MeanLogLikelihood scores a set of strengths.
 */
#include "MmFit.h"

#include <cmath>

namespace patterntrain {
namespace {

// The wins of each feature: the winners that have it.
std::vector<double> Wins(const std::vector<Competition>& competitions, int featureCount) {
    std::vector<double> wins(size_t(featureCount), 0.0);
    for (const Competition& c : competitions) {
        for (int32_t f : c.candidates[size_t(c.winner)].feature)
            if (f != kNoFeature) wins[size_t(f)] += 1;
    }
    return wins;
}

// One MM step for the features of `group`; every other feature is held fixed.
void UpdateGroup(const std::vector<Competition>& competitions, int group, const std::vector<double>& wins,
                 const FitOptions& options, std::vector<double>& strengths) {
    std::vector<double> share(strengths.size(), 0.0);
    std::vector<char> inGroup(strengths.size(), 0);
    for (const Competition& c : competitions) {
        double total = 0;
        for (const Candidate& k : c.candidates) total += k.count * CandidateStrength(k, strengths);
        for (const Candidate& k : c.candidates) {
            const int32_t f = k.feature[size_t(group)];
            if (f == kNoFeature) continue;
            inGroup[size_t(f)] = 1;
            // Dividing by the feature's own strength leaves the product of the others, so
            // strengths must not be zero. Count 2, strength 6, own strength 3 and total 24 add 2 *
            // 6 / 3 / 24 = 1/6.
            share[size_t(f)] += k.count * CandidateStrength(k, strengths) / strengths[size_t(f)] / total;
        }
    }
    for (size_t f = 0; f < strengths.size(); ++f) {
        if (!inGroup[f]) continue;
        // The prior acts like priorGames wins and as many losses against an opponent of strength
        // 1. With 3 wins, share 2, strength 1 and priorGames 1, the result is 4 / 3.
        const double denominator = share[f] + 2 * options.priorGames / (strengths[f] + 1);
        strengths[f] = (wins[f] + options.priorGames) / denominator;
    }
}

}  // namespace

double CandidateStrength(const Candidate& candidate, const std::vector<double>& strengths) {
    double s = 1;
    for (int32_t f : candidate.feature)
        if (f != kNoFeature) s *= strengths[size_t(f)];
    return s;
}

std::vector<double> FitStrengths(const std::vector<Competition>& competitions, int featureCount,
                                 const FitOptions& options) {
    std::vector<double> strengths(size_t(featureCount), 1.0);
    const std::vector<double> wins = Wins(competitions, featureCount);
    for (int i = 0; i < options.iterations; ++i) {
        for (int g = 0; g < kFeatureGroupCount; ++g) UpdateGroup(competitions, g, wins, options, strengths);
    }
    return strengths;
}

double MeanLogLikelihood(const std::vector<Competition>& competitions, const std::vector<double>& strengths) {
    if (competitions.empty()) return 0;
    double sum = 0;
    for (const Competition& c : competitions) {
        double total = 0;
        for (const Candidate& k : c.candidates) total += k.count * CandidateStrength(k, strengths);
        // Four equally strong moves give log(1/4), about -1.39; values nearer 0 are better.
        sum += std::log(CandidateStrength(c.candidates[size_t(c.winner)], strengths) / total);
    }
    return sum / double(competitions.size());
}

}  // namespace patterntrain
