#include "ResourceFolder.h"

#include <SDL.h>

#include <system_error>

#include "igo/system/WholeFile.h"

namespace fs = std::filesystem;

namespace app {
namespace {

// The file every resource folder holds: the engine cannot start without it.
constexpr const char* kMarkerResource = "Joseki";

fs::path Absolute(const fs::path& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    return (ec ? folder : absolute).lexically_normal();
}

bool HoldsResources(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kMarkerResource, ec);
}

// Every byte but the unreserved ones and the separators, as %XX: a folder may hold spaces,
// '#' or '%', which would otherwise end or change the address.
std::string PercentEncodedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

}  // namespace

ResourceSearch FindResourceFolder(const std::string& chosen, const fs::path& executableFolder) {
    if (!chosen.empty()) {
        const fs::path folder = Absolute(chosen);
        return {folder, {folder}};
    }
    ResourceSearch search;
    if (executableFolder.empty()) return search;
    for (const fs::path& candidate :
         {executableFolder / "resources", executableFolder / ".." / "share" / "igo"}) {
        const fs::path folder = Absolute(candidate);
        search.tried.push_back(folder);
        if (HoldsResources(folder)) {
            search.folder = folder;
            break;
        }
    }
    return search;
}

fs::path ExecutableFolder() {
    // SDL reads /proc/self/exe on Linux and asks the system elsewhere.
    fs::path folder;
    if (char* path = SDL_GetBasePath()) {
        folder = path;
        SDL_free(path);
    }
    return folder;
}

std::string BundledListUrl(const fs::path& folder) {
    return "file://" + PercentEncodedPath((Absolute(folder) / "sample-pack" / "urlset.txt").string());
}

std::optional<std::vector<std::uint8_t>> ReadResource(const fs::path& folder, const std::string& name) {
    return igo::system::WholeFile::Read((folder / name).string());
}

}  // namespace app
