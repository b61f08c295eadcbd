/*
 * Runs RemoveLeftoverTemporaryFiles on a real folder tree that is built anew for each test and
 * deleted afterwards. One test fills the folder with temporary files, near misses and other kinds
 * of entries, then compares the names that remain; the other passes paths with no folder behind
 * them.
 */
#include "igo/prefs/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "FileFixtures.h"

namespace fs = std::filesystem;

namespace {

class LeftoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique characters over the X's in place, so it needs a modifiable
        // string, which afterwards holds the real path.
        std::string pattern = (fs::temp_directory_path() / "igo-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "data" / "Resources");
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path Data() const { return m_root / "data"; }

    void Write(const fs::path& path) const { std::ofstream(path) << "contents"; }

    // A temporary file named as an interrupted write leaves it, by the same mkstemp pattern.
    std::string InterruptedWriteOf(const std::string& target) const {
        // mkstemp both picks the name and creates the file. Only the descriptor is closed, so the
        // file stays behind, and its bare name is returned for comparison with directory entries.
        std::string name = (Data() / target).string() + ".tmp.XXXXXX";
        const int fd = ::mkstemp(name.data());
        EXPECT_GE(fd, 0);
        ::close(fd);
        return fs::path(name).filename().string();
    }

    std::set<std::string> Names(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_root;
};

TEST_F(LeftoverTest, OnlyRegularTemporaryFilesOfTheFolderItselfAreRemoved) {
    // These two names are not added to `kept`, so the comparison below fails if either file
    // survives.
    InterruptedWriteOf("Slot_3.dat");
    InterruptedWriteOf("preferences.json");
    // Targets, and names that only look like temporary files: wrong length, a character mkstemp
    // never uses, no name before the mark, something after the unique part.
    std::set<std::string> kept = {
        "Slot_3.dat",           "preferences.json", "Slot_4.dat.tmp.abc12",   "Slot_4.dat.tmp.abc1234",
        "Slot_4.dat.tmp.ab-12", ".tmp.abcdef",      "Slot_4.dat.tmp.abcdef.x"};
    for (const std::string& name : kept) Write(Data() / name);
    Write(m_root / "outside");
    // The link, the folder and the nested file all have names of the temporary form, so only their
    // kind or their place can spare them.
    file_test::MakeLink(Data() / "Slot_5.dat.tmp.QQQQQQ", m_root / "outside");
    fs::create_directory(Data() / "Slot_6.dat.tmp.ZZZZZZ");
    Write(Data() / "Resources" / "a.png.tmp.abcdef");
    kept.insert({"Slot_5.dat.tmp.QQQQQQ", "Slot_6.dat.tmp.ZZZZZZ", "Resources"});

    igo::prefs::RemoveLeftoverTemporaryFiles(Data());

    // Comparing whole sets catches both a leftover that stayed and an entry removed by mistake.
    EXPECT_EQ(Names(Data()), kept);
    EXPECT_TRUE(fs::exists(m_root / "outside")) << "a link's target is never touched";
    EXPECT_EQ(Names(Data() / "Resources"), std::set<std::string>{"a.png.tmp.abcdef"});
}

TEST_F(LeftoverTest, AMissingOrUnnamedFolderIsNoError) {
    EXPECT_NO_THROW(igo::prefs::RemoveLeftoverTemporaryFiles(m_root / "missing"));
    // An empty path is what parent_path gives for a bare file name.
    EXPECT_NO_THROW(igo::prefs::RemoveLeftoverTemporaryFiles(fs::path()));
}

}  // namespace
