/*
 * Asks fontconfig for the font files of the screen font and turns an unsuitable answer into a
 * FontNotFoundError. Each search loads its own configuration, takes the best match for a pattern,
 * checks that match and copies out its file path. The check is essential because fontconfig offers
 * the nearest font it has, even when that is not the one requested. OpenScreenFont joins the two
 * searches: the Japanese font is the main face, the digit font the front one.
 */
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
    // The language set belongs to the pattern, so it is not destroyed here. Only an exact language
    // match counts; a font for the same language in another territory does not.
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, AsFc(language)) == FcLangEqual;
}

bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font can list several family names, for instance one per language, so the index runs until
    // fontconfig reports no further match.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, AsFc(family)) == 0) return true;
    return false;
}

std::string MissingFontText(const std::string& pattern, const std::string& language) {
    return "No installed font covers the language \"" + language + "\" (fontconfig pattern \"" + pattern +
           "\")";
}

PatternPtr BestMatch(FcConfig* config, const std::string& pattern) {
    PatternPtr query(FcNameParse(AsFc(pattern)));
    if (!query) return nullptr;
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, the second fills in what the pattern still leaves open.
    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(config, query.get(), &result));
}

std::string FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);  // copied before the match is freed
}

}  // namespace

std::string FindFontFile(const std::string& pattern, const std::string& language) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config)
        throw FontNotFoundError("fontconfig could not be initialised; " + MissingFontText(pattern, language));
    PatternPtr match = BestMatch(config.get(), pattern);
    // No match, a match lacking the language and a match without a file all end as an empty
    // string, and so in the same exception.
    const std::string file = match && Covers(match.get(), language) ? FileOf(match.get()) : std::string();
    if (file.empty()) throw FontNotFoundError(MissingFontText(pattern, language));
    return file;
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

std::string FindDigitFontFile() {
    const std::string family = "Liberation Sans";
    ConfigPtr config(FcInitLoadConfigAndFonts());
    // fontconfig answers with some other family when this one is missing: not good enough here.
    PatternPtr match = config ? BestMatch(config.get(), family) : nullptr;
    // The family name is compared without regard to case, and any one of the font's names may fit.
    const std::string file = match && HasFamily(match.get(), family) ? FileOf(match.get()) : std::string();
    if (file.empty())
        throw FontNotFoundError("No installed font of the family \"" + family +
                                "\"; install the Debian package fonts-liberation2");
    return file;
}

// Throws FontNotFoundError if either font is missing; there is no fallback to the main face alone.
FontFace OpenScreenFont() {
    return FontFace(FindJapaneseFontFile(), FindDigitFontFile());
}

}  // namespace Platform
