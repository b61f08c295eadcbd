/*
 * Plays short PCM sounds through SDL_mixer. Load wraps the samples in a WAV image in memory and
 * lets the mixer decode it; Play starts the resulting clip on one of eight voices. Both depend on
 * m_bOpen, set once the audio device has opened: without it Load returns an empty clip and Play
 * returns false.
 */
#include "platform/sdl/SoundPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {
namespace {

constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerChunkSize = 512;  // short, so a stone click follows the tap closely
constexpr int kVoices = 8;

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    // The array's fifth element is the terminating zero, which a chunk tag must not contain.
    out.insert(out.end(), tag, tag + 4);
}

// A RIFF/WAVE image of mono 16-bit PCM, which SDL_mixer converts on load.
std::vector<std::uint8_t> WaveFileOf(const PcmSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    AppendTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, 236 here
    // and 244 in the whole image.
    AppendLittleEndian(out, 36 + dataBytes, 4);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2);  // PCM
    AppendLittleEndian(out, 1, 2);  // mono
    AppendLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; at 44100 the first is
    // 88200.
    AppendLittleEndian(out, rate * 2, 4);
    AppendLittleEndian(out, 2, 2);
    AppendLittleEndian(out, 16, 2);
    AppendTag(out, "data");
    AppendLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : sound.samples) AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace

void SoundClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundPlayer::SoundPlayer() {
    if (Mix_OpenAudio(kMixerRate, AUDIO_S16SYS, kMixerChannels, kMixerChunkSize) != 0) return;
    Mix_AllocateChannels(kVoices);
    m_bOpen = true;
}

SoundPlayer::~SoundPlayer() {
    if (m_bOpen) {
        // Voices are stopped before the device they play on is closed.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
}

SoundClip SoundPlayer::Load(const PcmSound& sound) const {
    SoundClip clip;
    if (!m_bOpen || sound.samples.empty() || sound.sampleRate <= 0) return clip;
    const std::vector<std::uint8_t> wave = WaveFileOf(sound);
    SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    // The 1 makes the mixer close the stream. The samples are converted during loading, so wave
    // may go when this method returns.
    if (stream != nullptr) clip.m_chunk.reset(Mix_LoadWAV_RW(stream, 1));
    return clip;
}

bool SoundPlayer::Play(const SoundClip& clip, float volume) const {
    if (!m_bOpen || !clip) return false;
    // The volume goes on the voice before it starts, so no sample plays louder;
    // with every voice busy the oldest one gives way to the new click.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return false;
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
    return Mix_PlayChannel(channel, clip.Chunk(), 0) == channel;
}

}  // namespace Platform
