#include "scenes/StoneClickSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Scenes {
namespace {

// The resonances of board and stone: frequency (Hz), decay time (s), loudness.
struct Mode {
    double frequency;
    double decay;
    double amplitude;
};

constexpr Mode kModes[] = {
    {190, 0.018, 0.35},                                             // the board's hollow body
    {820, 0.024, 1.0},                                              // the slab of wood
    {1630, 0.020, 0.55}, {2470, 0.013, 0.42}, {3920, 0.008, 0.28},  // the stone itself
    {5230, 0.005, 0.2},
};

constexpr double kAttackSeconds = 0.0003;  // no click of the speaker cone before the tap
constexpr double kTapSeconds = 0.0015;     // the contact noise
constexpr double kReleaseSeconds = 0.02;   // the ring fades to silence, not cut off

double Resonance(double t) {
    double sum = 0;
    for (const Mode& mode : kModes)
        sum +=
            mode.amplitude * std::exp(-t / mode.decay) * std::sin(2 * std::numbers::pi * mode.frequency * t);
    return sum;
}

// Deterministic white noise in [-1, 1].
class Noise {
  public:
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 23) - 1;
    }

  private:
    std::uint32_t m_state = 0x1234567u;
};

}  // namespace

std::vector<std::int16_t> SynthesiseStoneClick(int sampleRate) {
    const auto count = static_cast<std::size_t>(kStoneClickSeconds * sampleRate);
    std::vector<double> signal(count);
    Noise noise;
    double previousNoise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // First difference: the tap's noise keeps only its bright part.
        const double white = noise.Next();
        const double tap = (white - previousNoise) * 0.5 * std::exp(-t / kTapSeconds);
        previousNoise = white;
        const double attack = std::min(1.0, t / kAttackSeconds);
        const double left = kStoneClickSeconds - t;
        const double release =
            left < kReleaseSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / kReleaseSeconds) : 1;
        signal[i] = attack * release * (Resonance(t) + tap);
    }
    double peak = 0;
    for (double v : signal) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(count);
    const double gain = peak > 0 ? kStoneClickPeak * 32767 / peak : 0;
    std::transform(signal.begin(), signal.end(), samples.begin(),
                   [gain](double v) { return static_cast<std::int16_t>(std::lround(v * gain)); });
    return samples;
}

}  // namespace Scenes
