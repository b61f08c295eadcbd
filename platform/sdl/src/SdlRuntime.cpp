#include "platform/sdl/SdlRuntime.h"

#include "platform/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Platform {
namespace {

void ConfigureHints(const SdlRuntimeOptions& options) {
    if (options.headless) {
        // Over whatever the environment says: headless means headless.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Touches arrive as touch events; the synthetic mouse copies are filtered
    // by the input translator, and mouse clicks must not become touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back key reaches the game instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

}  // namespace

SdlRuntime::SdlRuntime(const SdlRuntimeOptions& options) {
    ConfigureHints(options);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw PlatformError(SdlFailure("SDL_Init"));
    // A machine without a sound device still plays: silently.
    m_bAudio = options.audio && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        SDL_Quit();
        throw PlatformError(SdlFailure("IMG_Init(PNG)"));
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        throw PlatformError(SdlFailure("TTF_Init"));
    }
}

SdlRuntime::~SdlRuntime() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace Platform
