/*
 * Builds the hashing keys at compile time from one fixed seed, so they are ready before any
 * run-time initialisation and do not vary between runs.
 */
#include "core/Zobrist.h"

#include <array>

namespace igo {
namespace {

constexpr uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Keys {
    std::array<std::array<uint64_t, 3>, kArea> stone{};
    std::array<uint64_t, kArea> ko{};
    uint64_t toMove = 0;

    constexpr Keys() {
        uint64_t state = 0x1606;
        for (auto& k : stone) {
            // An empty point has the zero key, which changes nothing when combined by XOR.
            k[0] = 0;
            k[1] = SplitMix(state);
            k[2] = SplitMix(state);
        }
        // All keys come from one running state, so an added or reordered draw changes every key
        // after it.
        for (auto& k : ko) k = SplitMix(state);
        toMove = SplitMix(state);
    }
};

constexpr Keys kKeys;

}  // namespace

uint64_t ZobristKey(Point p, Color c) {
    return kKeys.stone[p][c];
}
uint64_t ZobristKoKey(Point p) {
    return kKeys.ko[p];
}
uint64_t ZobristToMoveKey() {
    return kKeys.toMove;
}

}  // namespace igo
