#pragma once

#include "Characters.h"

#include "platform/sdl/RgbaImage.h"

#include <array>
#include <cstdint>
#include <vector>

namespace samplepack {

inline constexpr int kPictureSide = 1280;      // the cover and the pictures the screens show
inline constexpr int kThirdPictureSide = 640;  // loaded by the game but never shown

struct NameImages {
    Platform::RgbaImage gallery;  // for the gallery name plate
    Platform::RgbaImage board;    // for the board's player panel
};

// The eight PNG files of one character, in the pack's file order.
std::array<std::vector<std::uint8_t>, 8> DrawCharacterFiles(const CharacterDesign& design,
                                                            const NameImages& names);

}  // namespace samplepack
