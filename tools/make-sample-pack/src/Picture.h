#pragma once

#include "Canvas.h"
#include "Characters.h"

namespace samplepack {

// Which of a character's pictures is drawn.
enum class Mood {
    Ordinary,  // the picture under the cover
    Evening,   // the third picture: the same scene at dusk
    Complete,  // the completion picture: a happy face, light rays and a golden frame
};

// The scene is 1000 x 1000 units; the canvas view picks the part shown.
inline constexpr float kSceneSize = 1000;

void PaintBackdrop(Canvas& canvas, const CharacterDesign& design, Mood mood);
void PaintPortrait(Canvas& canvas, const CharacterDesign& design, Mood mood);
void PaintForeground(Canvas& canvas, const CharacterDesign& design, Mood mood);

// Backdrop, portrait and foreground.
void PaintPicture(Canvas& canvas, const CharacterDesign& design, Mood mood);

// The opaque cover laid over the picture until it is uncovered.
void PaintCover(Canvas& canvas, const CharacterDesign& design);

}  // namespace samplepack
