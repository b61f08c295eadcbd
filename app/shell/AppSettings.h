#pragma once
// The build settings of the game and their run-time overrides: a command-line flag wins over an
// environment variable, which wins over the value the build was configured with.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppSettings {
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rateUrl;         // the publisher's list of apps
    std::string infoUrl;         // this game's information page
    std::string listUrl;         // the character pack list file (urlset.txt)
    std::string defaultPackUrl;  // the pack used when the list names none
    std::string packCaFile;      // certificates the pack server is checked against; empty: the system's
    std::string dataDir;         // empty: the platform's data folder
    std::string resourceDir;     // empty: found beside the executable
    bool failAds = false;        // house ads fail to load (tests the failure path)
    bool headless = false;       // no window: SDL's dummy drivers and an offscreen canvas
    std::string screenshotPath;  // write one frame there and quit
    double screenshotDelay = 0;  // seconds of game time before that frame
};

struct ParseResult {
    std::optional<AppSettings> settings;  // none when the command line is wrong
    std::string error;
    bool helpRequested = false;
};

using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

AppSettings BuildDefaults();
ParseResult ParseAppSettings(const std::vector<std::string>& args, const EnvLookup& env);
std::optional<std::string> ProcessEnvironment(const std::string& name);
std::string UsageText();

}  // namespace app
