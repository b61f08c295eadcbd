/*
 * Checks how character folders are named and counted, on a temporary pack folder that each test
 * fills itself. MakeCharacters builds its folders with the naming function under test.
 */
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
    // Three digits are a minimum width, not a limit: a fourth digit is kept.
    EXPECT_EQ(CharacterFolderName(1000), "cha1000");
}

TEST_F(PackFoldersTest, CountStopsAtTheFirstGap) {
    EXPECT_EQ(CountCharacterFolders(m_pack), 0);
    // Without cha001 the count ends before it begins, so two folders give 0. Adding 1 and 4 closes
    // the row and gives 4.
    MakeCharacters({2, 3});
    EXPECT_EQ(CountCharacterFolders(m_pack), 0);
    MakeCharacters({1, 4});
    EXPECT_EQ(CountCharacterFolders(m_pack), 4);
    WriteFile(m_pack / "cha005", "a file, not a folder");
    EXPECT_EQ(CountCharacterFolders(m_pack), 4);
}

TEST_F(PackFoldersTest, CountNeverExceedsTheMaximum) {
    for (int number = 1; number <= kMaxCharacters + 2; ++number) {
        // The row has no gap, so only the maximum can stop the count.
        std::filesystem::create_directories(m_pack / CharacterFolderName(number));
    }
    EXPECT_EQ(CountCharacterFolders(m_pack), kMaxCharacters);
}

}  // namespace
