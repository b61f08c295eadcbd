/*
 * Checks the size bound of each kind of slot and that a read turns away whatever is not a regular
 * file within that bound. The first case ties the bound to the largest game record that can be
 * built. The parameterized suite then puts a different object in the slot file's place for each
 * case and reads it in a child process, so a blocked or crashed read fails one case and not the
 * whole program. The child's outcome comes back as text and is compared with text built from the
 * expected result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FileFixtures.h"
#include "GameKifuData.h"
#include "SlotDigest.h"
#include "SlotFileLimit.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

namespace fs = std::filesystem;
using slot_test::Bytes;
using Result = Swtich_SaveData::ResultType;

namespace {

// A valid digest rules out a checksum failure, so a refused read must come from the size or the
// kind of file. The size has to leave room for the 16-byte digest.
Bytes SealedBytes(std::size_t size) {
    Bytes bytes(size, 0x5A);
    SlotDigest::Seal(bytes);
    return bytes;
}

// The largest game record the game can write: the longest texts, in 3-byte characters, and a full
// move record.
GameKifuData LargestGameRecord() {
    GameKifuData k;
    std::string text;
    // Each character is one UTF-16 unit but three bytes in UTF-8, so the text has three times as
    // many bytes as units.
    for (std::size_t i = 0; i < SlotFileLimit::MAX_TEXT_UNITS; ++i) text += "碁";
    k.SetName(text);
    k.SetDate(text);
    // The count and the list are set separately and have to agree, here both at MAX_MOVES + 1.
    k.kifuSize = std::int32_t(SlotFileLimit::MAX_MOVES + 1);
    k.Kifu.assign(SlotFileLimit::MAX_MOVES + 1, MOVE());
    return k;
}

TEST(SlotFileLimitTest, TheLargestGameRecordFitsTheRecordSlots) {
    const std::size_t largest = LargestGameRecord().GetBytes().size();
    // The bound is held from both sides: the largest record must fit, with fewer than 16 bytes to
    // spare.
    for (int slot : {0, 99}) {
        EXPECT_GE(SlotFileLimit::MaxBytes(slot), largest);
        EXPECT_LT(SlotFileLimit::MaxBytes(slot), largest + 16) << "the bound follows the layout closely";
    }
    EXPECT_EQ(SlotFileLimit::MaxBytes(108), 238u);
    EXPECT_EQ(SlotFileLimit::MaxBytes(600), 1287u);
    EXPECT_EQ(SlotFileLimit::MaxBytes(655), 1287u);
}

// What stands in a slot file's place and how reading it ends.
struct PlacedSlot {
    const char* name;
    int slot;
    // Receives the slot's path and a path outside the data folder; the second serves the case
    // whose link leads out to a real record.
    std::function<void(const fs::path& file, const fs::path& outside)> make;
    Result result;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PlacedSlot& c, std::ostream* out) {
    *out << c.name;
}

std::function<void(const fs::path&, const fs::path&)> SealedFile(std::size_t size) {
    return [size](const fs::path& file, const fs::path&) { slot_test::WriteFile(file, SealedBytes(size)); };
}

// Carries just the length of the bytes, not their contents, so the expected side can use a
// zero-filled vector of the right size.
std::string Outcome(Result result, bool flag, const std::optional<Bytes>& bytes) {
    return "result " + std::to_string(int(result)) + ", flag " + std::to_string(flag) + ", " +
           (bytes ? std::to_string(bytes->size()) + " bytes" : "no bytes");
}

class PlacedSlotTest : public ::testing::TestWithParam<PlacedSlot> {
  protected:
    void SetUp() override {
        slot_test::ClearDataFolder();
        fs::create_directories(m_outside);
    }
    void TearDown() override { fs::remove_all(m_outside); }

    // A sibling of the data folder, out of reach of ClearDataFolder, so TearDown has to remove it.
    fs::path m_outside = slot_test::DataFolder().string() + "-outside";
};

// A record screen reads every record slot and start-up reads the settings slot: whatever file is
// there, the read ends promptly, and only a regular file the slot's record can fill is read.
TEST_P(PlacedSlotTest, OnlyARegularFileOfARecordsSizeIsRead) {
    const PlacedSlot& c = GetParam();
    c.make(slot_test::SlotPath(c.slot), m_outside / "Slot_0.dat");
    const std::optional<std::string> outcome = file_test::RunInChild([&c] {
        // Starts as Success, so a read that reports nothing counts as successful and a failure
        // shows only if it is reported.
        Result reported = Result::Success;
        Swtich_SaveData::event_result = [&reported](int, Result result) { reported = result; };
        Swtich_SaveData& slot = Swtich_SaveData::GetSlot(c.slot, true);
        const std::optional<Bytes> bytes = slot.ReadBytes(true);
        return Outcome(reported, slot.readCheckFlag, bytes);
    });
    ASSERT_TRUE(outcome.has_value()) << "the read blocked or crashed";
    const bool read = c.result == Result::Success;
    // The size is asked only where a read should succeed, because file_size is not meant for the
    // FIFO and device cases.
    const std::optional<Bytes> expectedBytes =
        read ? std::optional(Bytes(fs::file_size(slot_test::SlotPath(c.slot)))) : std::nullopt;
    EXPECT_EQ(*outcome, Outcome(c.result, read, expectedBytes));
}

// The limit is inclusive: a file of exactly this size is read, and one byte more is refused.
const std::size_t RECORD_LIMIT = SlotFileLimit::MaxBytes(0);

// The odd kinds each defeat a plain read: opening a FIFO with no writer blocks, /dev/zero never
// ends, and the sparse file claims 2^30 bytes while taking up hardly any disk space.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlacedSlotTest,
    ::testing::Values(
        PlacedSlot{"RecordAtTheLimit", 0, SealedFile(RECORD_LIMIT), Result::Success},
        PlacedSlot{"RecordOneByteOver", 0, SealedFile(RECORD_LIMIT + 1), Result::Error_Read_Fail},
        PlacedSlot{"SettingsOfItsSize", 108, SealedFile(238), Result::Success},
        PlacedSlot{"SettingsOneByteOver", 108, SealedFile(239), Result::Error_Read_Fail},
        PlacedSlot{"GalleryOfItsSize", 600, SealedFile(1287), Result::Success},
        PlacedSlot{"GalleryOneByteOver", 601, SealedFile(1288), Result::Error_Read_Fail},
        PlacedSlot{"SparseGibibyte", 1, [](auto& f, auto&) { file_test::MakeSparseFile(f, 1ull << 30); },
                   Result::Error_Read_Fail},
        PlacedSlot{"RecordFifo", 0, [](auto& f, auto&) { file_test::MakeFifo(f); }, Result::Error_Read_Fail},
        PlacedSlot{"SettingsFifo", 108, [](auto& f, auto&) { file_test::MakeFifo(f); },
                   Result::Error_Read_Fail},
        PlacedSlot{"RecordLinkToDevZero", 2, [](auto& f, auto&) { file_test::MakeLink(f, "/dev/zero"); },
                   Result::Error_Read_Fail},
        PlacedSlot{"SettingsLinkToDevZero", 108, [](auto& f, auto&) { file_test::MakeLink(f, "/dev/zero"); },
                   Result::Error_Read_Fail},
        PlacedSlot{"LinkToARecordOutside", 3,
                   [](auto& f, auto& outside) {
                       // The target is sealed with a valid digest, which leaves the link as the
                       // reason for refusal.
                       slot_test::WriteFile(outside, SealedBytes(300));
                       file_test::MakeLink(f, outside);
                   },
                   Result::Error_Read_Fail}),
    [](const ::testing::TestParamInfo<PlacedSlot>& info) { return std::string(info.param.name); });

TEST(SlotFileLimitTest, TheLargestGameRecordIsStoredAndReadBack) {
    slot_test::ClearDataFolder();
    Bytes bytes = LargestGameRecord().GetBytes();
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(42, true);
    // Adds to the size check above that Write and the checked read both accept a record this
    // large.
    ASSERT_TRUE(slot.Write(bytes));
    EXPECT_EQ(slot.ReadBytes(true), bytes);
    EXPECT_TRUE(slot.readCheckFlag);
}

}  // namespace
