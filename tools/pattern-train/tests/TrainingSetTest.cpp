#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "TrainingSet.h"

namespace patterntrain {
namespace {

// Four opening moves (not learned from), then a stone, a pass and three more stones.
const char* kGame =
    "game test-1\nsize 9\nkomi 6.5\nlevel 5\n"
    "moves B:E5 W:C3 B:G3 W:C7 B:D4 W:pass B:D3 W:D2 B:C2\n"
    "score W+1.5\ndead \nseki \nend\n";

std::vector<countcheck::GameRecord> Games() {
    std::istringstream in(kGame);
    std::ostringstream errors;
    std::vector<countcheck::GameRecord> games = countcheck::ReadGames(in, errors);
    EXPECT_EQ(errors.str(), "");
    return games;
}

TEST(TrainingSet, EachStonePlayedAfterTheOpeningIsOneCompetitionOverTheLegalMoves) {
    FeatureIndex index;
    const std::vector<Competition> competitions = BuildCompetitions(Games(), index);
    ASSERT_EQ(competitions.size(), 4u);  // D4, D3, D2, C2
    const int stonesBefore[] = {4, 5, 6, 7};
    for (size_t i = 0; i < competitions.size(); ++i) {
        const Competition& c = competitions[i];
        const int moves = std::accumulate(c.candidates.begin(), c.candidates.end(), 0,
                                          [](int n, const Candidate& k) { return n + k.count; });
        EXPECT_EQ(moves, 81 - stonesBefore[i]) << "position " << i;
        ASSERT_LT(size_t(c.winner), c.candidates.size());
    }
    // After the pass, the move D3 has no last move to be near.
    const Candidate& afterPass = competitions[1].candidates[size_t(competitions[1].winner)];
    EXPECT_EQ(afterPass.feature[igo::kLastDistanceGroup], kNoFeature);
    // D2 sits next to D3, the last move.
    const Candidate& nextToLast = competitions[2].candidates[size_t(competitions[2].winner)];
    EXPECT_EQ(index.Feature(nextToLast.feature[igo::kLastDistanceGroup]),
              std::make_pair(int(igo::kLastDistanceGroup), 2u));
}

TEST(TrainingSet, PatternsAreStoredByTheirCanonicalCode) {
    FeatureIndex index;
    BuildCompetitions(Games(), index);
    for (int32_t id = 0; id < index.Size(); ++id) {
        const auto [group, value] = index.Feature(id);
        if (group == igo::kPatternGroup) {
            EXPECT_EQ(igo::CanonicalPattern(value), value);
        }
    }
}

}  // namespace
}  // namespace patterntrain
