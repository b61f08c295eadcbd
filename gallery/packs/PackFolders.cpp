/*
 * Probes the folder numbers upwards from 1: with cha001, cha002 and cha004 present the count is 2.
 */
#include "PackFolders.h"

#include <system_error>

namespace fs = std::filesystem;

int CountCharacterFolders(const fs::path& packFolder) {
    int count = 0;
    std::error_code ec;
    while (count < kMaxCharacters && fs::is_directory(packFolder / CharacterFolderName(count + 1), ec)) {
        ++count;
    }
    return count;
}
