// Parses arbitrary bytes as the list file.
#include "PackAddress.h"
#include "PackList.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = ParsePackList(text);
    if (list) {
        // The two fields and the separator between them are separate stretches of the input, so
        // together they can't be longer than it; a larger sum aborts the run.
        if (list->versionText.size() + list->archiveUrl.size() + MARK_SPILT.size() > size) {
            std::abort();
        }
        ParsePackVersion(list->versionText);
        SchemeOfAddress(list->archiveUrl);
    }
    return 0;
}
