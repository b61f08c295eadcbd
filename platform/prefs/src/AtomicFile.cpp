/*
 * Replaces files in one step by writing a temporary neighbour and renaming it, and clears away
 * temporaries that interrupted writes left behind. Writing and clearing share the two name
 * constants, so a change to the pattern also changes which leftovers are recognised.
 */
#include "igo/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <system_error>

namespace igo::prefs {
namespace {

constexpr std::string_view TEMPORARY_MARK = ".tmp.";
// mkstemp fills these with letters and digits.
constexpr std::string_view UNIQUE_PART = "XXXXXX";

// write may take only part of the data, so the loop continues with the rest.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLeftover(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    // symlink_status: a link is judged as itself, never by what it points to.
    return entry.symlink_status(ec).type() == std::filesystem::file_type::regular &&
           IsTemporaryFileName(entry.path().filename().string());
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    // The temporary sits beside the target because a rename is atomic only within one file system.
    std::string temp = path.string();
    temp.append(TEMPORARY_MARK).append(UNIQUE_PART);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    // Flushed before the rename, so that a crash cannot leave the target's name on data that never
    // reached the disk.
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool IsTemporaryFileName(std::string_view fileName) {
    const std::size_t suffix = TEMPORARY_MARK.size() + UNIQUE_PART.size();
    // The suffix is 11 characters, 5 for the mark and 6 unique ones. "prefs.json.tmp.a1B2c3"
    // matches, while a bare ".tmp.a1B2c3" has no target name before it and does not.
    if (fileName.size() <= suffix) {
        return false;
    }
    const std::string_view tail = fileName.substr(fileName.size() - suffix);
    const std::string_view unique = tail.substr(TEMPORARY_MARK.size());
    return tail.starts_with(TEMPORARY_MARK) && std::all_of(unique.begin(), unique.end(), IsLetterOrDigit);
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    // Stepped with error codes: the folder is outside input, and a failure must not throw.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsLeftover(*it)) {
            // Kept apart from `ec`, so one file that cannot be deleted does not end the loop.
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

}  // namespace igo::prefs
