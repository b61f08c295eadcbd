#pragma once

#include <cstdint>
#include <vector>

namespace Scenes {

inline constexpr int kStoneClickSampleRate = 44100;
inline constexpr double kStoneClickSeconds = 0.12;
// The loudest sample, as a share of full scale, leaving headroom for the mixer.
inline constexpr double kStoneClickPeak = 0.8;

// The sound of a stone set down on a wooden board: a sharp tap with a short
// hollow ring, mono 16-bit. Synthesised, the same on every run.
std::vector<std::int16_t> SynthesiseStoneClick(int sampleRate = kStoneClickSampleRate);

}  // namespace Scenes
