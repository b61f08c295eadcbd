/*
 * Builds error texts by appending SDL's current error message to the caller's words.
 */
#include "platform/sdl/SdlError.h"

#include <SDL.h>

namespace Platform {

std::string SdlFailure(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace Platform
