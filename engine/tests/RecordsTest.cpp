/*
 * Pins down the stored bytes and the array order of the two records, PLAY_SETTING and MOVE.
 * Expected bytes are written out by hand, so a mistake made alike in Save and Load still fails,
 * which a round trip alone would miss. The rest covers sign, narrowing, cloning and short input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "MOVE.h"
#include "PLAY_SETTING.h"

namespace {

// Builds a fresh record at each call, so a test can change its copy and compare it with an
// untouched one.
PLAY_SETTING SampleSetting() {
    PLAY_SETTING s;
    s.importData(std::array<std::int32_t, 9>{0, 256, 2, 19, 7, 65, 2, 4, 1800});
    return s;
}

// The values 256 and 1800 need two bytes, which makes the byte order visible: 1800 is 0x0708 and
// is stored as 08 07 00 00.
TEST(PlaySettingTest, SaveWritesNineLittleEndianIntegersInTableOrder) {
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00,  // nBlackPlayer SS_MAN
        0x00, 0x01, 0x00, 0x00,  // nWhitePlayer SS_COM 256
        0x02, 0x00, 0x00, 0x00,  // nHandicap
        0x13, 0x00, 0x00, 0x00,  // nBoardSize 19
        0x07, 0x00, 0x00, 0x00,  // nComLevel
        0x41, 0x00, 0x00, 0x00,  // nGomi 65
        0x02, 0x00, 0x00, 0x00,  // nRule SS_RULE_JAPAN
        0x04, 0x00, 0x00, 0x00,  // nExComLevel SS_LEVEL_MOSTHI
        0x08, 0x07, 0x00, 0x00,  // nMasterEngine 1800
    };
    EXPECT_EQ(SampleSetting().GetBytes(), expected);
}

TEST(PlaySettingTest, LoadReadsBackWhatSaveWrote) {
    PLAY_SETTING loaded;
    ASSERT_TRUE(loaded.Load(SampleSetting().GetBytes()));
    EXPECT_EQ(loaded, SampleSetting());
}

TEST(PlaySettingTest, ExportAndImportKeepTableOrder) {
    // Nine different values, so two swapped positions would show; the negative one checks the
    // sign.
    const std::array<std::int32_t, 9> data{1, 2, 3, 4, 5, 6, 7, 8, -9};
    PLAY_SETTING s;
    s.importData(data);
    EXPECT_EQ(s.nBlackPlayer, 1);
    EXPECT_EQ(s.nMasterEngine, -9);
    EXPECT_EQ(s.exportData(), data);
}

TEST(PlaySettingTest, DefaultIsAllZero) {
    EXPECT_EQ(PLAY_SETTING().exportData(), (std::array<std::int32_t, 9>{}));
}

TEST(PlaySettingTest, CloneIsIndependentOfItsSource) {
    PLAY_SETTING source = SampleSetting();
    PLAY_SETTING clone = source.cloneObject();
    // Only the clone changes, so the source must still equal a new sample.
    clone.nBlackPlayer = 1793;
    clone.nWhitePlayer = 1793;
    EXPECT_EQ(source, SampleSetting());
    EXPECT_EQ(clone.nBlackPlayer, 1793);
}

TEST(PlaySettingTest, LoadFromTooShortBufferFails) {
    std::vector<std::uint8_t> bytes = SampleSetting().GetBytes();
    // Leaves 35 of the 36 bytes, so only the last field cannot be read in full.
    bytes.pop_back();
    PLAY_SETTING loaded;
    EXPECT_FALSE(loaded.Load(bytes));
}

TEST(MoveTest, SaveWritesFourShortsAnIntAndAShort) {
    MOVE m;
    // 0x01020304 has four different bytes to show their order, and the negative values show that
    // the sign is kept in two bytes.
    m.importData(std::array<std::int32_t, 6>{12, 2, -1, -1, 0x01020304, -2});
    const std::vector<std::uint8_t> expected = {
        0x0C, 0x00,              // nStoneNum
        0x02, 0x00,              // nStoneColor SS_BLACK
        0xFF, 0xFF,              // x -1
        0xFF, 0xFF,              // y -1
        0x04, 0x03, 0x02, 0x01,  // nTime
        0xFE, 0xFF,              // nDeadCount -2
    };
    EXPECT_EQ(m.GetBytes(), expected);
    EXPECT_EQ(m.GetBytes().size(), MOVE::STORED_SIZE);
}

// Without the sign, -1 would reach the engine as 65535 and no longer mean a pass.
TEST(MoveTest, ExportWidensWithSign) {
    MOVE m;
    m.x = -1;
    m.y = -1;
    EXPECT_EQ(m.exportData()[2], -1);
    EXPECT_EQ(m.exportData()[3], -1);
    EXPECT_TRUE(m.isPass());
}

// An incoming array element and what a 16-bit field must hold after the import.
struct Low16Case {
    std::int32_t element;
    std::int16_t kept;
};

class MoveImportTest : public ::testing::TestWithParam<Low16Case> {};

TEST_P(MoveImportTest, SixteenBitFieldsKeepTheLowBitsAsSignedAndTimeKeepsAll) {
    const Low16Case c = GetParam();
    MOVE m;
    // The same element goes into all six places, so one case checks the five narrowed fields
    // together with nTime, which must keep the full value.
    m.importData(
        std::array<std::int32_t, 6>{c.element, c.element, c.element, c.element, c.element, c.element});
    EXPECT_EQ(m.nStoneNum, c.kept);
    EXPECT_EQ(m.nStoneColor, c.kept);
    EXPECT_EQ(m.x, c.kept);
    EXPECT_EQ(m.y, c.kept);
    EXPECT_EQ(m.nDeadCount, c.kept);
    EXPECT_EQ(m.nTime, c.element);
}

// The cases lie on and around the 16-bit limits. 0x18000 keeps 0x8000, which is -32768; -70000 has
// the low bits 61072, and 61072 - 65536 is -4464.
INSTANTIATE_TEST_SUITE_P(Elements, MoveImportTest,
                         ::testing::Values(Low16Case{65535, -1}, Low16Case{65536, 0},
                                           Low16Case{0x18000, -32768}, Low16Case{-65537, -1},
                                           Low16Case{32767, 32767}, Low16Case{0x7FFFFFFF, -1},
                                           Low16Case{-70000, -4464}));

TEST(MoveTest, LoadReadsBackWhatSaveWrote) {
    MOVE m;
    // 300 does not fit in one byte, so the round trip also covers a number that uses both.
    m.importData(std::array<std::int32_t, 6>{300, 1, 18, 0, 1, 7});
    MOVE loaded;
    ASSERT_TRUE(loaded.Load(m.GetBytes()));
    EXPECT_EQ(loaded, m);
}

TEST(MoveTest, CloneIsIndependentOfItsSource) {
    MOVE source;
    source.x = 3;
    MOVE clone = source.cloneObject();
    clone.x = 4;
    EXPECT_EQ(source.x, 3);
}

}  // namespace
