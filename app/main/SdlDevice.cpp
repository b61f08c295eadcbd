/*
 * Passes web addresses to SDL and reports whether it succeeded.
 */
#include "SdlDevice.h"

#include <SDL.h>

namespace app {

bool SdlDevice::OpenUrl(const std::string& url) {
    if (!platform::IsWebAddress(url)) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace app
