// Built only while the territory module is absent from the tree: no estimator.

#include "api/Modules.h"

namespace igo::api {

std::unique_ptr<TerritoryEstimator> MakeTerritoryEstimator() { return nullptr; }

}  // namespace igo::api
