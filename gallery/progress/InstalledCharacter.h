#pragma once
// A character index comes from a game record, the preferences or a tap; only an index of the
// installed pack may pick a progress slot or a picture. Every such use goes through here.

#include <vector>

#include "Lumo/Texture.h"

namespace gallery {

// Whether `character` is one of the installed pack's characters (0 to galChaTotalNum - 1).
bool IsInstalledCharacter(int character);

// The character's entry of one of the pack loader's picture arrays; nullptr for a character that
// is not installed or a picture the array does not hold.
Lumo::TexturePtr PictureOf(const std::vector<Lumo::TexturePtr>& pictures, int character);

}  // namespace gallery
