#pragma once
// The device services on SDL: the system browser, quitting through the frame loop, and the
// display's size; the stone sound through SDL_mixer.

#include <functional>

#include "platform/DeviceServices.h"
#include "platform/sdl/SoundPlayer.h"

namespace app {

class SdlDevice : public platform::DeviceServices {
  public:
    SdlDevice(std::function<void()> quit, std::function<std::pair<int, int>()> displaySize)
        : m_quit(std::move(quit)), m_displaySize(std::move(displaySize)) {}

    bool OpenUrl(const std::string& url) override;
    void Quit() override { m_quit(); }
    int DisplayPixelWidth() const override { return m_displaySize().first; }
    int DisplayPixelHeight() const override { return m_displaySize().second; }

  private:
    std::function<void()> m_quit;
    std::function<std::pair<int, int>()> m_displaySize;
};

class SdlSoundEffect : public platform::SoundEffect {
  public:
    SdlSoundEffect(const Platform::SoundPlayer& player, Platform::SoundClip clip)
        : m_player(player), m_clip(std::move(clip)) {}
    void PlayOneShot(float volume) override { m_player.Play(m_clip, volume); }

  private:
    const Platform::SoundPlayer& m_player;
    Platform::SoundClip m_clip;
};

}  // namespace app
