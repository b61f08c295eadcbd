/*
 * Renders one character's eight images and returns each as PNG bytes. Full pictures get a square
 * canvas whose view spans the whole scene, so the side length changes only the resolution. Grid
 * buttons and name plates have transparent surroundings and keep their alpha channel, while the
 * cover and the three pictures go through EncodeOpaquePng.
 */
#include "CharacterPictures.h"

#include "Canvas.h"
#include "OpaquePng.h"
#include "Picture.h"
#include "Plates.h"

#include "platform/sdl/PngCodec.h"

namespace samplepack {
namespace {

Platform::RgbaImage DrawPicture(const CharacterDesign& design, Mood mood, int side) {
    Canvas canvas(side, side);
    canvas.SetView(0, 0, kSceneSize);
    PaintPicture(canvas, design, mood);
    return canvas.ToImage();
}

Platform::RgbaImage DrawCover(const CharacterDesign& design) {
    Canvas canvas(kPictureSide, kPictureSide);
    canvas.SetView(0, 0, kSceneSize);
    PaintCover(canvas, design);
    return canvas.ToImage();
}

}  // namespace

std::array<std::vector<std::uint8_t>, 8> DrawCharacterFiles(const CharacterDesign& design,
                                                            const NameImages& names) {
    // Callers identify a file by its position here, so the order must stay the pack's.
    // EncodeOpaquePng signals failure with an empty vector, which lands in its slot unchanged.
    return {
        Platform::EncodePng(PaintGridButton(design, false)),
        Platform::EncodePng(PaintGridButton(design, true)),
        EncodeOpaquePng(DrawCover(design)),
        EncodeOpaquePng(DrawPicture(design, Mood::Ordinary, kPictureSide)),
        EncodeOpaquePng(DrawPicture(design, Mood::Evening, kThirdPictureSide)),
        EncodeOpaquePng(DrawPicture(design, Mood::Complete, kPictureSide)),
        Platform::EncodePng(PaintGalleryNamePlate(design, names.gallery)),
        Platform::EncodePng(PaintBoardNamePlate(design, names.board)),
    };
}

}  // namespace samplepack
