/*
 * Holds the fixed table of character designs that drives the drawing code. A row picks the shapes
 * through enums, the palette through eight colours and the scatter of small items through a seed,
 * so a character can be changed here without touching the painters. Rows are in pack order, and
 * moving one changes which character a pack position refers to.
 */
#include "Characters.h"

namespace samplepack {
namespace {

// Keeps the rows short; the colours it makes are opaque, since Hex defaults alpha to 1.
Colour H(std::uint32_t rgb) {
    return Colour::Hex(rgb);
}

}  // namespace

const std::array<CharacterDesign, kCharacterCount>& SampleCharacters() {
    // Values are matched to CharacterDesign's fields by position, so a field added or moved there
    // must be added or moved in each row. The colours run hair, eyes, outfit, accent, sky top, sky
    // bottom, far land, near land. In the first row 0xf2a7c0 is the hair, 0xe8436a the accent,
    // 0x7fba6a the near land and 11 the seed. Eight neighbours of one type mean that a swapped
    // pair still compiles. Too many rows fail to compile, but a missing row leaves a last entry
    // with a null name, so kCharacterCount must change together with the table.
    static const std::array<CharacterDesign, kCharacterCount> characters = {{
        {"さくら", HairStyle::Long, Accessory::Flower, Outfit::Sailor, Land::Hills, Particles::Petals, false,
         H(0xf2a7c0), H(0xd0466f), H(0x2f3f73), H(0xe8436a), H(0x9fd3f5), H(0xfde6ef), H(0xb7d98b),
         H(0x7fba6a), 11},
        {"あおい", HairStyle::Bob, Accessory::StarClip, Outfit::Blouse, Land::Sea, Particles::Bubbles, false,
         H(0x3e6fc9), H(0x2aa3d8), H(0xf7f7fb), H(0x2f7fd6), H(0x4fb3ea), H(0xd9f3fb), H(0x3d8fcf),
         H(0x2b6fb0), 23},
        {"ひなた", HairStyle::TwinTails, Accessory::Bow, Outfit::Hoodie, Land::Hills, Particles::Sparkles,
         false, H(0xf0a040), H(0x6b8f2a), H(0xfbd34d), H(0xe85d2c), H(0x7cc8f2), H(0xfff4c9), H(0x9ccc5a),
         H(0x5ea33d), 37},
        {"もみじ", HairStyle::Ponytail, Accessory::Leaf, Outfit::Kimono, Land::Hills, Particles::Leaves,
         false, H(0x9b3b2a), H(0xb5532a), H(0xc8453a), H(0xf2b84b), H(0xf3b27a), H(0xfde3c2), H(0xd9824a),
         H(0xa8502f), 41},
        {"ゆき", HairStyle::Long, Accessory::Hairband, Outfit::Hoodie, Land::Hills, Particles::Snow, false,
         H(0xe9eef7), H(0x6f8fd8), H(0x8fb6e8), H(0x5f7fcf), H(0xa8bde0), H(0xeef3fb), H(0xdfe8f4),
         H(0xc5d3ea), 53},
        {"つばき", HairStyle::Bob, Accessory::Flower, Outfit::Kimono, Land::Town, Particles::Petals, false,
         H(0x2b2230), H(0xc0283f), H(0x2e4a3a), H(0xd9283f), H(0xf0c8a8), H(0xfbeee2), H(0x8a6f6a),
         H(0x5c4a4a), 67},
        {"ほたる", HairStyle::SideBraid, Accessory::MoonClip, Outfit::Blouse, Land::Hills,
         Particles::Fireflies, true, H(0x2f4a3a), H(0x8fcf4f), H(0x3b5b7a), H(0xd8e86a), H(0x0f1f3f),
         H(0x29476a), H(0x1f3a3a), H(0x142a2a), 71},
        {"すみれ", HairStyle::Long, Accessory::Bow, Outfit::Blouse, Land::Hills, Particles::Sparkles, false,
         H(0x7a4fb0), H(0x9b5fd0), H(0x4a3a7a), H(0xb48ae8), H(0xb7a6e8), H(0xf1e6fb), H(0xa58fd0),
         H(0x7d67b3), 83},
        {"こはる", HairStyle::Short, Accessory::Flower, Outfit::Sailor, Land::Hills, Particles::Petals, false,
         H(0xb07a4f), H(0x8a5a2f), H(0xf4f1ea), H(0x3f7fd0), H(0x9fd8f0), H(0xf5fbe6), H(0xc9e08f),
         H(0x93c45f), 97},
        {"りん", HairStyle::Ponytail, Accessory::Glasses, Outfit::Kimono, Land::Bamboo, Particles::Leaves,
         false, H(0x1f2430), H(0x3f6f5a), H(0x2f5f4a), H(0xe8e2d0), H(0xcfe8c8), H(0xf2f8ea), H(0x7fb07a),
         H(0x4f8a5a), 101},
        {"みお", HairStyle::TwinTails, Accessory::StarClip, Outfit::Sailor, Land::Sea, Particles::Bubbles,
         false, H(0x2f9f9f), H(0x1f8fa0), H(0x1f3f6f), H(0xf2d04b), H(0x6fd0e0), H(0xe0f8f6), H(0x3fb5c0),
         H(0x2a8f9f), 113},
        {"ななみ", HairStyle::Long, Accessory::Leaf, Outfit::Hoodie, Land::Sea, Particles::Sparkles, false,
         H(0xe0704f), H(0xd05f3f), H(0x5f7fb0), H(0xf0a04f), H(0xf08a5f), H(0xfbd9a8), H(0xd9705f),
         H(0x8a4f7a), 127},
        {"しずく", HairStyle::Short, Accessory::Hairband, Outfit::Blouse, Land::Town, Particles::Rain, false,
         H(0x8fb0d8), H(0x4f7fc0), H(0xf2e8d8), H(0x5f9fd8), H(0x9fb0c8), H(0xe2e8f0), H(0x9aa8b8),
         H(0x707f92), 131},
        {"あかり", HairStyle::SideBraid, Accessory::Bow, Outfit::Kimono, Land::Town, Particles::Lanterns,
         true, H(0xe8b84f), H(0xd0702f), H(0x3a2f6a), H(0xe84f3f), H(0x1a1640), H(0x5a3a6a), H(0x2a2040),
         H(0x1a1430), 149},
    }};
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return characters;
}

}  // namespace samplepack
