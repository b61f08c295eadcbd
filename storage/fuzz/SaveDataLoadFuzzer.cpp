// The settings record takes any bytes: it loads from 238 or more and is refused below that.
#include <cstddef>
#include <cstdint>
#include <span>

#include "GameSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameSaveData record;
    const bool loaded = record.Load(std::span(data, size));
    if (loaded != (size >= GameSaveData::STORED_SIZE)) __builtin_trap();
    if (loaded && record.GetBytes().size() != GameSaveData::STORED_SIZE) __builtin_trap();
    return 0;
}
