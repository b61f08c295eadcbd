// The territory module behind TerritoryEstimator.

#include "api/Modules.h"
#include "territory/Territory.h"

namespace igo::api {
namespace {

// Forwards each request to EstimateTerritory and returns just the owner board from its result; the
// class has no fields, so it keeps nothing between calls.
class TerritoryModule final : public TerritoryEstimator {
  public:
    BoardArray Estimate(const Board& position, Color toMove, bool gameOver) override {
        return EstimateTerritory(position, toMove, {.gameOver = gameOver}).owner;
    }
};

}  // namespace

std::unique_ptr<TerritoryEstimator> MakeTerritoryEstimator() {
    return std::make_unique<TerritoryModule>();
}

}  // namespace igo::api
