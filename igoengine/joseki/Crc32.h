#pragma once

#include <cstddef>
#include <cstdint>

namespace igo::joseki {

// CRC-32 (IEEE 802.3, reflected, as zlib computes it).
uint32_t Crc32(const uint8_t* data, size_t len);

}  // namespace igo::joseki
