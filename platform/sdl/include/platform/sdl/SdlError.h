#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// Raised when SDL or one of its companion libraries refuses a request the
// game cannot run without (a window, a renderer, the font).
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "what: <SDL_GetError()>" — the text a PlatformError carries.
std::string SdlFailure(const std::string& what);

}  // namespace Platform
