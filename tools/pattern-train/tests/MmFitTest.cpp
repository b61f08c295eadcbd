#include <gtest/gtest.h>

#include <random>

#include "MmFit.h"
#include "Prediction.h"

namespace patterntrain {
namespace {

// Feature ids of the synthetic model: a capture feature, and two values of the line group.
constexpr int32_t kCaptureId = 0, kNearId = 1, kFarId = 2;

Candidate Kind(bool capture, bool near, int count) {
    Candidate c;
    c.feature.fill(kNoFeature);
    if (capture) c.feature[igo::kCaptureGroup] = kCaptureId;
    c.feature[igo::kLineGroup] = near ? kNearId : kFarId;
    c.count = count;
    return c;
}

// Positions whose winner is drawn with the chance the true strengths give each move.
std::vector<Competition> Sample(const std::vector<double>& truth, int positions) {
    std::mt19937 rng(7);
    std::vector<Competition> out;
    for (int i = 0; i < positions; ++i) {
        Competition c;
        c.candidates = {Kind(true, true, 1), Kind(true, false, 1 + i % 3), Kind(false, true, 5),
                        Kind(false, false, 20)};
        std::vector<double> weights;
        for (const Candidate& k : c.candidates) weights.push_back(k.count * CandidateStrength(k, truth));
        c.winner = std::discrete_distribution<int>(weights.begin(), weights.end())(rng);
        out.push_back(c);
    }
    return out;
}

TEST(MmFit, RecoversTheStrengthsThatDrewTheWinners) {
    const std::vector<double> truth = {6.0, 1.0, 0.25};
    const std::vector<Competition> data = Sample(truth, 4000);
    const std::vector<double> fit = FitStrengths(data, 3, FitOptions{30, 1.0});
    EXPECT_NEAR(fit[kCaptureId], 6.0, 6.0 * 0.15);
    EXPECT_NEAR(fit[kNearId] / fit[kFarId], 4.0, 4.0 * 0.15);
    EXPECT_GT(MeanLogLikelihood(data, fit), MeanLogLikelihood(data, {1.0, 1.0, 1.0}));
}

TEST(MmFit, TheVirtualGamesKeepAFeatureSeenOnceNearOne) {
    // The capture won its only competition against ten other moves: without the prior its
    // strength would grow without end. With one virtual win and loss against strength 1 the
    // fixed point solves c (1 / (c + 10) + 2 / (c + 1)) = 2, that is c = 5.
    Competition once;
    once.candidates = {Kind(true, true, 1), Kind(false, true, 10)};
    once.winner = 0;
    const std::vector<double> fit = FitStrengths({once}, 3, FitOptions{50, 1.0});
    EXPECT_NEAR(fit[kCaptureId], 5.0, 0.01);
    const std::vector<double> weakPrior = FitStrengths({once}, 3, FitOptions{50, 0.05});
    EXPECT_GT(weakPrior[kCaptureId], 2 * fit[kCaptureId]);
}

struct TieCase {
    std::vector<double> scores;
    int played;
    int k;
    double chance;
};

class TopK : public ::testing::TestWithParam<TieCase> {};

TEST_P(TopK, CountsTiesByTheirChance) {
    const TieCase& t = GetParam();
    EXPECT_DOUBLE_EQ(TopKChance(t.scores, t.played, t.k), t.chance);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopK,
                         ::testing::Values(TieCase{{3, 1, 2}, 0, 1, 1.0}, TieCase{{3, 1, 2}, 2, 1, 0.0},
                                           TieCase{{3, 1, 2}, 2, 2, 1.0}, TieCase{{3, 1, 3, 2}, 0, 1, 0.5},
                                           TieCase{{3, 1, 3, 2}, 2, 2, 1.0},
                                           TieCase{{1, 1, 1, 1}, 3, 1, 0.25},
                                           TieCase{{1, 1, 1, 1}, 3, 5, 1.0},
                                           TieCase{{5, 1, 1, 1}, 1, 2, 1.0 / 3}));

}  // namespace
}  // namespace patterntrain
