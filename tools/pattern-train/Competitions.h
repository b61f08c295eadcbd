#pragma once
// Training positions as Bradley-Terry competitions: the move played won against every other
// legal move. Moves with the same features are one candidate with a count.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "search/MoveFeatures.h"

namespace patterntrain {

using igo::kFeatureGroupCount;

constexpr int32_t kNoFeature = -1;

struct Candidate {
    std::array<int32_t, kFeatureGroupCount> feature{};  // dense feature ids, kNoFeature for none
    int count = 0;                                      // legal moves with exactly these features
};

struct Competition {
    std::vector<Candidate> candidates;
    int winner = 0;  // the candidate the move played belongs to
};

// Dense ids for (group, value) pairs, pattern values being canonical codes.
class FeatureIndex {
  public:
    int32_t IdOf(int group, uint32_t value);
    int Size() const { return int(features_.size()); }
    std::pair<int, uint32_t> Feature(int32_t id) const { return features_[std::size_t(id)]; }

  private:
    std::map<std::pair<int, uint32_t>, int32_t> ids_;
    std::vector<std::pair<int, uint32_t>> features_;
};

}  // namespace patterntrain
