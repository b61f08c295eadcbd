/*
 * Gives each new (group, value) pair the next dense id, so ids index features_.
 */
#include "Competitions.h"

namespace patterntrain {

int32_t FeatureIndex::IdOf(int group, uint32_t value) {
    const auto [it, added] = ids_.emplace(std::make_pair(group, value), int32_t(features_.size()));
    if (added) features_.emplace_back(group, value);
    return it->second;
}

}  // namespace patterntrain
