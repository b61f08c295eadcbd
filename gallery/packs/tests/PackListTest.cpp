/*
 * Checks the text side of a pack list with tables of cases: splitting it into fields, reading its
 * version number and recognising the scheme of an address. The functions are called directly, with
 * no files or network.
 */
#include "PackAddress.h"
#include "PackList.h"

#include <gtest/gtest.h>

namespace {

// When parsed is false the version and archive texts are not compared.
struct ListCase {
    const char* text;
    bool parsed;
    const char* version;
    const char* archive;
};

class PackListParseTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PackListParseTest, SplitsAtEverySeparator) {
    const auto list = ParsePackList(GetParam().text);
    // Also keeps the comparisons below from running when the parser's answer was not the expected
    // one.
    ASSERT_EQ(list.has_value(), GetParam().parsed);
    if (list) {
        EXPECT_EQ(list->versionText, GetParam().version);
        EXPECT_EQ(list->archiveUrl, GetParam().archive);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PackListParseTest,
    ::testing::Values(
        ListCase{"1[*|*]https://a.test/chara_0000.zip", true, "1", "https://a.test/chara_0000.zip"},
        ListCase{"3[*|*]https://a.test/p.zip[*|*]later[*|*]fields", true, "3", "https://a.test/p.zip"},
        ListCase{" 2 [*|*] https://a.test/p.zip\n", true, " 2 ", " https://a.test/p.zip\n"},
        ListCase{"[*|*]", true, "", ""}, ListCase{"1[*|*][*|*]x", true, "1", ""},
        ListCase{"1[*|*", false, "", ""}, ListCase{"1|https://a.test/p.zip", false, "", ""},
        ListCase{"", false, "", ""}));

struct VersionCase {
    const char* text;
    std::optional<int> value;
};

class PackVersionParseTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(PackVersionParseTest, AcceptsOnlyADecimalInteger) {
    // An empty optional equals only another empty one, so a rejected text cannot pass as 0. The
    // quotes make blanks visible in a failure message.
    EXPECT_EQ(ParsePackVersion(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks around the number and one sign are allowed. 2147483647 is the largest int and one more is
// rejected, not wrapped; the smallest is written as a subtraction because 2147483648 does not fit
// an int literal.
INSTANTIATE_TEST_SUITE_P(
    Versions, PackVersionParseTest,
    ::testing::Values(VersionCase{"1", 1}, VersionCase{"+12", 12}, VersionCase{"-3", -3},
                      VersionCase{" \t7\r\n", 7}, VersionCase{"007", 7},
                      VersionCase{"2147483647", 2147483647}, VersionCase{"-2147483648", -2147483647 - 1},
                      VersionCase{"2147483648", std::nullopt}, VersionCase{"", std::nullopt},
                      VersionCase{" ", std::nullopt}, VersionCase{"+", std::nullopt},
                      VersionCase{"+-1", std::nullopt}, VersionCase{"--1", std::nullopt},
                      VersionCase{"1 2", std::nullopt}, VersionCase{"1.0", std::nullopt},
                      VersionCase{"0x10", std::nullopt}, VersionCase{"v2", std::nullopt}));

TEST(PackAddressTest, KnowsTheTwoSchemesOfAListAddress) {
    EXPECT_EQ(SchemeOfAddress("https://a.test/urlset.txt"), igo::net::Scheme::Https);
    EXPECT_EQ(SchemeOfAddress("HTTPS://a.test/urlset.txt"), igo::net::Scheme::Https);
    EXPECT_EQ(SchemeOfAddress("file:///usr/share/igo/urlset.txt"), igo::net::Scheme::File);
    // Plain http gets no scheme, just like ftp and a bare path.
    EXPECT_EQ(SchemeOfAddress("http://a.test/urlset.txt"), std::nullopt);
    EXPECT_EQ(SchemeOfAddress("ftp://a.test/urlset.txt"), std::nullopt);
    EXPECT_EQ(SchemeOfAddress("/tmp/urlset.txt"), std::nullopt);
}

}  // namespace
