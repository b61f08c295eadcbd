/*
 * Pins the byte layout of the settings record by comparing GetBytes and Load with one layout
 * spelled out by hand, so that writing and reading are each held to a fixed constant instead of
 * only to each other. One set of field values and one matching byte string feed most cases. The
 * stored-file case also goes through slot 108 on disk, where Write fills in the digest that
 * GetBytes leaves as zeros.
 */
#include <gtest/gtest.h>

#include "GameSaveData.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

using slot_test::Bytes;
using slot_test::Hex;

namespace {

GameSaveData DistinctValues() {
    GameSaveData d;
    d.s_bEffect = true;
    d.s_nLastStone = 1;
    d.s_bJoseki = true;
    d.s_nZoomMode = 2;
    d.s_nControlMode = 1;
    d.s_nGameType = 1;
    d.s_nHumanID = 1;
    d.s_nLevel = 5;
    d.s_nBoardID = 0;
    d.s_nHandiID = 3;
    d.s_nKomiID = 10;
    return d;
}

// The settings layout, written out from the offset table.
const Bytes kDistinctLayout = slot_test::Concat({
    Hex("01"),              // 0  s_bEffect
    Hex("01000000"),        // 1  s_nLastStone
    Hex("01"),              // 5  s_bJoseki
    Hex("02000000"),        // 6  s_nZoomMode
    Hex("01000000"),        // 10 s_nControlMode
    Hex("01000000"),        // 14 s_nGameType
    Hex("01000000"),        // 18 s_nHumanID
    Hex("05000000"),        // 22 s_nLevel
    Hex("00000000"),        // 26 s_nBoardID
    Hex("03000000"),        // 30 s_nHandiID
    Hex("0A000000"),        // 34 s_nKomiID
    slot_test::Zeros(200),  // 38 checksum
});

TEST(GameSaveDataTest, LayoutIs238BytesWithIntegersAtOddOffsets) {
    ASSERT_EQ(kDistinctLayout.size(), 238u);
    EXPECT_EQ(DistinctValues().GetBytes(), kDistinctLayout);
}

TEST(GameSaveDataTest, NewRecordIsAllZero) {
    EXPECT_EQ(GameSaveData().GetBytes(), slot_test::Zeros(238));
}

TEST(GameSaveDataTest, StoredFileEndsInTheDigestOfItsFirst222Bytes) {
    slot_test::ClearDataFolder();
    Bytes bytes = DistinctValues().GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(108, true).Write(bytes));
    // The digest takes the last 16 of 238 bytes and covers the 222 before it: 38 bytes of fields
    // and the first 184 of the 200 zeros.
    Bytes expected = kDistinctLayout;
    Bytes digest = Hex("4d99e1345ddb5dd1fcff302ab0036d01");  // MD5 of the 222 bytes above
    std::copy(digest.begin(), digest.end(), expected.end() - 16);
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(108)), expected);
}

TEST(GameSaveDataTest, LoadReadsEveryFieldFromTheHandWrittenLayout) {
    GameSaveData d;
    ASSERT_TRUE(d.Load(kDistinctLayout));
    // Serialising again covers the fields that have no check of their own below.
    EXPECT_EQ(d.GetBytes(), kDistinctLayout);
    EXPECT_TRUE(d.s_bJoseki);
    EXPECT_EQ(d.s_nZoomMode, 2);
    EXPECT_EQ(d.s_nKomiID, 10);
}

TEST(GameSaveDataTest, BooleansTakeAnyNonZeroByte) {
    Bytes layout = kDistinctLayout;
    // 0x7F instead of 1 shows that Load tests for non-zero; offset 5 holds 01 in the layout, so
    // clearing it shows that false is read too.
    layout[0] = 0x7F;
    layout[5] = 0x00;
    GameSaveData d;
    ASSERT_TRUE(d.Load(layout));
    EXPECT_TRUE(d.s_bEffect);
    EXPECT_FALSE(d.s_bJoseki);
}

TEST(GameSaveDataTest, ShortBufferFailsToLoad) {
    GameSaveData d;
    EXPECT_FALSE(d.Load(Bytes(kDistinctLayout.begin(), kDistinctLayout.end() - 1)));
    EXPECT_FALSE(d.Load(Bytes{}));
}

}  // namespace
