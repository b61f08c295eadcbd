#pragma once

#include <string>

namespace platform {

// A short sound loaded once and played many times.
class SoundEffect {
  public:
    virtual ~SoundEffect() = default;
    // Plays the sound once at `volume` (0 silent .. 1 full); overlapping plays are allowed.
    virtual void PlayOneShot(float volume) = 0;
};

// The device around the game: opening pages, leaving, the screen's size.
class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    // Opens an http or https address in the system browser; anything else is refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Asks the application to end after the current frame.
    virtual void Quit() = 0;
    virtual int DisplayPixelWidth() const = 0;
    virtual int DisplayPixelHeight() const = 0;
};

// Only web addresses may reach the browser.
inline bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace platform
