/*
 * Builds the detail panel of the gallery: a square picture on a mat, with a name image, a
 * percentage and a switch button below it.
 */
#include "scenes/layouts/GalleryDetailLayout.h"

#include "Lumo/Image.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {
constexpr float kPictureSide = 640;
}

Lumo::Node* BuildGalleryDetailPanel(Lumo::Node* parent) {
    Lumo::Node* panel = AddPanel(parent, "GalleryDetailPanel");
    AddHeaderWithBack(panel, "ギャラリー");

    // A dark mat behind the picture, so its edge reads on the paper.
    AddImage(panel, "Mat", "", {0, 150}, {kPictureSide + 16, kPictureSide + 16})
        ->GetComponent<Lumo::Image>()
        ->color = Palette::kWood;
    AddImage(panel, "ChaImg", "", {0, 150}, {kPictureSide, kPictureSide});
    // Same centre and size as "ChaImg", so the two must be moved or resized together to stay
    // aligned.
    AddImage(panel, "ChaImgMask", "", {0, 150}, {kPictureSide, kPictureSide});
    AddImage(panel, "ChaName", "", {0, -250}, {400, 80});
    AddLabel(panel, "ChaPercentage", "0%", 56, {0, -345}, Palette::kAccent);
    AddButton(panel, "NextBtn", "絵を切り替える", {0, -460}, {400, 96});
    return panel;
}

}  // namespace Scenes
