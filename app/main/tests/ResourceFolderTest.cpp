/*
 * Checks the search for the resource folder against real folders in a temporary tree, and the
 * address built from such a folder. The layout cases put a joseki book beside the binary, in the
 * shared folder, in both or in neither, and the place beside the binary wins when both have one.
 * Two more tests cover an unknown executable and a folder chosen by name. The address tests
 * compare text alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ResourceFolder.h"

namespace fs = std::filesystem;

namespace app {
namespace {

class ResourceFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "igo-resources-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so the pattern must
        // be a writable string and becomes the root afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    // A folder below the root, with a joseki book when `withBook`.
    fs::path Folder(const std::string& relative, bool withBook) {
        const fs::path folder = m_root / relative;
        fs::create_directories(folder);
        if (withBook) std::ofstream(folder / "Joseki") << "book";
        return folder;
    }

    fs::path m_root;
};

struct Layout {
    const char* name;
    bool bookBesideBinary;  // bin/resources/Joseki
    bool bookInShare;       // share/igo/Joseki
    const char* expected;   // relative to the root; empty for none
    // GoogleTest finds this by argument lookup and prints the case's name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }
};

class ResourceLayouts : public ResourceFolderTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ResourceLayouts, FindsTheFolderBesideTheExecutable) {
    const Layout& layout = GetParam();
    const fs::path bin = Folder("bin", false);
    Folder("bin/resources", layout.bookBesideBinary);
    Folder("share/igo", layout.bookInShare);

    const ResourceSearch search = FindResourceFolder("", bin);

    if (*layout.expected == '\0') {
        EXPECT_FALSE(search.folder);
    } else {
        ASSERT_TRUE(search.folder);
        EXPECT_EQ(*search.folder, m_root / layout.expected);
    }
    ASSERT_FALSE(search.tried.empty());
    // The folder beside the binary heads the list in every case, even where the book is found
    // elsewhere.
    EXPECT_EQ(search.tried.front(), bin / "resources");
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourceLayouts,
                         ::testing::Values(Layout{"BuildTree", true, false, "bin/resources"},
                                           Layout{"Installed", false, true, "share/igo"},
                                           Layout{"BuildTreeFirst", true, true, "bin/resources"},
                                           Layout{"Nowhere", false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceFolderTest, NothingMissingIsLookedForBesideAnUnknownExecutable) {
    // Joining "resources" to an empty path would give a relative one, resolved against the working
    // directory; the empty list shows that no such place was tried.
    const ResourceSearch search = FindResourceFolder("", fs::path());
    EXPECT_FALSE(search.folder);
    EXPECT_TRUE(search.tried.empty());
}

TEST_F(ResourceFolderTest, ChosenFolderWinsAndIsMadeAbsolute) {
    const fs::path bin = Folder("bin", false);
    Folder("bin/resources", true);
    const fs::path previous = fs::current_path();
    fs::current_path(m_root);
    const ResourceSearch search = FindResourceFolder("mine/./res", bin);
    // Put back before any assertion can leave the test, since the working directory belongs to the
    // whole process and TearDown deletes the root.
    fs::current_path(previous);
    ASSERT_TRUE(search.folder);
    // No folder "mine/res" was ever created, so the choice is taken without a look inside and
    // beats the valid folder beside the binary. The "." step is gone from the result.
    EXPECT_EQ(*search.folder, m_root / "mine" / "res");
}

TEST(BundledListUrl, IsAnAbsoluteFileAddressWithUnsafeBytesEncoded) {
    EXPECT_EQ(BundledListUrl("/opt/igo/share/igo"), "file:///opt/igo/share/igo/sample-pack/urlset.txt");
    // The space, "#" and "%" become %20, %23 and %25, and each of the two characters gives three
    // escapes, one for each UTF-8 byte. The slashes stay as separators.
    EXPECT_EQ(BundledListUrl("/home/a b/#1/100%/囲碁"),
              "file:///home/a%20b/%231/100%25/%E5%9B%B2%E7%A2%81/sample-pack/urlset.txt");
    EXPECT_EQ(BundledListUrl("share/igo"), BundledListUrl(fs::current_path() / "share/igo"));
}

}  // namespace
}  // namespace app
