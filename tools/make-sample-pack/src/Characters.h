#pragma once

#include "Colour.h"

#include <array>
#include <cstdint>

namespace samplepack {

enum class HairStyle { Long, Bob, TwinTails, Ponytail, Short, SideBraid };
enum class Accessory { Flower, Bow, Hairband, StarClip, Glasses, Leaf, MoonClip };
enum class Outfit { Sailor, Kimono, Blouse, Hoodie };
enum class Land { Hills, Sea, Bamboo, Town };
enum class Particles { Petals, Bubbles, Fireflies, Leaves, Snow, Rain, Lanterns, Sparkles };

struct CharacterDesign {
    const char* name;  // shown on the name plates
    HairStyle hair;
    Accessory accessory;
    Outfit outfit;
    Land land;
    Particles particles;
    bool night;  // moon and stars instead of the sun
    Colour hairColour;
    Colour eyeColour;
    Colour outfitColour;
    Colour accent;  // ribbons, ties, plate trim
    Colour skyTop;
    Colour skyBottom;
    Colour landFar;
    Colour landNear;
    std::uint32_t seed;
};

inline constexpr int kCharacterCount = 14;

// The characters of the sample pack, in pack order (cha001 first).
const std::array<CharacterDesign, kCharacterCount>& SampleCharacters();

}  // namespace samplepack
