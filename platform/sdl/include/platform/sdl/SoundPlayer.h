#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace Platform {

// Mono 16-bit samples at `sampleRate`; the mixer converts them to its own format.
struct PcmSound {
    int sampleRate = 44100;
    std::span<const std::int16_t> samples;
};

class SoundClip {
  public:
    SoundClip() = default;
    explicit operator bool() const { return m_chunk != nullptr; }
    Mix_Chunk* Chunk() const { return m_chunk.get(); }

  private:
    friend class SoundPlayer;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unique_ptr<Mix_Chunk, ChunkDeleter> m_chunk;
};

// One-shot effects through SDL_mixer. Without an audio device the player is
// silent: clips load empty and Play reports false, the game goes on.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool IsOpen() const { return m_bOpen; }
    SoundClip Load(const PcmSound& sound) const;
    // volume 0 (silent) to 1 (full); true when a channel took the clip.
    bool Play(const SoundClip& clip, float volume) const;

  private:
    bool m_bOpen = false;
};

}  // namespace Platform
