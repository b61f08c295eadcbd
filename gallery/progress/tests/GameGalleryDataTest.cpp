/*
 * Fixes the byte layout of a gallery record, on which stored files depend. GetBytes writes the
 * gallery number, the three cell arrays and a tail of 200 bytes, and the slot puts its digest into
 * the end of that tail when it writes. LoadRecord turns the bytes read from the slot back into a
 * record. A moved field or a changed length would make existing files unreadable or mix up their
 * cells.
 */
#include <gtest/gtest.h>

#include "GameGalleryData.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

using slot_test::Bytes;

namespace {

// Sets one cell in each array, each at a place that shows up at its own offset in the bytes.
GameGalleryData DistinctRecord() {
    GameGalleryData record;
    record.galleryNumber = 603;
    record.byIniBoard9[0] = 1;     // cell (0, 0) of 9 x 9
    record.byIniBoard13[168] = 1;  // the last 13 x 13 cell
    record.byIniBoard19[360] = 1;
    return record;
}

TEST(GameGalleryDataTest, LayoutIs1287BytesInFieldOrder) {
    const Bytes bytes = DistinctRecord().GetBytes();
    ASSERT_EQ(bytes.size(), GameGalleryData::STORED_SIZE);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), slot_test::Le32(603));
    EXPECT_EQ(bytes[4], 1);          // byIniBoard9 from offset 4
    EXPECT_EQ(bytes[365 + 168], 1);  // byIniBoard13 from offset 365
    // Each array takes 361 bytes whatever its board size, so the offsets are 4, 4 + 361 = 365 and
    // 365 + 361 = 726, and the tail starts at 1087.
    EXPECT_EQ(bytes[726 + 360], 1);  // byIniBoard19 from offset 726
    EXPECT_EQ(Bytes(bytes.begin() + 1087, bytes.end()), slot_test::Zeros(200));
    // Just the three cells may be 1. The number 603 is stored as the bytes 0x5B and 0x02, which
    // add no further 1.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 1), 3);
}

TEST(GameGalleryDataTest, FreshRecordIsAllZero) {
    EXPECT_EQ(GameGalleryData().GetBytes(), slot_test::Zeros(1287));
}

TEST(GameGalleryDataTest, SlotKeepsTheRecordWithItsDigestInTheLast16Bytes) {
    slot_test::ClearDataFolder();
    Bytes bytes = DistinctRecord().GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(603, true).Write(bytes));
    const Bytes stored = slot_test::ReadFile(slot_test::SlotPath(603));
    ASSERT_EQ(stored.size(), 1287u);
    // Of the 200 tail bytes the first 184 stay zero; the digest begins at 1287 - 16 = 1271.
    EXPECT_EQ(Bytes(stored.begin() + 1087, stored.begin() + 1271), slot_test::Zeros(184));
    EXPECT_NE(Bytes(stored.begin() + 1271, stored.end()), slot_test::Zeros(16));

    auto loaded = LoadRecord<GameGalleryData>(Swtich_SaveData::GetSlot(603, true).ReadBytes(true));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->galleryNumber, 603);
    EXPECT_EQ(loaded->byIniBoard9, DistinctRecord().byIniBoard9);
    EXPECT_EQ(loaded->byIniBoard13, DistinctRecord().byIniBoard13);
    EXPECT_EQ(loaded->byIniBoard19, DistinctRecord().byIniBoard19);
}

TEST(GameGalleryDataTest, CellsOfNamesTheArrayOfEachRecordedSize) {
    GameGalleryData record;
    // Compares addresses: the result must point into the record itself, so that a change made
    // through it reaches the record.
    EXPECT_EQ(record.CellsOf(9), &record.byIniBoard9);
    EXPECT_EQ(record.CellsOf(13), &record.byIniBoard13);
    EXPECT_EQ(record.CellsOf(19), &record.byIniBoard19);
    EXPECT_EQ(record.CellsOf(7), nullptr);
}

}  // namespace
