/*
 * Checks how the archive entry of a list becomes the address to fetch, given the address of the
 * list itself. A table of cases feeds one parameterised test, which compares the result with an
 * address or with nullopt for a refused entry. A full address comes back as it is, a plain
 * relative name is joined to the folder of a file list, and other entries are refused.
 */
#include "RelativeAddress.h"

#include <gtest/gtest.h>

namespace {

// The name becomes the last part of the test's name, so it must be unique and hold no spaces or
// punctuation.
struct AddressCase {
    const char* name;
    const char* list;
    const char* archive;
    std::optional<std::string> fetched;
};

class ResolveArchiveAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ResolveArchiveAddressTest, FetchesWhatTheListMeans) {
    EXPECT_EQ(ResolveArchiveAddress(GetParam().list, GetParam().archive), GetParam().fetched);
}

// Names are resolved against the folder, so urlset.txt is cut off and the entry takes its place.
constexpr const char* kFileList = "file:///opt/igo/share/igo/sample-pack/urlset.txt";
constexpr const char* kHttpsList = "https://packs.test/igo/urlset.txt";

// A refused entry is not repaired: v2//p.zip and ./p.zip give nullopt although they could be
// normalised, and %2e%2e counts as the parent folder it encodes. White space is likewise kept
// around a full address, not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveArchiveAddressTest,
    ::testing::Values(
        AddressCase{"NameBesideFileList", kFileList, "chara_0001.zip",
                    "file:///opt/igo/share/igo/sample-pack/chara_0001.zip"},
        AddressCase{"NameInSubfolder", kFileList, "v2/chara-0002.zip",
                    "file:///opt/igo/share/igo/sample-pack/v2/chara-0002.zip"},
        AddressCase{"EncodedListFolderKept", "file:///home/a%20b/urlset.txt", "p.zip",
                    "file:///home/a%20b/p.zip"},
        AddressCase{"SchemeInCapitals", "FILE:///srv/urlset.txt", "p.zip", "FILE:///srv/p.zip"},
        AddressCase{"FullAddressUnchanged", kFileList, "file:///elsewhere/p.zip", "file:///elsewhere/p.zip"},
        AddressCase{"HttpsAddressUnchanged", kHttpsList, "https://cdn.test/p.zip", "https://cdn.test/p.zip"},
        AddressCase{"UntrimmedAddressUnchanged", kHttpsList, " https://cdn.test/p.zip\n",
                    " https://cdn.test/p.zip\n"},
        AddressCase{"NameUnderHttpsList", kHttpsList, "chara_0001.zip", std::nullopt},
        AddressCase{"NameUnderUnknownList", "ftp://packs.test/urlset.txt", "p.zip", std::nullopt},
        AddressCase{"ParentFolder", kFileList, "../p.zip", std::nullopt},
        AddressCase{"ParentInside", kFileList, "v2/../../p.zip", std::nullopt},
        AddressCase{"EncodedParent", kFileList, "%2e%2e/p.zip", std::nullopt},
        AddressCase{"AbsolutePath", kFileList, "/etc/p.zip", std::nullopt},
        AddressCase{"DoubledSeparator", kFileList, "v2//p.zip", std::nullopt},
        AddressCase{"CurrentFolder", kFileList, "./p.zip", std::nullopt},
        AddressCase{"TrailingSeparator", kFileList, "v2/", std::nullopt},
        AddressCase{"Backslash", kFileList, "..\\p.zip", std::nullopt},
        AddressCase{"QueryOrFragment", kFileList, "p.zip?x", std::nullopt},
        AddressCase{"TrailingNewline", kFileList, "p.zip\n", std::nullopt},
        AddressCase{"Empty", kFileList, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
