/*
 * Plays generated tones through SoundPlayer and asks SDL_mixer directly what is sounding and how
 * loudly. It also covers more plays than voices, and empty clips, which are refused.
 */
#include "HeadlessSdl.h"
#include "platform/sdl/SoundPlayer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Platform {
namespace {

std::vector<std::int16_t> Tone(int samples) {
    std::vector<std::int16_t> tone(samples);
    for (int i = 0; i < samples; ++i) tone[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
    return tone;
}

TEST(SoundPlayer, PlaysAClipAtTheVolumeAsked) {
    ASSERT_TRUE(HeadlessSdl::Runtime().HasAudio());
    SoundPlayer player;
    ASSERT_TRUE(player.IsOpen());
    // Long enough to be still playing when the channels are inspected below.
    const std::vector<std::int16_t> tone = Tone(22050);
    const SoundClip clip = player.Load({22050, tone});
    ASSERT_TRUE(clip);
    ASSERT_TRUE(player.Play(clip, 0.25f));
    int playing = 0;
    // Passing -1 only asks for the number of channels and changes nothing; the -1 given to
    // Mix_Volume likewise reads the volume.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) {
            ++playing;
            EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
        }
    EXPECT_EQ(playing, 1);
}

TEST(SoundPlayer, MoreClicksThanVoicesStillPlay) {
    SoundPlayer player;
    const std::vector<std::int16_t> tone = Tone(44100);
    const SoundClip clip = player.Load({44100, tone});
    // The clips are started back to back and overlap, so Play must succeed even when earlier ones
    // still hold the voices.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(player.Play(clip, 1.0f)) << i;
}

TEST(SoundPlayer, NothingToPlayIsRefused) {
    SoundPlayer player;
    EXPECT_FALSE(player.Load({44100, {}}));
    EXPECT_FALSE(player.Play(SoundClip{}, 1.0f));
}

}  // namespace
}  // namespace Platform
