#include "Swtich_SaveData.h"

#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "SlotDigest.h"
#include "igo/prefs/AtomicFile.h"
#include "igo/system/DataFolder.h"

namespace {

std::string SlotFileName(int slot) {
    const std::filesystem::path folder = igo::system::PersistentDataPath();
    if (folder.empty()) return {};
    return folder.string() + "/Slot_" + std::to_string(slot) + ".dat";
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    // istream::read turns a failing read (an I/O error, a folder in the file's place) into badbit;
    // the stream buffer itself would throw.
    std::vector<std::uint8_t> data;
    char chunk[4096];
    do {
        in.read(chunk, sizeof chunk);
        data.insert(data.end(), chunk, chunk + in.gcount());
    } while (in);
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

Swtich_SaveData::Swtich_SaveData(int slotNumber) : slot(slotNumber), fileName(SlotFileName(slotNumber)) {}

Swtich_SaveData& Swtich_SaveData::GetSlot(int slot, bool newFlag) {
    auto found = saveSlots.find(slot);
    if (found != saveSlots.end()) return *found->second;
    if (!newFlag) throw std::out_of_range("There is nothing registered in list of Swtich_SaveData.");
    auto& created = saveSlots[slot];
    created.reset(new Swtich_SaveData(slot));
    return *created;
}

void Swtich_SaveData::Report(ResultType result) const {
    if (event_result) event_result(slot, result);
}

std::optional<std::vector<std::uint8_t>> Swtich_SaveData::ReadBytes(bool ischeck) {
    readCheckFlag = false;
    if (!isExists()) {
        Report(ResultType::Error_PathNotFound);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> data = ReadWholeFile(fileName);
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
    const bool stored =
        !fileName.empty() && SlotDigest::Seal(barr) &&
        igo::prefs::WriteFileAtomically(
            fileName, std::string_view(reinterpret_cast<const char*>(barr.data()), barr.size()));
    Report(stored ? ResultType::Success : ResultType::Error_WriteFile_Fail);
    return stored;
}

void Swtich_SaveData::Delete() {
    std::error_code error;
    std::filesystem::remove(fileName, error);
}

bool Swtich_SaveData::isExists() const {
    std::error_code error;
    return !fileName.empty() && std::filesystem::exists(fileName, error);
}
