#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace slot_test {

using Bytes = std::vector<std::uint8_t>;

// A fresh data folder for this test program, set as IGO_DATA_DIR before any slot is made,
// and removed when the program ends.
const std::filesystem::path& DataFolder();
// Removes every file in the data folder, so each case starts from a first run.
void ClearDataFolder();

std::filesystem::path SlotPath(int slot);
Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// While alive, files cannot grow past `bytes`: a write then stops part-way, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    std::uint64_t m_previous;
    void (*m_previousHandler)(int);
};

// Little-endian pieces for writing expected byte layouts by hand.
Bytes Le32(std::int32_t value);
Bytes Le16(std::int16_t value);
Bytes Le32s(std::initializer_list<std::int32_t> values);
Bytes Zeros(std::size_t count);
Bytes Hex(const std::string& hex);
Bytes Concat(std::initializer_list<Bytes> parts);

}  // namespace slot_test
