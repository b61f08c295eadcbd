#pragma once

#include "platform/sdl/FontFace.h"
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

// The file of the font the digits, Latin letters and signs of the screens are drawn in: one
// whose zero has no slash through it (Liberation Sans). Throws FontNotFoundError naming the package
// to install when fontconfig has no such family.
std::string FindDigitFontFile();

// The face the screens are drawn in: the Japanese font, with the digit font in front of it.
FontFace OpenScreenFont();

// The same question for any fontconfig pattern and the language the match must cover.
std::string FindFontFile(const std::string& pattern, const std::string& language);

}  // namespace Platform
