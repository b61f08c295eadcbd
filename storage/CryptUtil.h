#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The digest that marks a slot file as written whole by this game. It detects damage only.
class CryptUtil {
  public:
    CryptUtil() = delete;

    static constexpr int MD5LENGTH = 16;
    using Digest = std::array<std::uint8_t, MD5LENGTH>;

    // MD5 of `count` bytes of `data` from `offset`; a negative count means all but the last 16.
    // A range reaching outside `data` is cut to the part inside it. Nothing when the crypto
    // library refuses MD5 (a FIPS-only build): no slot can then be trusted or written.
    static std::optional<Digest> _calcMD5(std::span<const std::uint8_t> data, int count, int offset);
};
