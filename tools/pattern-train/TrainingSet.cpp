/*
 * Turns each position after the opening into a competition: every candidate's features become ids,
 * and candidates with equal ids are merged into one kind with a count. The caller's FeatureIndex
 * is shared by all games, so the ids mean something only together with that index.
 */
#include "TrainingSet.h"

#include <map>

#include "GamePositions.h"

namespace patterntrain {
namespace {

using FeatureIds = std::array<int32_t, kFeatureGroupCount>;

FeatureIds IdsOf(const igo::MoveFeatures& features, FeatureIndex& index) {
    FeatureIds ids;
    for (int g = 0; g < kFeatureGroupCount; ++g) {
        const uint32_t value = features.value[size_t(g)];
        if (g == igo::kPatternGroup) {
            // Patterns with the same canonical code share one id, so what is learned from one
            // applies to the others.
            ids[size_t(g)] = index.IdOf(g, igo::CanonicalPattern(value));
        } else {
            ids[size_t(g)] = value == igo::kAbsent ? kNoFeature : index.IdOf(g, value);
        }
    }
    return ids;
}

Competition CompetitionOf(const Position& position, FeatureIndex& index) {
    std::map<FeatureIds, int> kinds;
    Competition competition;
    for (size_t i = 0; i < position.candidates.size(); ++i) {
        const igo::MoveFeatures features =
            igo::ExtractFeatures(position.board, position.candidates[i], position.toMove, position.context);
        const FeatureIds ids = IdsOf(features, index);
        // emplace keeps an existing entry, so it->second is the kind's place either way: a new
        // kind gets the next index, a repeated one only raises the count.
        const auto [it, added] = kinds.emplace(ids, int(competition.candidates.size()));
        if (added) competition.candidates.push_back(Candidate{ids, 0});
        ++competition.candidates[size_t(it->second)].count;
        // The winner is an index into the merged kinds, not into position.candidates.
        if (int(i) == position.played) competition.winner = it->second;
    }
    return competition;
}

}  // namespace

std::vector<Competition> BuildCompetitions(const std::vector<countcheck::GameRecord>& games,
                                           FeatureIndex& index) {
    std::vector<Competition> competitions;
    for (const countcheck::GameRecord& game : games) {
        ForEachPosition(game, kRandomOpeningMoves,
                        [&](const Position& p) { competitions.push_back(CompetitionOf(p, index)); });
    }
    return competitions;
}

}  // namespace patterntrain
