/*
 * Decides whether the archive address in a list is complete or a name relative to the list, and
 * joins a relative one to the list's folder once both the list's scheme and each part of the name
 * have passed.
 */
#include "RelativeAddress.h"

#include "PackAddress.h"

#include <algorithm>

namespace {

bool HasScheme(std::string_view address) {
    return address.find("://") != std::string_view::npos;
}

bool IsPlainNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Plain names joined by single '/': no leading or doubled separator, no "." or
// "..", nothing an address would read as an escape, query or fragment.
bool StaysInsideFolder(std::string_view name) {
    size_t start = 0;
    while (true) {
        // The last part has no '/' after it, so npos is cut down to the length. An empty name or a
        // trailing '/' yields an empty part and is refused.
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (const char c : part) {
            if (!IsPlainNameCharacter(c)) {
                return false;
            }
        }
        if (end == name.size()) {
            return true;
        }
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> ResolveArchiveAddress(std::string_view listUrl, std::string_view archiveAddress) {
    if (HasScheme(archiveAddress)) {
        return std::string(archiveAddress);
    }
    if (SchemeOfAddress(listUrl) != igo::net::Scheme::File || !StaysInsideFolder(archiveAddress)) {
        return std::nullopt;
    }
    const std::string_view path = listUrl.substr(0, listUrl.find_first_of("?#"));
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    return std::string(folder) + std::string(archiveAddress);
}
