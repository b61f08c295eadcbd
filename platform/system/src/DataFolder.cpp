/*
 * Picks one candidate folder from the environment, or from the user database when HOME gives
 * nothing, then creates it and returns it only if it is a directory. An empty path means "nothing
 * found" at each stage, so an unset variable and an empty one are treated alike.
 */
#include "igo/system/DataFolder.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <system_error>

namespace igo::system {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = FromEnvironment("HOME");
    if (!home.empty()) return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::filesystem::path(entry->pw_dir)
                                                        : std::filesystem::path();
}

std::filesystem::path ChosenFolder() {
    std::filesystem::path folder = FromEnvironment("IGO_DATA_DIR");
    if (!folder.empty()) return folder;
    // A relative XDG_DATA_HOME is invalid by the base directory rules and is ignored.
    folder = FromEnvironment("XDG_DATA_HOME");
    // An empty path is not absolute, so an unset variable falls through here too.
    if (folder.is_absolute()) return folder / "igo";
    folder = HomeFolder();
    return folder.empty() ? folder : folder / ".local" / "share" / "igo";
}

}  // namespace

std::filesystem::path PersistentDataPath() {
    std::filesystem::path folder = ChosenFolder();
    if (folder.empty()) return folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // What is on disk decides, so a folder that already existed counts as success.
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path();
}

}  // namespace igo::system
