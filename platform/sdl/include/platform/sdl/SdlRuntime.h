#pragma once

namespace Platform {

struct SdlRuntimeOptions {
    // Dummy video and audio drivers: the same code runs in CI without a display.
    bool headless = false;
    bool audio = true;
};

// Owns the process-wide initialisation of SDL, SDL_image and SDL_ttf.
// Exactly one lives while any window, font or sound exists.
class SdlRuntime {
  public:
    explicit SdlRuntime(const SdlRuntimeOptions& options = {});
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool HasAudio() const { return m_bAudio; }

  private:
    bool m_bAudio = false;
};

}  // namespace Platform
