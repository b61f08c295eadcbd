/*
 * Pins down the text rules for entry names: a table of names with the expected verdict runs
 * through one parameterised test, and a second test checks where a name is split. No files are
 * involved.
 */
#include "igo/archive/EntryName.h"

#include <gtest/gtest.h>

using igo::archive::IsSafeEntryName;
using igo::archive::SplitEntryName;

namespace {

struct NameCase {
    const char* name;
    bool safe;
};

class EntryNameSafetyTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EntryNameSafetyTest, Classifies) {
    EXPECT_EQ(IsSafeEntryName(GetParam().name), GetParam().safe) << GetParam().name;
}

// "a..b/c.." guards against a plain search for "..", since dots inside a longer part are harmless.
// "cha001/.." has its parent part at the very end, with no slash after it, and "c:evil" has a
// drive letter without a slash.
INSTANTIATE_TEST_SUITE_P(Names, EntryNameSafetyTest,
                         ::testing::Values(NameCase{"cha001/gallery_button_01.png", true},
                                           NameCase{"cha001/", true}, NameCase{"readme.txt", true},
                                           NameCase{"a..b/c..", true}, NameCase{"..", false},
                                           NameCase{"../evil.png", false},
                                           NameCase{"cha001/../../evil.png", false},
                                           NameCase{"cha001/..", false}, NameCase{"/etc/passwd", false},
                                           NameCase{"C:/Windows/evil.dll", false}, NameCase{"c:evil", false},
                                           NameCase{"cha001\\evil.png", false}, NameCase{"", false}));

TEST(EntryNameSplitTest, SeparatesFolderAndFile) {
    EXPECT_EQ(SplitEntryName("cha001/a.png").directory, "cha001");
    EXPECT_EQ(SplitEntryName("cha001/a.png").file, "a.png");
    // Only the last slash splits, so the directory half may itself contain slashes.
    EXPECT_EQ(SplitEntryName("x/y/z").directory, "x/y");
    EXPECT_EQ(SplitEntryName("cha001/").file, "");
    EXPECT_EQ(SplitEntryName("top.txt").directory, "");
    EXPECT_EQ(SplitEntryName("top.txt").file, "top.txt");
}

}  // namespace
