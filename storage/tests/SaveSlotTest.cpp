/*
 * Checks how a slot file carries an MD5 digest in its last 16 bytes, how a checked read verifies
 * it and what a failed write leaves behind, after testing the digest and byte helpers alone. The
 * slot cases share a fixture that empties the data folder and collects each reported result in
 * m_events, which tells one kind of failure from another. Slot objects are shared per number, and
 * emptying the folder removes files, not objects, so cases that expect a cleared flag raise it
 * first. The last cases limit, forbid or kill a write and expect a whole record to remain.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "ByteUtil.h"
#include "CryptUtil.h"
#include "SlotFileLimit.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

namespace fs = std::filesystem;
using slot_test::Bytes;
using slot_test::Hex;
using Result = Swtich_SaveData::ResultType;

namespace {

// A failed calculation becomes an empty vector, which cannot match a 16-byte expectation written
// with Hex.
Bytes DigestOf(const Bytes& data, int count, int offset) {
    const std::optional<CryptUtil::Digest> digest = CryptUtil::_calcMD5(data, count, offset);
    return digest ? Bytes(digest->begin(), digest->end()) : Bytes{};
}

TEST(CryptUtilTest, KnownDigestsOfRfc1321) {
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ(DigestOf(abc, 3, 0), Hex("900150983cd24fb0d6963f7d28e17f72"));
    // A count of 0 hashes no input at all, so this is the MD5 of the empty message although the
    // buffer holds three bytes.
    EXPECT_EQ(DigestOf(abc, 0, 0), Hex("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(DigestOf(abc, 2, 1), DigestOf(Bytes{'b', 'c'}, 2, 0));
}

TEST(CryptUtilTest, NegativeCountLeavesOutTheLastSixteenBytes) {
    Bytes data = {'a', 'b', 'c'};
    data.resize(3 + 16, 0xEE);
    // 19 bytes less 16 leaves a count of 3. The right side reaches the same "abc" by another way,
    // skipping the 'x' with offset 1.
    EXPECT_EQ(CryptUtil::_calcMD5(data, -1, 0), CryptUtil::_calcMD5(Bytes{'x', 'a', 'b', 'c'}, 3, 1));
}

TEST(ByteUtilTest, EqualsAndCopyEnd) {
    Bytes data = Hex("0102030405");
    EXPECT_TRUE(ByteUtil::_equalsEnd(data, Hex("0405")));
    EXPECT_FALSE(ByteUtil::_equalsEnd(data, Hex("0305")));
    // A tail longer than the data compares as unequal; likewise _copyEnd below refuses six bytes
    // for a five-byte buffer.
    EXPECT_FALSE(ByteUtil::_equalsEnd(Hex("05"), Hex("0405")));
    EXPECT_TRUE(ByteUtil::_copyEnd(data, Hex("AABB")));
    EXPECT_EQ(data, Hex("010203AABB"));
    EXPECT_FALSE(ByteUtil::_copyEnd(data, Hex("000000000000")));
}

// A record-like buffer: its last 16 bytes make room for the digest.
Bytes SampleRecord(std::size_t size, std::uint8_t fill) {
    Bytes bytes(size, fill);
    // Needs a size of at least 16: the subtraction is unsigned, so a smaller size would wrap to a
    // huge start and the loop would clear nothing.
    for (std::size_t i = size - 16; i < size; ++i) bytes[i] = 0;
    return bytes;
}

class SaveSlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        slot_test::ClearDataFolder();
        // The handler is static and captures this fixture, so TearDown has to clear it; a later
        // report would otherwise write into a destroyed vector.
        Swtich_SaveData::event_result = [this](int slot, Result result) {
            m_events.emplace_back(slot, result);
        };
    }
    void TearDown() override { Swtich_SaveData::event_result = nullptr; }

    std::vector<std::pair<int, Result>> m_events;
};

TEST_F(SaveSlotTest, FileNameIsSlotNumberInPlainDecimal) {
    EXPECT_EQ(fs::path(Swtich_SaveData::GetSlot(7, true).fileName), slot_test::SlotPath(7));
    EXPECT_EQ(fs::path(Swtich_SaveData::GetSlot(600, true).fileName).filename(), "Slot_600.dat");
}

TEST_F(SaveSlotTest, WriteStoresTheDigestOfEverythingBeforeTheLastSixteenBytes) {
    Bytes bytes = SampleRecord(300, 0x5A);
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(1, true);
    ASSERT_TRUE(slot.Write(bytes));
    Bytes onDisk = slot_test::ReadFile(slot_test::SlotPath(1));
    ASSERT_EQ(onDisk.size(), 300u);
    EXPECT_EQ(onDisk, bytes);  // the caller's array got the digest in place
    EXPECT_EQ(Bytes(onDisk.end() - 16, onDisk.end()),
              Hex("a649686dc9d056b774075788ea1f0d68"));  // MD5 of 284 bytes 0x5A
    EXPECT_EQ(m_events, (std::vector<std::pair<int, Result>>{{1, Result::Success}}));
}

TEST_F(SaveSlotTest, ReadReturnsWhatWasWrittenAndSetsTheFlag) {
    Bytes bytes = SampleRecord(238, 0x11);
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(2, true);
    slot.Write(bytes);
    // Write has already put the digest into `bytes`, so this comparison covers the last 16 bytes
    // as well.
    EXPECT_EQ(slot.ReadBytes(true), bytes);
    EXPECT_TRUE(slot.readCheckFlag);
    EXPECT_TRUE(slot.isExists());
}

TEST_F(SaveSlotTest, MissingFileReadsAsInvalid) {
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(3, true);
    // Raised by hand, so that the check below proves the failed read cleared the flag and not
    // merely that it was never set.
    slot.readCheckFlag = true;
    EXPECT_EQ(slot.ReadBytes(true), std::nullopt);
    EXPECT_FALSE(slot.readCheckFlag);
    EXPECT_FALSE(slot.isExists());
    EXPECT_EQ(m_events, (std::vector<std::pair<int, Result>>{{3, Result::Error_PathNotFound}}));
}

// A read that fails part-way (here a folder in the file's place, as an I/O error would) must not
// escape as an exception: the record screens read every slot, and a throw would end the game.
TEST_F(SaveSlotTest, UnreadableFileReadsAsInvalid) {
    // Makes Slot_9.dat itself a folder with a child in it: the path exists, but its contents
    // cannot be read as a file.
    fs::create_directories(slot_test::SlotPath(9) / "in-the-way");
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(9, true);
    slot.readCheckFlag = true;
    EXPECT_EQ(slot.ReadBytes(true), std::nullopt);
    // The unchecked read has to fail in the same way, which is why two equal events are expected
    // below.
    EXPECT_EQ(slot.ReadBytes(false), std::nullopt);
    EXPECT_FALSE(slot.readCheckFlag);
    EXPECT_EQ(m_events, (std::vector<std::pair<int, Result>>{{9, Result::Error_Read_Fail},
                                                             {9, Result::Error_Read_Fail}}));
}

TEST_F(SaveSlotTest, GetSlotReturnsOneObjectPerNumber) {
    Swtich_SaveData& first = Swtich_SaveData::GetSlot(4, true);
    Swtich_SaveData& second = Swtich_SaveData::GetSlot(4, true);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&Swtich_SaveData::GetSlot(4, false), &first);
    EXPECT_EQ(first.slot, 4);
}

TEST_F(SaveSlotTest, GetSlotOfAnUnregisteredNumberWithoutNewFlagFails) {
    // The number must stay unused by the other cases, since a slot already made under it would be
    // found even without the new flag.
    EXPECT_THROW(Swtich_SaveData::GetSlot(98765, false), std::out_of_range);
}

TEST_F(SaveSlotTest, DeletingAMissingSlotDoesNothing) {
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(5, true);
    // With no file there yet this call must simply return; the second Delete, after a write, shows
    // that an existing file does go away.
    slot.Delete();
    EXPECT_FALSE(slot.isExists());
    Bytes bytes = SampleRecord(100, 1);
    slot.Write(bytes);
    slot.Delete();
    EXPECT_FALSE(fs::exists(slot_test::SlotPath(5)));
}

TEST_F(SaveSlotTest, FileShorterThanADigestIsInvalid) {
    // 15 bytes, one short of a digest. The file itself can be read, so the failure counts as a
    // checksum error and not as a read error.
    slot_test::WriteFile(slot_test::SlotPath(6), Hex("0102030405060708090A0B0C0D0E0F"));
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(6, true);
    EXPECT_EQ(slot.ReadBytes(true), std::nullopt);
    EXPECT_FALSE(slot.readCheckFlag);
    EXPECT_EQ(m_events.back().second, Result::Error_CheckSum_of_SavedData);
}

TEST_F(SaveSlotTest, UncheckedReadStillReturnsADamagedFile) {
    Bytes bytes = SampleRecord(64, 3);
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(8, true);
    slot.Write(bytes);
    // `bytes` holds the stored digest after Write, so flipping a bit of the data makes that digest
    // stale in the copy written back.
    bytes[0] ^= 1;
    slot_test::WriteFile(slot_test::SlotPath(8), bytes);
    EXPECT_EQ(slot.ReadBytes(false), bytes);
    // The damaged bytes come back, but the flag stays down, so a caller can tell them from
    // verified data.
    EXPECT_FALSE(slot.readCheckFlag);
}

class DamagedSlotTest : public SaveSlotTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedSlotTest, AnyChangedByteMakesTheSlotInvalid) {
    const std::size_t size = 238;
    Bytes bytes = SampleRecord(size, 0x42);
    Swtich_SaveData& slot = Swtich_SaveData::GetSlot(9, true);
    ASSERT_TRUE(slot.Write(bytes));
    // XOR with 1 flips one bit, so the byte differs whatever it held before; plain assignment
    // could have stored the same value.
    bytes[GetParam()] ^= 0x01;
    slot_test::WriteFile(slot_test::SlotPath(9), bytes);
    EXPECT_EQ(slot.ReadBytes(true), std::nullopt);
    EXPECT_FALSE(slot.readCheckFlag);
    EXPECT_EQ(m_events.back(), std::make_pair(9, Result::Error_CheckSum_of_SavedData));
    EXPECT_TRUE(fs::exists(slot_test::SlotPath(9)));  // a damaged file stays until it is replaced
}

// The digest starts at 238 - 16 = 222, so 0, 1, 100 and 221 damage the covered data, while 222,
// 230 and 237 damage the digest itself.
INSTANTIATE_TEST_SUITE_P(Offsets, DamagedSlotTest, ::testing::Values(0, 1, 100, 221, 222, 230, 237));

// The folder is read-only or the disk is full: the write must fail visibly and keep the old record.
class FailedWriteTest : public SaveSlotTest {
  protected:
    void ExpectFailedWriteKeepsOldRecord(int slotNumber) {
        Swtich_SaveData& slot = Swtich_SaveData::GetSlot(slotNumber, true);
        // 4096 bytes cannot fit under the 1000-byte limit of the full-disk case, while the old
        // record of 238 bytes does.
        Bytes replacement = SampleRecord(4096, 0x77);
        // Drops the event of the successful first write, so that exactly one event, the failure,
        // is compared.
        m_events.clear();
        EXPECT_FALSE(slot.Write(replacement));
        EXPECT_EQ(m_events,
                  (std::vector<std::pair<int, Result>>{{slotNumber, Result::Error_WriteFile_Fail}}));
    }
    void ExpectOnlyTheOldRecord(int slotNumber, const Bytes& old) {
        EXPECT_EQ(Swtich_SaveData::GetSlot(slotNumber, true).ReadBytes(true), old);
        std::size_t files = 0;
        // SetUp emptied the folder, so a count of one means that just the slot file is left.
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(slot_test::DataFolder())) ++files;
        EXPECT_EQ(files, 1u) << "no temporary file may stay behind";
    }
};

TEST_F(FailedWriteTest, FullDiskKeepsTheOldRecordAndReportsTheFailure) {
    Bytes old = SampleRecord(238, 0x01);
    ASSERT_TRUE(Swtich_SaveData::GetSlot(10, true).Write(old));

    {
        // The limit holds for the whole process, so the inner block keeps it to the failing write
        // alone.
        slot_test::FileSizeLimit fullDisk(1000);
        ExpectFailedWriteKeepsOldRecord(10);
    }
    ExpectOnlyTheOldRecord(10, old);
}

TEST_F(FailedWriteTest, ReadOnlyFolderKeepsTheOldRecordAndReportsTheFailure) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser; the full-disk case covers it";
    Bytes old = SampleRecord(238, 0x02);
    ASSERT_TRUE(Swtich_SaveData::GetSlot(11, true).Write(old));
    // Write permission on a folder governs creating, renaming and removing its entries. The old
    // file's own mode is left as it was.
    fs::permissions(slot_test::DataFolder(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ExpectFailedWriteKeepsOldRecord(11);
    fs::permissions(slot_test::DataFolder(), fs::perms::owner_write, fs::perm_options::add);
    ExpectOnlyTheOldRecord(11, old);
}

// Two bytes cannot hold a 16-byte digest, so Write has to fail before a file appears.
TEST_F(FailedWriteTest, RecordWithoutRoomForADigestIsRefused) {
    Bytes tiny = Hex("0102");
    EXPECT_FALSE(Swtich_SaveData::GetSlot(12, true).Write(tiny));
    EXPECT_FALSE(fs::exists(slot_test::SlotPath(12)));
    EXPECT_EQ(m_events.back().second, Result::Error_WriteFile_Fail);
}

// A process killed at any moment of a write leaves either the old record or the new one.
TEST_F(SaveSlotTest, KilledWriterLeavesOldOrNewRecordWhole) {
    const int slotNumber = 13;
    // As large as a slot can be, so that a kill lands inside a write as often as between them.
    Bytes first = SampleRecord(SlotFileLimit::MaxBytes(slotNumber), 0xA1);
    // A different length and fill make the two records easy to tell apart.
    Bytes second = SampleRecord(SlotFileLimit::MaxBytes(slotNumber) - 1000, 0xB2);
    ASSERT_TRUE(Swtich_SaveData::GetSlot(slotNumber, true).Write(first));
    Swtich_SaveData::GetSlot(slotNumber, true).Write(second);
    // The children inherit the handler through fork and would otherwise add an event to their copy
    // of m_events for every write of an endless loop.
    Swtich_SaveData::event_result = nullptr;

    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves this loop only by SIGKILL, which cannot be caught, so it never returns
        // into the test framework and gets no chance to tidy up.
        if (child == 0) {
            Swtich_SaveData& slot = Swtich_SaveData::GetSlot(slotNumber, true);
            for (;;) {
                slot.Write(first);
                slot.Write(second);
            }
        }
        // Varies the moment of the kill from 1000 to 16400 microseconds. As 7 and 23 share no
        // factor, 23 rounds in a row get different delays: round 1 waits 5900, round 4 has 28 % 23
        // = 5 and waits 4500.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + 700 * (round * 7 % 23)));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read, and that no
        // zombie remains.
        int status = 0;
        ::waitpid(child, &status, 0);

        // The checked read rejects a torn file by its digest; the comparison after it then shows
        // which whole record survived.
        std::optional<Bytes> stored = Swtich_SaveData::GetSlot(slotNumber, true).ReadBytes(true);
        ASSERT_TRUE(stored.has_value()) << "round " << round;
        EXPECT_TRUE(*stored == first || *stored == second) << "round " << round;
    }
}

}  // namespace
