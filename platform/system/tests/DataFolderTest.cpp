/*
 * Checks which folder PersistentDataPath picks for given environment variables, and that it
 * creates the folder. Each case starts with the three variables unset, sets the ones it needs and
 * works below a root named after the process id; the saved values go back when it ends.
 */
#include "igo/system/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets the variables a case needs and puts the process environment back afterwards.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("igo-datafolder-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(m_root);
        for (const char* name : {"IGO_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The text is copied before unsetenv, and nullopt keeps "was unset" apart from "was
            // empty", so TearDown can restore either state.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fs::remove_all(m_root);
    }
    void Set(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

    fs::path m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(DataFolderTest, EnvironmentOverrideWinsAndIsCreated) {
    // Two missing levels make the call create parents as well, and no "igo" is added to an
    // override.
    Set("IGO_DATA_DIR", m_root / "override" / "nested");
    Set("XDG_DATA_HOME", m_root / "xdg");
    EXPECT_EQ(igo::system::PersistentDataPath(), m_root / "override" / "nested");
    EXPECT_TRUE(fs::is_directory(m_root / "override" / "nested"));
}

TEST_F(DataFolderTest, XdgDataHomeGetsTheGameFolder) {
    Set("XDG_DATA_HOME", m_root / "xdg");
    Set("HOME", m_root / "home");
    EXPECT_EQ(igo::system::PersistentDataPath(), m_root / "xdg" / "igo");
    EXPECT_TRUE(fs::is_directory(m_root / "xdg" / "igo"));
}

TEST_F(DataFolderTest, WithoutXdgTheHomeShareFolderIsUsed) {
    Set("HOME", m_root / "home");
    EXPECT_EQ(igo::system::PersistentDataPath(), m_root / "home" / ".local" / "share" / "igo");
}

TEST_F(DataFolderTest, RelativeXdgDataHomeIsIgnored) {
    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    Set("HOME", m_root / "home");
    EXPECT_EQ(igo::system::PersistentDataPath(), m_root / "home" / ".local" / "share" / "igo");
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeGivesEmptyPath) {
    fs::create_directories(m_root);
    std::FILE* blocker = std::fopen((m_root / "file").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    // A regular file stands where a parent folder is needed, so creation fails even for a user
    // whom permissions would not stop.
    Set("IGO_DATA_DIR", m_root / "file" / "below");
    EXPECT_TRUE(igo::system::PersistentDataPath().empty());
}

}  // namespace
