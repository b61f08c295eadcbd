#include "ResourceFolder.h"

#include <SDL.h>

#include "igo/system/WholeFile.h"

namespace app {

std::filesystem::path DefaultResourceFolder() {
    std::filesystem::path base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base / "resources";
}

std::optional<std::vector<std::uint8_t>> ReadResource(const std::filesystem::path& folder, const std::string& name) {
    return igo::system::WholeFile::Read((folder / name).string());
}

}  // namespace app
