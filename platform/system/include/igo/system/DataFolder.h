#pragma once

#include <filesystem>

namespace igo::system {

// The application's private, persistent data folder, created when missing:
// $IGO_DATA_DIR when set (tests and users point it elsewhere), else $XDG_DATA_HOME/igo,
// else ~/.local/share/igo. Returns an empty path when no folder can be made.
std::filesystem::path PersistentDataPath();

}  // namespace igo::system
