// Arbitrary bytes as GTP input, line by line: every line gets a well-formed answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "GtpSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static igo::gtp::GtpSession session(0);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Searches are slow; the fuzzer explores the parser and the position commands instead.
    int lines = 0;
    while (!input.empty() && lines++ < 64) {
        const size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.find("genmove") != std::string_view::npos || line.find("analyze") != std::string_view::npos)
            continue;
        const std::string reply = session.Handle(line);
        if (reply.empty()) continue;
        const bool wellFormed = (reply[0] == '=' || reply[0] == '?') && reply.size() >= 3 &&
                                reply.compare(reply.size() - 2, 2, "\n\n") == 0;
        if (!wellFormed) std::abort();
    }
    return 0;
}
