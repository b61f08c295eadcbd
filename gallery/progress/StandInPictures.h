#pragma once
// What the gallery shows in place of a picture that the character's pack folder lacks, or for a
// character no pack holds: a wooden lattice for the cover, pale paper with a silhouette for the
// pictures beneath it, and no name plate. Each is drawn once and shared.

#include "Lumo/Texture.h"

namespace gallery {

// Opaque, as large as a character picture, so that cells punch into it as into a real cover.
const Lumo::TexturePtr& StandInCover();
// Opaque; shown stretched over the picture layer.
const Lumo::TexturePtr& StandInPicture();
// Fully clear: an image showing it draws nothing.
const Lumo::TexturePtr& StandInNamePlate();

}  // namespace gallery
