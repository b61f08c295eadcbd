#pragma once

#include <SDL_rwops.h>

#include <cstdint>
#include <vector>

namespace Platform {

// A write-only SDL stream appending to `target`; closing it frees the stream,
// never the vector, which must outlive it.
SDL_RWops* OpenGrowingSink(std::vector<std::uint8_t>& target);

}  // namespace Platform
