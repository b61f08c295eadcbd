/*
 * Converts between UTF-8 and UTF-16 and counts UTF-16 units. DecodeOne and AppendUtf8 handle one
 * code point each, and the whole-text functions loop over them. Bad input becomes U+FFFD rather
 * than an error, and Length counts by really converting, so it agrees with FromUtf8.
 */
#include "Utf16Text.h"

namespace Utf16Text {
namespace {

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

struct SequenceShape {
    std::size_t length;
    char32_t initialBits;
    char32_t minimum;  // smallest code point this length may carry (rejects overlong forms)
};

// Tells the sequence length from the high bits of the lead byte. Stray continuation bytes (80 to
// BF) and F8 to FF fit no shape and give false.
bool ShapeOf(std::uint8_t lead, SequenceShape& shape) {
    if (lead < 0x80)
        shape = {1, lead, 0};
    else if ((lead & 0xE0) == 0xC0)
        shape = {2, char32_t(lead & 0x1F), 0x80};
    else if ((lead & 0xF0) == 0xE0)
        shape = {3, char32_t(lead & 0x0F), 0x800};
    else if ((lead & 0xF8) == 0xF0)
        shape = {4, char32_t(lead & 0x07), 0x10000};
    else
        return false;
    return true;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::size_t DecodeOne(std::span<const std::uint8_t> bytes, char32_t& codePoint) {
    if (bytes.empty()) return 0;
    SequenceShape shape{};
    codePoint = REPLACEMENT;
    // Each failure returns 1 with codePoint still REPLACEMENT, so decoding resumes at the very
    // next byte and a broken sequence does not swallow a good character behind it.
    if (!ShapeOf(bytes[0], shape) || shape.length > bytes.size()) return 1;
    char32_t value = shape.initialBits;
    for (std::size_t i = 1; i < shape.length; ++i) {
        if (!IsContinuation(bytes[i])) return 1;
        // Each continuation byte adds 6 bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // C0 80, for example, decodes to 0, below the two-byte minimum of 0x80, and is refused.
    if (value < shape.minimum || value > 0x10FFFF || IsSurrogate(value)) return 1;
    codePoint = value;
    return shape.length;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || IsSurrogate(c)) c = REPLACEMENT;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string units;
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    while (!bytes.empty()) {
        char32_t c = 0;
        bytes = bytes.subspan(DecodeOne(bytes, c));
        if (c > 0xFFFF) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            c -= 0x10000;
            units += char16_t(0xD800 + (c >> 10));
            units += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        bool pairFollows = i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        if (c >= 0xD800 && c <= 0xDBFF && pairFollows) {
            // The ++i consumes the low half too, so the loop does not meet it again as a lone
            // surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::int32_t Length(std::string_view utf8) {
    return std::int32_t(FromUtf8(utf8).size());
}

}  // namespace Utf16Text
