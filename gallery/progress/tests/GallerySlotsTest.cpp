/*
 * Checks where a character's progress is stored and how it grows from game to game. GallerySlotOf
 * turns the index of an installed character into a slot number, SaveGalleryData merges the cells
 * of one game into the record of that slot, and LoadGalleryData reads it back. The tests work on
 * real slot files, some of them damaged, cut short or stopped by a size limit. The number of
 * installed characters is static state that the index checks depend on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GallerySlots.h"
#include "InstalledCharacter.h"
#include "SimpleZipDownloader.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

using gallery::GallerySlotOf;
using CellArray = GameGalleryData::CellArray;

namespace {

class GallerySlotsTest : public ::testing::Test {
  protected:
    // Records are files that outlive a test, so each test has to start with an empty folder.
    void SetUp() override { slot_test::ClearDataFolder(); }

    static CellArray Cells(std::initializer_list<int> set) {
        CellArray cells{};
        for (int index : set) cells[static_cast<std::size_t>(index)] = 1;
        return cells;
    }
    // Uses EXPECT_TRUE because a fatal ASSERT cannot stand in a function that returns a value. A
    // failed load is reported and the caller still gets a record to compare.
    static GameGalleryData Load(int slot) {
        GameGalleryData record;
        EXPECT_TRUE(gallery::LoadGalleryData(slot, record));
        return record;
    }
};

// While `count` characters are installed.
class InstalledCount {
  public:
    // Sets the static count for the life of the object. The destructor goes back to 0 and not to
    // the earlier value, so the count of an outer object does not come back when an inner one
    // ends.
    explicit InstalledCount(int count) { SimpleZipDownloader::galChaTotalNum = count; }
    ~InstalledCount() { SimpleZipDownloader::galChaTotalNum = 0; }
    InstalledCount(const InstalledCount&) = delete;
    InstalledCount& operator=(const InstalledCount&) = delete;
};

TEST_F(GallerySlotsTest, InstalledCharacterIndexMapsToSlot600Onwards) {
    const InstalledCount fourteen(14);
    EXPECT_EQ(GallerySlotOf(0), 600);
    EXPECT_EQ(GallerySlotOf(13), 613);
    const InstalledCount all(std::numeric_limits<int>::max());
    // The largest index that still has a slot: adding 600 gives exactly the largest int.
    EXPECT_EQ(GallerySlotOf(std::numeric_limits<int>::max() - 600), std::numeric_limits<int>::max());
}

struct SlotCase {
    const char* name;
    int installed;
    int character;
};

// Takes the parameter interface next to the fixture, so these cases also start with a cleared data
// folder.
class NoSlotTest : public GallerySlotsTest, public ::testing::WithParamInterface<SlotCase> {};

// A stored or preferred index outside the pack would otherwise reach a record slot (3 = 600 - 597),
// the settings (108 = 600 - 492), or overflow.
TEST_P(NoSlotTest, IndexOutsideTheInstalledPackPicksNoSlot) {
    const InstalledCount installed(GetParam().installed);
    EXPECT_EQ(GallerySlotOf(GetParam().character), std::nullopt);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// InstalledCount is one past the last index, 13. In the two HugeCount cases the index is below the
// count, so only the check of the sum can refuse them: kMax - 599 + 600 is one more than an int
// can hold.
INSTANTIATE_TEST_SUITE_P(CraftedIndices, NoSlotTest,
                         ::testing::Values(SlotCase{"RecordSlot3", 14, -597},
                                           SlotCase{"SettingsSlot108", 14, -492},
                                           SlotCase{"MinusOne", 14, -1}, SlotCase{"InstalledCount", 14, 14},
                                           SlotCase{"IntMax", 14, kMax}, SlotCase{"IntMin", 14, kMin},
                                           SlotCase{"NoPack", 0, 0},
                                           SlotCase{"HugeCountIntMaxMinus1", kMax, kMax - 1},
                                           SlotCase{"HugeCountFirstOverflow", kMax, kMax - 599}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GallerySlotsTest, PictureOfAnIndexOutsideThePackOrItsArrayIsNone) {
    const InstalledCount three(3);
    // Two pictures for three characters: index 2 is inside the pack but past the end of the array,
    // while 3 is outside both.
    const std::vector<Lumo::TexturePtr> pictures{Lumo::Texture::Create(1, 1), Lumo::Texture::Create(1, 1)};
    EXPECT_EQ(gallery::PictureOf(pictures, 1), pictures[1]);
    for (int character : {-1, 2, 3, kMax, kMin}) EXPECT_EQ(gallery::PictureOf(pictures, character), nullptr);
}

TEST_F(GallerySlotsTest, FirstSaveCreatesTheRecordUnderItsSlotNumber) {
    EXPECT_FALSE(gallery::IsExistGalleryData(600));
    // 0 and 80 are the first and the last cell of a 9 x 9 board, so both ends of the range are
    // stored.
    ASSERT_TRUE(gallery::SaveGalleryData(600, 9, Cells({0, 80})));
    EXPECT_TRUE(gallery::IsExistGalleryData(600));
    const GameGalleryData record = Load(600);
    EXPECT_EQ(record.galleryNumber, 600);
    EXPECT_EQ(record.byIniBoard9, Cells({0, 80}));
    EXPECT_EQ(record.byIniBoard13, CellArray{});
    EXPECT_EQ(record.byIniBoard19, CellArray{});
}

TEST_F(GallerySlotsTest, LaterGamesOnlyAddCellsPerBoardSize) {
    ASSERT_TRUE(gallery::SaveGalleryData(601, 19, Cells({0, 5, 360})));
    // Cells uncovered earlier must survive a game that does not have them. Cell 5 is in both games
    // and is simply still set.
    ASSERT_TRUE(gallery::SaveGalleryData(601, 19, Cells({5, 6})));  // 0 and 360 lost this time
    ASSERT_TRUE(gallery::SaveGalleryData(601, 13, Cells({168})));
    const GameGalleryData record = Load(601);
    EXPECT_EQ(record.byIniBoard19, Cells({0, 5, 6, 360}));
    EXPECT_EQ(record.byIniBoard13, Cells({168}));
    EXPECT_EQ(record.byIniBoard9, CellArray{});
}

TEST_F(GallerySlotsTest, OnlyTheCellsOfTheBoardSquareAreMerged) {
    CellArray beyond = Cells({80});
    // The array has room for 361 cells, but a 9 x 9 board owns only indices 0..80, so 81 is the
    // first one that must be dropped.
    beyond[81] = 1;  // outside a 9 x 9 board
    ASSERT_TRUE(gallery::SaveGalleryData(602, 9, beyond));
    EXPECT_EQ(Load(602).byIniBoard9, Cells({80}));
}

TEST_F(GallerySlotsTest, KeepsTheStoredGalleryNumber) {
    GameGalleryData record;
    // Differs from slot 603 on purpose, so the check can tell a kept number from one written anew
    // from the slot.
    record.galleryNumber = 777;
    std::vector<std::uint8_t> bytes = record.GetBytes();
    ASSERT_TRUE(Swtich_SaveData::GetSlot(603, true).Write(bytes));
    ASSERT_TRUE(gallery::SaveGalleryData(603, 9, Cells({1})));
    EXPECT_EQ(Load(603).galleryNumber, 777);
}

TEST_F(GallerySlotsTest, DamagedRecordIsReplacedByThisGameAlone) {
    ASSERT_TRUE(gallery::SaveGalleryData(604, 9, Cells({1, 2})));
    auto bytes = slot_test::ReadFile(slot_test::SlotPath(604));
    // Flips one byte within the 9 x 9 cells, which start at offset 4. The digest stored at the end
    // no longer fits, and the record counts as missing.
    bytes[10] ^= 0xFF;
    slot_test::WriteFile(slot_test::SlotPath(604), bytes);
    EXPECT_FALSE(gallery::IsExistGalleryData(604));

    GameGalleryData untouched;
    untouched.galleryNumber = 42;
    EXPECT_FALSE(gallery::LoadGalleryData(604, untouched));
    // A failed load must not write into the caller's record.
    EXPECT_EQ(untouched.galleryNumber, 42);

    ASSERT_TRUE(gallery::SaveGalleryData(604, 9, Cells({3})));
    // Cells 1 and 2 of the damaged record are gone: nothing from it is merged into the new one.
    EXPECT_EQ(Load(604).byIniBoard9, Cells({3}));
}

TEST_F(GallerySlotsTest, ShortFileWithAValidDigestIsNoRecord) {
    std::vector<std::uint8_t> shortRecord(300, 0);
    ASSERT_TRUE(Swtich_SaveData::GetSlot(605, true).Write(shortRecord));
    // The slot exists because its digest fits; the length is a separate condition that makes the
    // load below fail, as 300 bytes are fewer than the 1287 of a record.
    EXPECT_TRUE(gallery::IsExistGalleryData(605));
    GameGalleryData record;
    EXPECT_FALSE(gallery::LoadGalleryData(605, record));
}

TEST_F(GallerySlotsTest, FailedWriteIsReportedAndKeepsThePreviousRecord) {
    ASSERT_TRUE(gallery::SaveGalleryData(606, 9, Cells({1})));
    {
        // 100 bytes are too few for a record, so the write cannot finish. The inner block ends the
        // limit before the record is read again.
        slot_test::FileSizeLimit full(100);
        EXPECT_FALSE(gallery::SaveGalleryData(606, 9, Cells({2})));
    }
    EXPECT_EQ(Load(606).byIniBoard9, Cells({1}));
}

}  // namespace
