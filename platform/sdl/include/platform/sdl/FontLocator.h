#pragma once

#include "platform/sdl/SdlError.h"

#include <string>

namespace Platform {

// fontconfig's answer when nothing installed covers the language.
class FontNotFoundError : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

// The file of the best installed font for Japanese text (fontconfig ":lang=ja").
// Throws FontNotFoundError naming the font to install when the best match
// cannot show Japanese.
std::string FindJapaneseFontFile();

// The same question for any fontconfig pattern and the language the match must cover.
std::string FindFontFile(const std::string& pattern, const std::string& language);

}  // namespace Platform
