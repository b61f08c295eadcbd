#pragma once

#include <functional>

#include "GalleryMask.h"
#include "GameGalleryData.h"
#include "Lumo/Texture.h"

namespace Lumo {
class Image;
class Label;
}  // namespace Lumo

namespace gallery {

// A large picture, decoded when it is asked for: a screen takes only those it shows, and what it
// stops showing is freed.
using PictureSource = std::function<Lumo::TexturePtr()>;
// A source that always gives `texture`.
PictureSource Given(Lumo::TexturePtr texture);

// The pictures of one character.
struct CharacterPictures {
    PictureSource cover;       // opaque, laid over the picture
    PictureSource picture;     // the ordinary picture
    PictureSource completion;  // shown instead at 100 %
    Lumo::TexturePtr namePlate;
};

// The pictures of character `character` of the running pack loader. A picture the pack lacks
// (its file was missing, the index lies outside the pack, or no loader runs) is a stand-in
// (StandInPictures.h), so that no screen shows an empty image.
CharacterPictures PicturesOfCharacter(int character);

// Where a screen shows the uncovered picture: the picture layer under the cover layer, and
// optionally the name plate and the percentage label ("37%").
struct GalleryLayers {
    Lumo::Image* picture = nullptr;
    Lumo::Image* cover = nullptr;
    Lumo::Image* namePlate = nullptr;
    Lumo::Label* percentage = nullptr;
    Lumo::TexturePtr transTexture;  // clear; punched into the cover
};

// Shows the clear texture on both picture layers, so that the large pictures they held are freed.
void ReleasePictures(const GalleryLayers& layers);

// The share one board would uncover (the board's territory preview): the cover punched at the
// set cells of an N x N board over the ordinary picture. Rebuilds `mask`; returns the percentage.
int ShowBoardCells(const GalleryLayers& layers, const CharacterPictures& pictures, MaskTable& mask,
                   int boardSize, const GameGalleryData::CellArray& cells);

// A character's saved progress: the union of its 9, 13 and 19 line cells, over the completion
// picture at exactly 100 % and the ordinary picture below. Rebuilds `mask`; returns the percentage.
int ShowSavedProgress(const GalleryLayers& layers, const CharacterPictures& pictures, MaskTable& mask,
                      const GameGalleryData& record);

}  // namespace gallery
