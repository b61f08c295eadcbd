#include "PackFolders.h"

#include "PackTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class PackFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { m_pack = MakeTemporaryFolder("igo-pack-folders-"); }
    void TearDown() override { fs::remove_all(m_pack); }

    void MakeCharacters(std::initializer_list<int> numbers) const {
        for (const int number : numbers) {
            WriteFile(m_pack / CharacterFolderName(number) / "gallery_button_01.png", "x");
        }
    }

    fs::path m_pack;
};

TEST_F(PackFoldersTest, NamesHaveThreeDigitsAtLeast) {
    EXPECT_EQ(CharacterFolderName(1), "cha001");
    EXPECT_EQ(CharacterFolderName(14), "cha014");
    EXPECT_EQ(CharacterFolderName(999), "cha999");
    EXPECT_EQ(CharacterFolderName(1000), "cha1000");
}

TEST_F(PackFoldersTest, CountStopsAtTheFirstGap) {
    EXPECT_EQ(CountCharacterFolders(m_pack), 0);
    MakeCharacters({2, 3});
    EXPECT_EQ(CountCharacterFolders(m_pack), 0);
    MakeCharacters({1, 4});
    EXPECT_EQ(CountCharacterFolders(m_pack), 4);
    WriteFile(m_pack / "cha005", "a file, not a folder");
    EXPECT_EQ(CountCharacterFolders(m_pack), 4);
}

TEST_F(PackFoldersTest, RemoveStopsAtTheFirstGapAndKeepsOtherFiles) {
    MakeCharacters({1, 2, 4});
    WriteFile(m_pack / "notes.txt", "kept");
    RemoveCharacterFolders(m_pack);
    EXPECT_FALSE(fs::exists(m_pack / "cha001"));
    EXPECT_FALSE(fs::exists(m_pack / "cha002"));
    EXPECT_TRUE(fs::exists(m_pack / "cha004"));
    EXPECT_TRUE(fs::exists(m_pack / "notes.txt"));
}

TEST_F(PackFoldersTest, MoveReplacesEntriesOfTheSameName) {
    MakeCharacters({1});
    WriteFile(m_pack / "cha001" / "old.png", "old");
    const fs::path staged = m_pack / "staged";
    WriteFile(staged / "cha001" / "new.png", "new");
    WriteFile(staged / "cha002" / "new.png", "new");
    std::string error;
    ASSERT_TRUE(MoveFolderContents(staged, m_pack / "installed", error)) << error;
    ASSERT_TRUE(MoveFolderContents(m_pack / "installed", m_pack, error)) << error;
    EXPECT_TRUE(fs::exists(m_pack / "cha001" / "new.png"));
    EXPECT_FALSE(fs::exists(m_pack / "cha001" / "old.png"));
    EXPECT_TRUE(fs::exists(m_pack / "cha002" / "new.png"));
    EXPECT_TRUE(fs::is_empty(staged));
}

TEST_F(PackFoldersTest, MoveFromAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(MoveFolderContents(m_pack / "absent", m_pack / "to", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
