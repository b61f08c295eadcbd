// Any bytes as the preferences file's text: the keys the pack loader reads come back as an int
// or a string without a crash, and the values survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "igo/prefs/PreferenceTable.h"

namespace {

constexpr const char* KEYS[] = {"KMRB_01_galChaTotalNum", "KMRB_01_zip_url", "KMRB_01_initDownloaded",
                                "KMRB_01_RES_VERSION"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const igo::prefs::PreferenceTable table =
        igo::prefs::PreferenceTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* key : KEYS) {
        const int number = table.GetInt(key, 0);
        const std::string text = table.GetString(key, "");
        // A key holds one kind of value: an int and a string at once is impossible.
        if (number != 0 && !text.empty()) __builtin_trap();
    }
    if (igo::prefs::PreferenceTable::Parse(table.Format()) != table) __builtin_trap();
    return 0;
}
