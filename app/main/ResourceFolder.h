#pragma once
// The application's read-only resources (the joseki book, the bundled character pack). An
// installed game keeps them in share/igo beside its bin/ folder, a build tree in resources/
// beside the binary; nothing of the machine that built the game is remembered.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ResourceSearch {
    std::optional<std::filesystem::path> folder;  // absolute; none when no candidate holds the resources
    std::vector<std::filesystem::path> tried;     // the folders looked at, in order
};

// The folder `chosen` names (flag or environment) when it is not empty, taken as it stands;
// otherwise the first of "<executable folder>/resources" and "<executable folder>/../share/igo"
// that holds the joseki book.
ResourceSearch FindResourceFolder(const std::string& chosen, const std::filesystem::path& executableFolder);

// The folder of the running executable, with links resolved; empty when it cannot be told.
std::filesystem::path ExecutableFolder();

// The file:// address of the character pack list that ships in `folder`.
std::string BundledListUrl(const std::filesystem::path& folder);

// The whole resource, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadResource(const std::filesystem::path& folder,
                                                      const std::string& name);

}  // namespace app
