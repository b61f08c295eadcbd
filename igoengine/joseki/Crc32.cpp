/*
 * Computes a CRC-32 one byte at a time from a table filled in at compile time, so no set-up call
 * is needed.
 */
#include "joseki/Crc32.h"

#include <array>

namespace igo::joseki {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t len) {
    uint32_t c = 0xFFFFFFFFu;
    // The low byte picks the entry that stands for eight single-bit steps.
    for (size_t i = 0; i < len; ++i) c = kTable[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace igo::joseki
