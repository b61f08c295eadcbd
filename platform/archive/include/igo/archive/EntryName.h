#pragma once

#include <string_view>

namespace igo::archive {

// The two halves of an archive entry name: "cha001/a.png" -> "cha001", "a.png";
// a directory entry "cha001/" has an empty file part.
struct EntryNameParts {
    std::string_view directory;
    std::string_view file;
};

EntryNameParts SplitEntryName(std::string_view name);

// True when the name is a plain relative path that cannot leave the folder it
// is extracted into: not empty, no leading slash, no drive letter, no
// backslash and no ".." part.
bool IsSafeEntryName(std::string_view name);

}  // namespace igo::archive
