/*
 * Shows a character's picture beneath a cover that has holes at the uncovered cells, and reports
 * the percentage. Both show functions rebuild the caller's mask and punch the same cells into a
 * copy of the cover, so the label and the holes agree. The name plate and label follow, and the
 * picture layer gets its real picture last. Large pictures come from sources that are called only
 * at the moment of showing.
 */
#include "GalleryPicture.h"

#include <array>
#include <string>

#include "CoverCopy.h"
#include "InstalledCharacter.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "SimpleZipDownloader.h"
#include "StandInPictures.h"

namespace gallery {
namespace {

// May list only sizes that CellsOf knows, because ShowSavedProgress dereferences its result
// unchecked and any other size gives nullptr.
constexpr std::array kRecordBoardSizes = {9, 13, 19};

void Show(Lumo::Image* image, Lumo::TexturePtr texture) {
    if (image) image->SetTexture(std::move(texture));
}

// The picture layer holds the clear texture while the cover is rebuilt.
template <typename PunchAll>
void ShowPunchedCover(const GalleryLayers& layers, const CharacterPictures& pictures, PunchAll punchAll) {
    Show(layers.picture, layers.transTexture);
    // The previous copy goes before the cover is decoded: two copies never stand at once.
    Show(layers.cover, layers.transTexture);
    const Lumo::TexturePtr cover = pictures.cover();
    Show(layers.cover, cover);
    // Without a cover there is nothing to copy: the layer is left with a null texture and punching
    // is skipped, while the callers still set the label and the picture.
    if (!cover) return;
    CoverCopy copy(*cover, layers.transTexture);
    punchAll(copy);
    Show(layers.cover, copy.Apply());
}

void ShowNameAndPercentage(const GalleryLayers& layers, const CharacterPictures& pictures, int percentage) {
    Show(layers.namePlate, pictures.namePlate);
    if (layers.percentage) layers.percentage->text = std::to_string(percentage) + "%";
}

}  // namespace

PictureSource Given(Lumo::TexturePtr texture) {
    return [texture = std::move(texture)] { return texture; };
}

CharacterPictures PicturesOfCharacter(int character) {
    const SimpleZipDownloader* loader = SimpleZipDownloader::Me;
    const auto source = [loader, character](std::size_t picture, const Lumo::TexturePtr& (*standIn)()) {
        // Captures by value because the source outlives this call. The installed check runs
        // whenever the source is called, so it follows the count at that time, while the loader
        // pointer stays the one found here.
        return [=]() -> Lumo::TexturePtr {
            Lumo::TexturePtr texture =
                loader && IsInstalledCharacter(character) ? loader->PictureOf(picture, character) : nullptr;
            return texture ? texture : standIn();
        };
    };
    Lumo::TexturePtr namePlate = loader ? PictureOf(loader->galImgNames, character) : nullptr;
    return {source(kCoverPicture, StandInCover), source(kOrdinaryPicture, StandInPicture),
            source(kCompletionPicture, StandInPicture), namePlate ? namePlate : StandInNamePlate()};
}

void ReleasePictures(const GalleryLayers& layers) {
    Show(layers.picture, layers.transTexture);
    Show(layers.cover, layers.transTexture);
}

int ShowBoardCells(const GalleryLayers& layers, const CharacterPictures& pictures, MaskTable& mask,
                   int boardSize, const GameGalleryData::CellArray& cells) {
    mask = NewMaskTable();
    MaskCells(mask, boardSize, cells);
    ShowPunchedCover(layers, pictures, [&](CoverCopy& copy) { copy.PunchCells(boardSize, cells); });
    const int percentage = MaskPercentage(mask);
    ShowNameAndPercentage(layers, pictures, percentage);
    Show(layers.picture, pictures.picture());
    return percentage;
}

int ShowSavedProgress(const GalleryLayers& layers, const CharacterPictures& pictures, MaskTable& mask,
                      const GameGalleryData& record) {
    mask = NewMaskTable();
    for (int boardSize : kRecordBoardSizes) MaskCells(mask, boardSize, *record.CellsOf(boardSize));
    const int percentage = MaskPercentage(mask);
    ShowPunchedCover(layers, pictures, [&](CoverCopy& copy) {
        for (int boardSize : kRecordBoardSizes) copy.PunchCells(boardSize, *record.CellsOf(boardSize));
    });
    ShowNameAndPercentage(layers, pictures, percentage);
    // Only the chosen source is called, so the other large picture is not decoded; 99 still takes
    // the ordinary one.
    Show(layers.picture, percentage == 100 ? pictures.completion() : pictures.picture());
    return percentage;
}

}  // namespace gallery
