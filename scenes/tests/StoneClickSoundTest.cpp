/*
 * Checks the generated stone click as a buffer of 16-bit samples: its length, where and how high
 * it peaks, and how little energy is left at the end. Repeated calls must return identical
 * samples, and the length must follow the requested rate.
 */
#include "scenes/StoneClickSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Scenes {
namespace {

// Sums the squares over [from, to) in double, since one full-scale square is already about 1.07e9.
double Energy(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return sum;
}

TEST(StoneClickSound, IsAShortTapThatDiesAway) {
    const std::vector<std::int16_t> click = SynthesiseStoneClick();
    ASSERT_EQ(click.size(), std::size_t(kStoneClickSeconds * kStoneClickSampleRate));
    const auto loudest = std::max_element(click.begin(), click.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    // Samples per millisecond at 44100 Hz, so the 20 ms window below is 882 samples.
    const double ms = 44.1;
    EXPECT_LT(loudest - click.begin(), 5 * ms) << "the tap comes at once";
    EXPECT_NEAR(std::abs(*loudest), kStoneClickPeak * 32767, 2);
    EXPECT_EQ(click.front(), 0) << "no step at the start";
    const std::size_t window = std::size_t(20 * ms);
    EXPECT_LT(Energy(click, click.size() - window, click.size()), 1e-3 * Energy(click, 0, window));
    EXPECT_LT(std::abs(click.back()), 30) << "no step at the end";
}

TEST(StoneClickSound, SameEveryRunAndFollowsTheRate) {
    EXPECT_EQ(SynthesiseStoneClick(), SynthesiseStoneClick());
    EXPECT_EQ(SynthesiseStoneClick(22050).size(), std::size_t(kStoneClickSeconds * 22050));
}

}  // namespace
}  // namespace Scenes
