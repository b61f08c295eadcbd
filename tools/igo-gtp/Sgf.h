#pragma once
// The main line of an SGF (FF[4]) game record: SZ, KM, HA, AB, AW, PL and the B / W moves of
// the first variation; pass as B[] / W[] (or "tt" on up to 19 lines).

#include <optional>
#include <string>
#include <string_view>

#include "GameRecord.h"

namespace igo::gtp {

struct SgfResult {
    std::optional<GameRecord> record;
    std::string error;  // why there is no record
};

SgfResult ParseSgf(std::string_view text);
std::string WriteSgf(const GameRecord& record);

}  // namespace igo::gtp
