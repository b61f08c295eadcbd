/*
 * Fills one settings object in layers, each written over the last: build values, environment,
 * command line. A single table ties each string setting to its flag, variable and field, and the
 * environment pass, the parser and the usage text all walk it. The environment comes in as a
 * callable, so a caller can supply other values than the process's own. A result carries settings
 * only if every argument was understood.
 */
#include "AppSettings.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "AppBuildConfig.h"

namespace app {
namespace {

struct StringOption {
    const char* flag;
    const char* env;
    std::string AppSettings::*field;
};

// A new string option needs just its field and a row here; parsing and usage text follow from the
// table.
constexpr StringOption kStringOptions[] = {
    {"--banner-ad-unit", "IGO_BANNER_AD_UNIT", &AppSettings::bannerAdUnitId},
    {"--interstitial-ad-unit", "IGO_INTERSTITIAL_AD_UNIT", &AppSettings::interstitialAdUnitId},
    {"--rate-url", "IGO_RATE_URL", &AppSettings::rateUrl},
    {"--info-url", "IGO_INFO_URL", &AppSettings::infoUrl},
    {"--list-url", "IGO_LIST_URL", &AppSettings::listUrl},
    {"--default-pack-url", "IGO_DEFAULT_PACK_URL", &AppSettings::defaultPackUrl},
    {"--pack-ca-file", "IGO_PACK_CA_FILE", &AppSettings::packCaFile},
    {"--data-dir", "IGO_DATA_DIR", &AppSettings::dataDir},
    {"--resource-dir", "IGO_RESOURCE_DIR", &AppSettings::resourceDir},
    {"--screenshot", "IGO_SCREENSHOT", &AppSettings::screenshotPath},
};

// strtod stops at the first character it cannot use, so "2.5s" is refused because the end pointer
// rests on the "s". Empty text needs its own test, as there the end is reached without a number.
// The output is written even when the result is false.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && out >= 0;
}

}  // namespace

AppSettings BuildDefaults() {
    AppSettings s;
    s.bannerAdUnitId = IGO_BUILD_BANNER_AD_UNIT;
    s.interstitialAdUnitId = IGO_BUILD_INTERSTITIAL_AD_UNIT;
    s.rateUrl = IGO_BUILD_RATE_URL;
    s.infoUrl = IGO_BUILD_INFO_URL;
    s.listUrl = IGO_BUILD_LIST_URL;
    s.defaultPackUrl = IGO_BUILD_DEFAULT_PACK_URL;
    return s;
}

ParseResult ParseAppSettings(const std::vector<std::string>& args, const EnvLookup& env) {
    AppSettings s = BuildDefaults();
    for (const StringOption& o : kStringOptions) {
        // A variable that is set but empty still counts as a value and replaces the built one with
        // an empty string.
        if (auto v = env(o.env)) s.*o.field = *v;
    }
    // A value other than "1" turns the failure off; an unset variable leaves the default.
    if (auto v = env("IGO_FAIL_ADS")) s.failAds = *v == "1";

    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Returns at once with no settings and no error, so callers have to look at
            // helpRequested before they take missing settings for a mistake.
            result.helpRequested = true;
            return result;
        }
        if (arg == "--fail-ads") {
            s.failAds = true;
            continue;
        }
        if (arg == "--headless") {
            s.headless = true;
            continue;
        }
        const bool needsValue =
            arg == "--screenshot-delay" || std::any_of(std::begin(kStringOptions), std::end(kStringOptions),
                                                       [&](const StringOption& o) { return arg == o.flag; });
        // Tested before the value is looked for, so an unknown option at the end is reported as
        // unknown and not as lacking a value.
        if (!needsValue) {
            result.error = "unknown option: " + arg;
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = "missing value for " + arg;
            return result;
        }
        // Moves the index past the value, so the loop does not read it as an option. The reference
        // to the flag stays good, as the list itself does not change.
        const std::string& value = args[++i];
        if (arg == "--screenshot-delay") {
            if (!ParseSeconds(value, s.screenshotDelay)) {
                result.error = "not a number of seconds: " + value;
                return result;
            }
            continue;
        }
        for (const StringOption& o : kStringOptions) {
            // A flag given twice keeps its last value.
            if (arg == o.flag) s.*o.field = value;
        }
    }
    result.settings = s;
    return result;
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

std::string UsageText() {
    std::string text = "usage: igo [options]\n";
    for (const StringOption& o : kStringOptions) {
        text += "  " + std::string(o.flag) + " VALUE   (environment " + o.env + ")\n";
    }
    text += "  --fail-ads   house ads fail to load (environment IGO_FAIL_ADS=1)\n";
    text += "  --headless   no window (dummy video and audio drivers)\n";
    text += "  --screenshot-delay SECONDS   time before the screenshot frame\n";
    return text;
}

}  // namespace app
