#pragma once

#include <cstdint>

namespace igo::joseki {

// Stone colours as the engine's boards hold them.
enum Colour : uint8_t { kEmpty = 0, kWhite = 1, kBlack = 2 };

constexpr uint8_t Opponent(uint8_t colour) {
    return colour == kBlack ? kWhite : kBlack;
}

}  // namespace igo::joseki
