#include "PackFolders.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int CountCharacterFolders(const fs::path& packFolder) {
    int count = 0;
    std::error_code ec;
    while (fs::is_directory(packFolder / CharacterFolderName(count + 1), ec)) {
        ++count;
    }
    return count;
}

void RemoveCharacterFolders(const fs::path& packFolder) {
    std::error_code ec;
    for (int number = 1; fs::exists(packFolder / CharacterFolderName(number), ec); ++number) {
        fs::remove_all(packFolder / CharacterFolderName(number), ec);
    }
}

bool MoveFolderContents(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        entries.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + from.string() + ": " + ec.message();
        return false;
    }
    fs::create_directories(to, ec);
    for (const fs::path& entry : entries) {
        const fs::path target = to / entry.filename();
        fs::remove_all(target, ec);
        fs::rename(entry, target, ec);
        if (ec) {
            error = "cannot move " + entry.filename().string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}
