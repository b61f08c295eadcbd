#pragma once

#include "Characters.h"

#include "platform/sdl/RgbaImage.h"

namespace samplepack {

// The small pictures of a character. Text comes pre-rendered (white glyphs
// whose alpha is their coverage) because fonts are not shared between threads.

// 200 x 200: the character's face in a rounded frame; `pressed` lights it up.
Platform::RgbaImage PaintGridButton(const CharacterDesign& design, bool pressed);

// 480 x 96: the name plate of the gallery.
Platform::RgbaImage PaintGalleryNamePlate(const CharacterDesign& design, const Platform::RgbaImage& name);

// 320 x 120: the computer's player panel on the board: face on the left, name
// at the top right, the lower right left free for the level and captures.
Platform::RgbaImage PaintBoardNamePlate(const CharacterDesign& design, const Platform::RgbaImage& name);

}  // namespace samplepack
