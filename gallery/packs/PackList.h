#pragma once

#include "PackFormat.h"

#include <optional>
#include <string>
#include <string_view>

// The list file urlset.txt: fields separated by MARK_SPILT, field 0 the pack
// version and field 1 the address of the pack archive; later fields are ignored.

struct PackList {
    std::string versionText;
    std::string archiveUrl;
};

// Splits the list at every separator, without trimming; nothing when it has
// fewer than two fields.
std::optional<PackList> ParsePackList(std::string_view text);

// A decimal 32-bit integer with an optional sign and surrounding white space;
// nothing for anything else, including values out of range.
std::optional<int> ParsePackVersion(std::string_view text);
