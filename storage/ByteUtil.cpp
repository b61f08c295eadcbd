/*
 * Compares or overwrites the tail of a byte span; the size check comes first because the
 * subtraction from end() would otherwise step before the start of the data.
 */
#include "ByteUtil.h"

#include <algorithm>

bool ByteUtil::_equalsEnd(std::span<const std::uint8_t> data, std::span<const std::uint8_t> target) {
    if (data.size() < target.size()) return false;
    return std::equal(target.begin(), target.end(), data.end() - std::ptrdiff_t(target.size()));
}

bool ByteUtil::_copyEnd(std::span<std::uint8_t> data, std::span<const std::uint8_t> target) {
    if (data.size() < target.size()) return false;
    std::copy(target.begin(), target.end(), data.end() - std::ptrdiff_t(target.size()));
    return true;
}
