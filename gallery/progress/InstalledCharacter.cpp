/*
 * Checks a character index against the installed count and, for a picture array, also against its
 * length, since the array may be shorter than that count.
 */
#include "InstalledCharacter.h"

#include "SimpleZipDownloader.h"

namespace gallery {

bool IsInstalledCharacter(int character) {
    return character >= 0 && character < SimpleZipDownloader::galChaTotalNum;
}

Lumo::TexturePtr PictureOf(const std::vector<Lumo::TexturePtr>& pictures, int character) {
    if (!IsInstalledCharacter(character) || static_cast<std::size_t>(character) >= pictures.size())
        return nullptr;
    return pictures[static_cast<std::size_t>(character)];
}

}  // namespace gallery
