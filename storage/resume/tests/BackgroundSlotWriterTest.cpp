// The writer's thread against a real slot file: the latest request is the one carried out, and
// one still waiting when the writer goes is carried out before it does.
#include <gtest/gtest.h>

#include <filesystem>

#include "BackgroundSlotWriter.h"
#include "SlotDigest.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"

namespace {

[[maybe_unused]] const auto& kSlotFolder = slot_test::DataFolder();
constexpr int kSlot = 109;

// Record bytes: a filler byte and room for the digest.
slot_test::Bytes Record(std::uint8_t filler) {
    return slot_test::Bytes(64, filler);
}

std::optional<std::uint8_t> StoredFiller() {
    const auto path = slot_test::SlotPath(kSlot);
    if (!std::filesystem::exists(path)) return std::nullopt;
    const slot_test::Bytes file = slot_test::ReadFile(path);
    EXPECT_TRUE(SlotDigest::Matches(file));
    return file.front();
}

TEST(BackgroundSlotWriter, TheLatestRequestIsTheOneThatStays) {
    slot_test::ClearDataFolder();
    BackgroundSlotWriter writer(Swtich_SaveData::GetSlot(kSlot, true));
    writer.Store(Record(1));
    writer.Store(Record(2));
    writer.Flush();
    EXPECT_EQ(StoredFiller(), 2);
    writer.Store(Record(3));
    writer.Erase();
    writer.Flush();
    EXPECT_EQ(StoredFiller(), std::nullopt);
    writer.Erase();
    writer.Store(Record(4));
    writer.Flush();
    EXPECT_EQ(StoredFiller(), 4);
}

TEST(BackgroundSlotWriter, ARequestStillWaitingIsCarriedOutBeforeTheWriterGoes) {
    slot_test::ClearDataFolder();
    for (std::uint8_t filler = 5; filler < 25; ++filler) {
        {
            BackgroundSlotWriter writer(Swtich_SaveData::GetSlot(kSlot, true));
            writer.Store(Record(filler));
        }
        EXPECT_EQ(StoredFiller(), filler);
    }
}

}  // namespace
