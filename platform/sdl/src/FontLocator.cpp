#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Platform {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
// A configuration of our own, released after the question: the process-wide
// one of FcInit is never freed.
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

const FcChar8* AsFc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

bool Covers(FcPattern* font, const std::string& language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, AsFc(language)) == FcLangEqual;
}

std::string MissingFontText(const std::string& pattern, const std::string& language) {
    return "No installed font covers the language \"" + language + "\" (fontconfig pattern \"" + pattern +
           "\")";
}

}  // namespace

std::string FindFontFile(const std::string& pattern, const std::string& language) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config)
        throw FontNotFoundError("fontconfig could not be initialised; " + MissingFontText(pattern, language));
    PatternPtr query(FcNameParse(AsFc(pattern)));
    if (!query) throw FontNotFoundError(MissingFontText(pattern, language));
    FcConfigSubstitute(config.get(), query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), query.get(), &result));
    FcChar8* file = nullptr;
    if (!match || !Covers(match.get(), language) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw FontNotFoundError(MissingFontText(pattern, language));
    return reinterpret_cast<const char*>(file);  // copied before the match is freed
}

std::string FindJapaneseFontFile() {
    try {
        return FindFontFile(":lang=ja", "ja");
    } catch (const FontNotFoundError& error) {
        throw FontNotFoundError(
            std::string(error.what()) +
            "; install the Japanese font IPAGothic (Debian package fonts-ipafont-gothic)");
    }
}

}  // namespace Platform
