#pragma once

#include <cstdint>
#include <span>

// Helpers for the digest stored at the end of a slot file.
class ByteUtil {
  public:
    ByteUtil() = delete;

    // Whether the last target.size() bytes of `data` equal `target` (false when `data` is shorter).
    static bool _equalsEnd(std::span<const std::uint8_t> data, std::span<const std::uint8_t> target);
    // Copies `target` over the last target.size() bytes of `data`; false (nothing copied) when it does not
    // fit.
    static bool _copyEnd(std::span<std::uint8_t> data, std::span<const std::uint8_t> target);
};
