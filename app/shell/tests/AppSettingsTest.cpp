/*
 * Checks how ParseAppSettings merges a command-line flag, an environment variable and the build
 * default, and how it reports a wrong command line. Each call gets its arguments and a made-up
 * environment, a map wrapped by EnvOf. Success is read from `settings`, failure from an empty
 * `settings` together with the text in `error`.
 */
#include <gtest/gtest.h>

#include <map>

#include "AppSettings.h"

namespace app {
namespace {

EnvLookup EnvOf(std::map<std::string, std::string> vars) {
    // The map is captured by value, so the lookup stays valid after EnvOf returns. A missing name
    // gives nullopt, which differs from a variable set to an empty string.
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(AppSettings, FlagBeatsEnvironmentBeatsBuildDefault) {
    const AppSettings defaults = BuildDefaults();
    auto r = ParseAppSettings({}, EnvOf({}));
    ASSERT_TRUE(r.settings);
    // Compared with BuildDefaults rather than a literal, so the test holds when the build's
    // address changes.
    EXPECT_EQ(r.settings->rateUrl, defaults.rateUrl);

    r = ParseAppSettings({}, EnvOf({{"IGO_RATE_URL", "https://env.test/"}, {"IGO_DATA_DIR", "/tmp/a"}}));
    EXPECT_EQ(r.settings->rateUrl, "https://env.test/");
    EXPECT_EQ(r.settings->dataDir, "/tmp/a");

    // Both sources set both values here, so "d" winning over "/tmp/a" proves the order.
    r = ParseAppSettings({"--rate-url", "https://flag.test/", "--data-dir", "d"},
                         EnvOf({{"IGO_RATE_URL", "https://env.test/"}, {"IGO_DATA_DIR", "/tmp/a"}}));
    EXPECT_EQ(r.settings->rateUrl, "https://flag.test/");
    EXPECT_EQ(r.settings->dataDir, "d");

    EXPECT_EQ(ParseAppSettings({}, EnvOf({{"IGO_RESOURCE_DIR", "/opt/r"}})).settings->resourceDir, "/opt/r");
    EXPECT_EQ(ParseAppSettings({"--resource-dir", "r"}, EnvOf({{"IGO_RESOURCE_DIR", "/opt/r"}}))
                  .settings->resourceDir,
              "r");
}

struct BadArgs {
    std::vector<std::string> args;
    std::string error;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its expected
    // error.
    friend void PrintTo(const BadArgs& c, std::ostream* os) { *os << c.error; }
};

class AppSettingsErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(AppSettingsErrors, WrongCommandLineNamesTheProblem) {
    const auto r = ParseAppSettings(GetParam().args, EnvOf({}));
    EXPECT_FALSE(r.settings);
    EXPECT_EQ(r.error, GetParam().error);
}

// One case each for an unknown flag, a flag with nothing after it and a value that is not a
// number.
INSTANTIATE_TEST_SUITE_P(Cases, AppSettingsErrors,
                         ::testing::Values(BadArgs{{"--bogus"}, "unknown option: --bogus"},
                                           BadArgs{{"--list-url"}, "missing value for --list-url"},
                                           BadArgs{{"--screenshot-delay", "soon"},
                                                   "not a number of seconds: soon"}));

TEST(AppSettings, PackCaFileFromFlagOrEnvironment) {
    EXPECT_EQ(ParseAppSettings({}, EnvOf({})).settings->packCaFile, "");
    EXPECT_EQ(ParseAppSettings({}, EnvOf({{"IGO_PACK_CA_FILE", "/etc/ca.pem"}})).settings->packCaFile,
              "/etc/ca.pem");
    EXPECT_EQ(ParseAppSettings({"--pack-ca-file", "ca.pem"}, EnvOf({{"IGO_PACK_CA_FILE", "/etc/ca.pem"}}))
                  .settings->packCaFile,
              "ca.pem");
    // Pins this option's usage line to the exact spacing, while the rest of the text may change.
    EXPECT_NE(UsageText().find("--pack-ca-file VALUE   (environment IGO_PACK_CA_FILE)"), std::string::npos);
}

TEST(AppSettings, FailAdsFromFlagOrEnvironment) {
    EXPECT_FALSE(ParseAppSettings({}, EnvOf({})).settings->failAds);
    // The flag stands alone, without a value; the variable is tried with "1".
    EXPECT_TRUE(ParseAppSettings({"--fail-ads"}, EnvOf({})).settings->failAds);
    EXPECT_TRUE(ParseAppSettings({}, EnvOf({{"IGO_FAIL_ADS", "1"}})).settings->failAds);
}

}  // namespace
}  // namespace app
