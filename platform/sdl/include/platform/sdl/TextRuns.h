#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Digits, Latin letters and signs: the characters a front face may draw.
constexpr bool IsPrintableAscii(char32_t c) {
    return c > U' ' && c <= U'~';
}

// A stretch of one line of text drawn by one face.
struct TextRun {
    std::string utf8;
    bool front = false;  // the front face's (printable ASCII), else the main face's
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits one line of UTF-8 text into runs: printable ASCII characters for which `inFront` holds go
// to the front face, every other character to the main face, and a space stays in the run it
// follows, so that words keep their own face's spacing.
std::vector<TextRun> SplitTextRuns(std::string_view line, const std::function<bool(char)>& inFront);

}  // namespace Platform
