#include "platform/sdl/TextRuns.h"

namespace Platform {

std::vector<TextRun> SplitTextRuns(std::string_view line, const std::function<bool(char)>& inFront) {
    std::vector<TextRun> runs;
    for (char c : line) {
        // Bytes of a multi-byte character are never printable ASCII, so they stay together.
        const bool front = c == ' ' && !runs.empty()
                               ? runs.back().front
                               : IsPrintableAscii(static_cast<unsigned char>(c)) && inFront(c);
        if (runs.empty() || runs.back().front != front) runs.push_back({{}, front});
        runs.back().utf8 += c;
    }
    return runs;
}

}  // namespace Platform
