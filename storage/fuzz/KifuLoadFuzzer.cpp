// Any bytes handed to a game record must load or be refused, never crash or over-allocate;
// a record that loaded must also write itself out again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "GameKifuData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameKifuData record;
    if (record.Load(std::span(data, size))) {
        GameKifuData again;
        if (!again.Load(record.GetBytes())) __builtin_trap();
    }
    return 0;
}
