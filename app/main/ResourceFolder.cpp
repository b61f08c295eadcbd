#include "ResourceFolder.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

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
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace app
