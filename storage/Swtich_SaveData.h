#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One numbered save slot: the file "Slot_<n>.dat" in the data folder, holding a record's bytes
// whose last 16 bytes are the MD5 digest of the rest. One object per slot number for the whole run.
class Swtich_SaveData {
  public:
    enum class ResultType : std::int32_t {
        Success = 0,
        Error_No_Space = 1,
        Error_UserID_Invalid = 2,
        Error_Mount_Fail = 3,
        Error_CreateFile_AlreadyExists = 4,
        Error_OpenFile_Fail = 5,
        Error_WriteFile_Fail = 6,
        Error_PathNotFound = 7,
        Error_Read_Fail = 8,
        Error_CheckSum_of_SavedData = 9,
    };

    // Told the slot number and the result after every read and write.
    using ResultListener = std::function<void(int slot, ResultType result)>;
    static inline ResultListener event_result;

    // The object registered for `slot`, created on first use when `newFlag` is true.
    // Without `newFlag` an unregistered number is a programming error and throws std::out_of_range.
    static Swtich_SaveData& GetSlot(int slot, bool newFlag);

    // The file's bytes when it exists and its digest matches (or, with `ischeck` false, also when
    // the digest does not match); nothing otherwise. Sets readCheckFlag. Only a regular file no
    // larger than the slot's record can be (SlotFileLimit) is read: a link, a FIFO, a device, a
    // folder or a larger file reports Error_Read_Fail and reads as invalid.
    std::optional<std::vector<std::uint8_t>> ReadBytes(bool ischeck);
    // Puts the digest into the last 16 bytes of `barr` (in place) and replaces the file with it, so
    // the slot holds the old record or the new one, never a part. Returns false, and reports
    // Error_WriteFile_Fail with the old file kept, when the bytes could not be stored.
    bool Write(std::vector<std::uint8_t>& barr);
    void Delete();
    bool isExists() const;

    int slot = -1;
    std::string fileName;
    bool readCheckFlag = false;

  private:
    explicit Swtich_SaveData(int slotNumber);
    void Report(ResultType result) const;

    static inline std::map<int, std::unique_ptr<Swtich_SaveData>> saveSlots;
};
