#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Stored texts are UTF-8 on disk, but their lengths count UTF-16 code units,
// so a text's length does not depend on how many bytes its characters take.
namespace Utf16Text {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

// Number of UTF-16 code units of a UTF-8 text (invalid bytes count as one replacement each).
std::int32_t Length(std::string_view utf8);

std::u16string FromUtf8(std::string_view utf8);
// Lone surrogates become U+FFFD, as they have no UTF-8 form.
std::string ToUtf8(std::u16string_view units);

// Decodes one character from the front of `bytes` into `codePoint` and returns the bytes it took
// (0 only for an empty span). Malformed input yields U+FFFD for one byte.
std::size_t DecodeOne(std::span<const std::uint8_t> bytes, char32_t& codePoint);
void AppendUtf8(std::string& out, char32_t codePoint);
// UTF-16 code units a character takes.
inline std::size_t UnitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace Utf16Text
