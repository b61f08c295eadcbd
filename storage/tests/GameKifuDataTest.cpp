/*
 * Fixes the byte layout of GameKifuData and its behaviour on damaged input. TwoPlayerRecord builds
 * a record in memory and TwoPlayerLayout spells out the same record as bytes, so saving and
 * loading are each checked against a form that does not come from the class itself. Later tests
 * cut those bytes short or overwrite one of their counts and expect the load to fail. One of them
 * also sends the bytes through a save slot. The two builders must be changed together.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "GameKifuData.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

using slot_test::Bytes;
using slot_test::Concat;
using slot_test::Hex;
using slot_test::Le16;
using slot_test::Le32;
using slot_test::Le32s;
using slot_test::Zeros;

namespace {

const std::string kTwoPlayerTitle = "プレイヤー1対プレイヤー2";
const std::string kDate = "2024-05-01 12:34:56";

GameKifuData TwoPlayerRecord() {
    GameKifuData k;
    k.SetName(kTwoPlayerTitle);
    k.SetDate(kDate);
    k.nSelChaNum = 3;
    k.gameStatus = 4;  // SS_ST_PLAY
    k.playset.importData(std::array<std::int32_t, 9>{0, 0, 0, 19, 7, 65, 2, 4, 1800});
    // Counts the head entry, so a game without moves has 1 here and one MOVE in Kifu.
    k.kifuSize = 1;
    k.Kifu = {MOVE()};
    return k;
}

// A two-player record before the first move, written out from the layout table.
Bytes TwoPlayerLayout(std::int32_t kifuSize, const Bytes& moves) {
    return Concat({
        Le32(13),  // name_length in UTF-16 units
        Hex("E38397 E383AC E382A4 E383A4 E383BC 31 E5AFBE E38397 E383AC E382A4 E383A4 E383BC 32 00"),
        Le32(19),  // date_length
        Hex("323032342D30352D30312031323A33343A3536 00"),
        Le32(3),                                  // nSelChaNum
        Le32(0),                                  // toryo
        Le32(4),                                  // gameStatus
        Le32(kifuSize),                           // kifuSize
        Zeros(361),                               // byIniBoard
        Le32s({0, 0, 0, 19, 7, 65, 2, 4, 1800}),  // playset
        moves,
        Zeros(200),  // checkSum
    });
}

// An entry is four 16-bit numbers, one of 32 bits and one more of 16: 8 + 4 + 2 = 14 bytes.
const Bytes kHeadEntry = Zeros(14);

TEST(GameKifuDataTest, TwoPlayerRecordWithNoMovesIs691Bytes) {
    const Bytes expected = TwoPlayerLayout(1, kHeadEntry);
    // Name 4 + 36, date 4 + 20, four numbers 16, board 361, playset 36, head entry 14 and checksum
    // 200 add up to 691.
    ASSERT_EQ(expected.size(), 691u);
    EXPECT_EQ(TwoPlayerRecord().GetBytes(), expected);
}

TEST(GameKifuDataTest, EachMoveAddsFourteenBytes) {
    GameKifuData k = TwoPlayerRecord();
    k.kifuSize = 3;
    // The head entry holds the number of moves, 2, while kifuSize is 3 because it counts the head
    // too.
    k.Kifu[0].nStoneNum = 2;
    MOVE black;
    black.importData(std::array<std::int32_t, 6>{1, 2, 3, 15, 0, 0});
    MOVE pass;
    pass.importData(std::array<std::int32_t, 6>{2, 1, -1, -1, 0, 0});
    k.Kifu.push_back(black);
    k.Kifu.push_back(pass);
    const Bytes moves = Concat({
        Le16(2), Le16(0), Le16(0), Le16(0), Le32(0), Le16(0),    // head: two moves
        Le16(1), Le16(2), Le16(3), Le16(15), Le32(0), Le16(0),   // 1: Black at x 3, y 15
        Le16(2), Le16(1), Le16(-1), Le16(-1), Le32(0), Le16(0),  // 2: White passes
    });
    const Bytes expected = TwoPlayerLayout(3, moves);
    EXPECT_EQ(expected.size(), 691u + 28u);
    EXPECT_EQ(k.GetBytes(), expected);

    GameKifuData loaded;
    ASSERT_TRUE(loaded.Load(expected));
    ASSERT_EQ(loaded.Kifu.size(), 3u);
    EXPECT_EQ(loaded.Kifu[1], black);
    EXPECT_EQ(loaded.Kifu[2], pass);
}

TEST(GameKifuDataTest, LoadedTextsEndInOneTerminator) {
    GameKifuData loaded;
    ASSERT_TRUE(loaded.Load(TwoPlayerLayout(1, kHeadEntry)));
    EXPECT_EQ(loaded.name, kTwoPlayerTitle + std::string(1, '\0'));
    EXPECT_EQ(loaded.date, kDate + std::string(1, '\0'));
    // The stored length leaves out the terminator that the loaded string keeps.
    EXPECT_EQ(loaded.name_length, 13);
    EXPECT_EQ(loaded.playset.nMasterEngine, 1800);
    ASSERT_EQ(loaded.Kifu.size(), 1u);
    EXPECT_EQ(loaded.Kifu[0].nStoneNum, 0);
}

TEST(GameKifuDataTest, ComputerTitleIsCountedInUtf16Units) {
    GameKifuData k;
    k.SetName("プレイヤー対こもれび（二段)");
    EXPECT_EQ(k.name_length, 14);
    // The title is 13 characters of three bytes and an ASCII bracket, 40 bytes, and its terminator
    // makes 41. The date is empty and takes just its terminator. No move entries appear in the
    // sum, since kifuSize was not set.
    EXPECT_EQ(k.GetBytes().size(), 4u + 41u + 4u + 1u + 16u + 361u + 36u + 200u);
}

TEST(GameKifuDataTest, HandicapStonesRideInTheStartPosition) {
    GameKifuData k = TwoPlayerRecord();
    // The board is stored row by row, so x 3, y 15 is index 3 + 19 * 15 = 288. Below, 80 bytes of
    // texts and numbers come first, which puts this stone at byte 368 of the saved record.
    k.byIniBoard[3 + 19 * 15] = 2;
    k.byIniBoard[15 + 19 * 3] = 2;
    GameKifuData loaded;
    ASSERT_TRUE(loaded.Load(k.GetBytes()));
    EXPECT_EQ(loaded.byIniBoard, k.byIniBoard);
    EXPECT_EQ(loaded.GetBytes()[4 + 36 + 4 + 20 + 16 + 3 + 19 * 15], 2);
}

TEST(GameKifuDataTest, ZeroKifuSizeReadsNoEntries) {
    GameKifuData k = TwoPlayerRecord();
    k.kifuSize = 0;
    k.Kifu.clear();
    GameKifuData loaded;
    ASSERT_TRUE(loaded.Load(k.GetBytes()));
    EXPECT_TRUE(loaded.Kifu.empty());
}

// The number of entries written follows kifuSize, not the size of Kifu. Here 3 are announced and
// one exists, so two empty ones are added, 42 bytes in all. Without them a reader would take
// checksum bytes for moves.
TEST(GameKifuDataTest, EntriesMissingFromKifuAreWrittenEmptySoTheFileStaysWhole) {
    GameKifuData k = TwoPlayerRecord();
    k.kifuSize = 3;
    EXPECT_EQ(k.GetBytes(), TwoPlayerLayout(3, Zeros(42)));
}

TEST(GameKifuDataTest, EveryTruncationFailsToLoad) {
    const Bytes whole = TwoPlayerLayout(1, kHeadEntry);
    // Runs from no bytes up to 690, so losing just the last checksum byte is enough to fail.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        GameKifuData loaded;
        EXPECT_FALSE(loaded.Load(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)))) << size;
    }
}

// Offsets of the counts in TwoPlayerLayout.
constexpr std::size_t kNameLengthAt = 0;
constexpr std::size_t kDateLengthAt = 4 + 36;
// Byte 76: after the date's length and its 20 bytes come three 4-byte numbers, then kifuSize.
constexpr std::size_t kKifuSizeAt = kDateLengthAt + 4 + 20 + 12;

struct HostileCount {
    const char* label;
    std::size_t offset;
    std::int32_t value;
};

class HostileCountTest : public ::testing::TestWithParam<HostileCount> {
  protected:
    // Overwrites four bytes in place, so the record keeps its 691 bytes and differs from a good
    // one in that count alone.
    Bytes Hostile() const {
        Bytes bytes = TwoPlayerLayout(1, kHeadEntry);
        const Bytes value = Le32(GetParam().value);
        std::copy(value.begin(), value.end(), bytes.begin() + std::ptrdiff_t(GetParam().offset));
        return bytes;
    }
};

TEST_P(HostileCountTest, RecordFailsToLoadWithoutAllocatingForTheCount) {
    GameKifuData loaded;
    EXPECT_FALSE(loaded.Load(Hostile()));
    // An announced two billion entries must not have enlarged the list before the failure was
    // noticed.
    EXPECT_LE(loaded.Kifu.size(), 1u);
}

// With a valid digest the slot accepts the file, but the record must still read as an empty slot.
TEST_P(HostileCountTest, ValidDigestDoesNotMakeTheRecordLoadable) {
    slot_test::ClearDataFolder();
    Bytes bytes = Hostile();
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(20, true);
    ASSERT_TRUE(slot.Write(bytes));
    std::optional<Bytes> stored = slot.ReadBytes(true);
    // The slot's own check passed, so the nullopt below is due to the record and not to the slot.
    EXPECT_TRUE(slot.readCheckFlag);
    EXPECT_EQ(LoadRecord<GameKifuData>(stored), std::nullopt);
}

// Each count runs through both tests above. KifuSizeOnePastTheEnd is 1 + 14 + 1 = 16: after
// playset there are 14 + 200 = 214 bytes, enough for 15 entries (210) but not for 16 (224), so the
// entries alone run past the end.
INSTANTIATE_TEST_SUITE_P(
    Counts, HostileCountTest,
    ::testing::Values(HostileCount{"KifuSizeNegative", kKifuSizeAt, -1},
                      HostileCount{"KifuSizeTwoBillion", kKifuSizeAt, 2000000000},
                      HostileCount{"KifuSizeLargest", kKifuSizeAt, std::numeric_limits<std::int32_t>::max()},
                      HostileCount{"KifuSizeOnePastTheEnd", kKifuSizeAt, 1 + 200 / 14 + 1},
                      HostileCount{"NameLengthNegative", kNameLengthAt, -2},
                      HostileCount{"NameLengthTwoBillion", kNameLengthAt, 2000000000},
                      HostileCount{"NameLengthSmallest", kNameLengthAt,
                                   std::numeric_limits<std::int32_t>::min()},
                      HostileCount{"DateLengthNegative", kDateLengthAt, -1},
                      HostileCount{"DateLengthTwoBillion", kDateLengthAt, 2000000000}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
