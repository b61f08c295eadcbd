/*
 * Maps each slot number to one shared object and moves whole records between its file and memory.
 * ReadBytes loads under a size bound and then checks the digest; Write seals the buffer and then
 * replaces the file. Both pass their outcome to event_result, while Delete reports nothing.
 */
#include "Swtich_SaveData.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

#include "SlotDigest.h"
#include "SlotFileLimit.h"
#include "igo/prefs/AtomicFile.h"
#include "igo/system/DataFolder.h"
#include "igo/system/WholeFile.h"

namespace {

std::string SlotFileName(int slot) {
    const std::filesystem::path folder = igo::system::PersistentDataPath();
    // The empty name stands for an unknown data folder; isExists and Write both test for it.
    if (folder.empty()) return {};
    return folder.string() + "/Slot_" + std::to_string(slot) + ".dat";
}

}  // namespace

Swtich_SaveData::Swtich_SaveData(int slotNumber) : slot(slotNumber), fileName(SlotFileName(slotNumber)) {}

Swtich_SaveData& Swtich_SaveData::GetSlot(int slot, bool newFlag) {
    auto found = saveSlots.find(slot);
    if (found != saveSlots.end()) return *found->second;
    if (!newFlag) throw std::out_of_range("There is nothing registered in list of Swtich_SaveData.");
    auto& created = saveSlots[slot];
    // Plain new, because std::make_unique cannot reach the private constructor.
    created.reset(new Swtich_SaveData(slot));
    return *created;
}

// The listener runs on the calling thread, which for a BackgroundSlotWriter is its worker.
void Swtich_SaveData::Report(ResultType result) const {
    if (event_result) event_result(slot, result);
}

std::optional<std::vector<std::uint8_t>> Swtich_SaveData::ReadBytes(bool ischeck) {
    // Cleared first, so a missing or unreadable file does not leave the flag of an earlier read
    // standing.
    readCheckFlag = false;
    if (!isExists()) {
        Report(ResultType::Error_PathNotFound);
        return std::nullopt;
    }
    // The game never makes a link in its data folder, so one is not followed out of it.
    std::optional<std::vector<std::uint8_t>> data = igo::system::WholeFile::Read(
        fileName, SlotFileLimit::MaxBytes(slot), igo::system::WholeFile::Links::Refused);
    if (!data) {
        Report(ResultType::Error_Read_Fail);
        return std::nullopt;
    }
    readCheckFlag = SlotDigest::Matches(*data);
    Report(readCheckFlag ? ResultType::Success : ResultType::Error_CheckSum_of_SavedData);
    if (!readCheckFlag && ischeck) return std::nullopt;
    return data;
}

bool Swtich_SaveData::Write(std::vector<std::uint8_t>& barr) {
    // The order matters: the file is only replaced once there is a path and the digest is in the
    // buffer.
    const bool stored =
        !fileName.empty() && SlotDigest::Seal(barr) &&
        igo::prefs::WriteFileAtomically(
            fileName, std::string_view(reinterpret_cast<const char*>(barr.data()), barr.size()));
    Report(stored ? ResultType::Success : ResultType::Error_WriteFile_Fail);
    return stored;
}

void Swtich_SaveData::Delete() {
    // With an error_code, a failed removal does not throw; the error is dropped.
    std::error_code error;
    std::filesystem::remove(fileName, error);
}

bool Swtich_SaveData::isExists() const {
    std::error_code error;
    return !fileName.empty() && std::filesystem::exists(fileName, error);
}
