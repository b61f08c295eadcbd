/*
 * Exercises Preferences through real files in a fresh folder per test. Most tests write a file or
 * call Save, then open a second store on the same path, so the values checked come from disk and
 * not from the first store's memory. Two parameterised suites cover damaged contents and things
 * other than a plain small file standing at the path.
 */
#include "igo/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <functional>

#include "FileFixtures.h"

namespace fs = std::filesystem;
using igo::prefs::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "igo-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path File() const { return m_dir / "prefs.json"; }

    // Binary mode keeps the bytes exactly as given, which the damaged contents rely on.
    void WriteRaw(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    fs::path m_dir;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    Preferences prefs(File());
    prefs.SetInt("count", 14);
    prefs.SetInt("negative", -7);
    prefs.SetString("url", "https://example.test/chara_0000.zip");
    prefs.SetString("japanese", "さくら");
    ASSERT_TRUE(prefs.Save());

    const Preferences reloaded(File());
    EXPECT_EQ(reloaded.GetInt("count"), 14);
    EXPECT_EQ(reloaded.GetInt("negative"), -7);
    EXPECT_EQ(reloaded.GetString("url"), "https://example.test/chara_0000.zip");
    EXPECT_EQ(reloaded.GetString("japanese"), "さくら");
}

TEST_F(PreferencesTest, UnsavedChangesDoNotReachTheFile) {
    Preferences prefs(File());
    prefs.SetInt("count", 3);
    // The temporary store reads the path afresh while `prefs` still holds the change in memory.
    EXPECT_FALSE(Preferences(File()).HasKey("count"));
}

TEST_F(PreferencesTest, MissingKeysAndWrongTypesGiveTheDefault) {
    // 4294967296 is 2 to the 32nd, so cutting it down to 32 bits would give 0. The default of 2
    // asked for below tells a refused value from a truncated one.
    WriteRaw(R"({"n": "text", "s": 5, "big": 4294967296})");
    const Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("absent", 9), 9);
    EXPECT_EQ(prefs.GetInt("n", 1), 1);
    EXPECT_EQ(prefs.GetString("s", "d"), "d");
    EXPECT_EQ(prefs.GetInt("big", 2), 2);
}

// The first base supplies the folder and its cleanup, the second supplies GetParam.
class DamagedPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedPreferencesTest, ReadsAsEmptyAndCanBeRewritten) {
    WriteRaw(GetParam());
    Preferences prefs(File());
    // One of the contents is an object cut off after "a": 1, so this also shows that nothing is
    // kept from text that fails partway.
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("a"), 1);
}

// The array and null are valid JSON but not objects; the others do not parse at all.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferencesTest,
                         ::testing::Values("", "{\"a\": 1", "[1, 2]", "\x01\x02\xff", "null"));

TEST_F(PreferencesTest, SaveLeavesNoTemporaryFileAndCreatesTheFolder) {
    // The folder "nested" does not exist yet: opening the store must cope with that, and the first
    // Save has to create it.
    Preferences prefs(m_dir / "nested" / "prefs.json");
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // The second Save meets an existing file, so replacing is tested as well as creating.
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save());
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir / "nested")) {
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(Preferences(m_dir / "nested" / "prefs.json").GetInt("a"), 2);
}

TEST_F(PreferencesTest, SaveReportsFailureWhenTheFolderCannotBeMade) {
    // A regular file occupies the place of the parent folder, so creating it fails whatever
    // permissions the test runs with.
    std::ofstream(m_dir / "not-a-folder") << "x";
    Preferences prefs(m_dir / "not-a-folder" / "prefs.json");
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.Save());
}

// Whatever stands in the file's place, the store opens promptly: a regular file of sensible size
// is read, anything else reads as empty (here the value of "a" stays at its default, -1).
struct PlacedFile {
    const char* name;
    // Puts the case's object at `file`; `outside` is a second path, used only by the case that
    // links to a regular file.
    std::function<void(const fs::path& file, const fs::path& outside)> make;
    int expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PlacedFile; a failure then shows the case's name.
void PrintTo(const PlacedFile& c, std::ostream* out) {
    *out << c.name;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PlacedPreferencesTest : public PreferencesTest, public ::testing::WithParamInterface<PlacedFile> {};

TEST_P(PlacedPreferencesTest, OnlyASmallRegularFileIsRead) {
    GetParam().make(File(), m_dir / "outside.json");
    // Opening a FIFO that has no writer can block, and /dev/zero never ends, so the store is
    // opened through RunInChild and a missing result counts as a failure. The number comes back as
    // text, hence the to_string on both sides.
    const std::optional<std::string> value =
        file_test::RunInChild([this] { return std::to_string(Preferences(File()).GetInt("a", -1)); });
    ASSERT_TRUE(value.has_value()) << "opening the store blocked or crashed";
    EXPECT_EQ(*value, std::to_string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlacedPreferencesTest,
    ::testing::Values(
        PlacedFile{"RegularFile", [](auto& f, auto&) { WriteText(f, R"({"a": 1})"); }, 1},
        PlacedFile{"AtTheLimit",
                   [](auto& f, auto&) {
                       const std::string text = R"({"a": 1})";
                       // The object takes 8 characters, so padding with MAX_FILE_BYTES - 8 spaces
                       // makes the file exactly as long as the limit. JSON allows trailing spaces,
                       // so the value is still read.
                       WriteText(f, text + std::string(Preferences::MAX_FILE_BYTES - text.size(), ' '));
                   },
                   1},
        PlacedFile{"Fifo", [](auto& f, auto&) { file_test::MakeFifo(f); }, -1},
        PlacedFile{"LinkToDevZero", [](auto& f, auto&) { file_test::MakeLink(f, "/dev/zero"); }, -1},
        PlacedFile{"LinkToFileOutside",
                   [](auto& f, auto& outside) {
                       // The target holds a readable 1, so following the link would give 1 instead
                       // of the expected -1.
                       WriteText(outside, R"({"a": 1})");
                       file_test::MakeLink(f, outside);
                   },
                   -1},
        PlacedFile{"Folder", [](auto& f, auto&) { fs::create_directory(f); }, -1},
        PlacedFile{"Oversized",
                   [](auto& f, auto&) {
                       // Here the padding alone fills the limit and the object puts the file 8
                       // bytes over. The text is still valid JSON, so size is the only reason for
                       // -1.
                       WriteText(f, R"({"a": 1})" + std::string(Preferences::MAX_FILE_BYTES, ' '));
                   },
                   -1}),
    [](const ::testing::TestParamInfo<PlacedFile>& info) { return std::string(info.param.name); });

}  // namespace
