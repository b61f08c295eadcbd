/*
 * Splits and judges entry names purely as text, without asking the file system. The halves
 * returned are views into the caller's string, which must outlive them.
 */
#include "igo/archive/EntryName.h"

namespace igo::archive {
namespace {

bool HasDriveLetter(std::string_view name) {
    if (name.size() < 2 || name[1] != ':') {
        return false;
    }
    const char c = name[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Compares whole parts between slashes, so "a..b" passes; the last part, which has no slash after
// it, is compared before the loop ends.
bool HasParentPart(std::string_view name) {
    while (!name.empty()) {
        const size_t slash = name.find('/');
        if (name.substr(0, slash) == "..") {
            return true;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        name.remove_prefix(slash + 1);
    }
    return false;
}

}  // namespace

EntryNameParts SplitEntryName(std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) {
        return {{}, name};
    }
    return {name.substr(0, slash), name.substr(slash + 1)};
}

bool IsSafeEntryName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find('\\') == std::string_view::npos &&
           !HasDriveLetter(name) && !HasParentPart(name);
}

}  // namespace igo::archive
