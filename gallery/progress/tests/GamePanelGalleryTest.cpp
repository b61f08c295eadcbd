/*
 * Runs the board's gallery preview against a real pack on disk and watches when the large pictures
 * are in memory. The pack is installed through RunGameStart, ShowPreview then decodes what it
 * needs, and ReleasePictures frees it when the board is left. IsDecoded tells at each stage which
 * pictures are held.
 */
#include <gtest/gtest.h>

#include "GamePanelGallery.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "PackTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The territory preview takes the opponent's cover and picture from the installed pack only
// while the board shows them.
TEST(GamePanelGalleryTest, BoardOverlayHoldsTheLargePicturesUntilTheBoardIsLeft) {
    const fs::path folder = MakeTemporaryFolder("igo-board-pack-");
    WriteFile(folder / "chara_0001.zip", MakePackArchive({1}, 1));
    // The list names the archive by a file URL, so the install runs from the temporary folder
    // without a network.
    WriteFile(folder / "urlset.txt", "1[*|*]file://" + (folder / "chara_0001.zip").string());
    PackSettings settings;
    settings.versionUrl = "file://" + (folder / "urlset.txt").string();
    settings.dataFolder = folder / "data";
    const auto start = RunGameStart(settings);
    SimpleZipDownloader::gameSelChaNum = 0;
    // Both references lead into the loader that start holds, so start has to live until the last
    // check.
    const OnDemandPictures& pictures = start->loader->OnDemand(kOrdinaryPicture);
    const OnDemandPictures& covers = start->loader->OnDemand(kCoverPicture);

    auto root = Lumo::Node::Create("Gallery");
    const board::GalleryOverlay overlay{root->AddChild("GalleryCha02")->AddComponent<Lumo::Image>(),
                                        root->AddChild("GalleryCha01_Mask")->AddComponent<Lumo::Image>(),
                                        root->AddChild("name")->AddComponent<Lumo::Image>(),
                                        root->AddChild("PercentageNum")->AddComponent<Lumo::Label>()};
    const PLAY_SETTING players{};
    const game::BoardArray empty{};
    gallery::GamePanelGallery gallery;
    // Installing the pack alone must not decode the picture.
    EXPECT_FALSE(pictures.IsDecoded(0));
    gallery.ShowPreview(overlay, {players, 9, empty, empty});
    EXPECT_TRUE(pictures.IsDecoded(0));
    EXPECT_EQ(overlay.picture->texture->GetPixel(2, 1), PictureColour(1, 3, 1));
    // The cover is needed only while its copy is made, whereas the picture is shown as it is and
    // stays decoded.
    EXPECT_FALSE(covers.IsDecoded(0)) << "only the cover's punched copy stays";

    gallery.ReleasePictures(overlay);
    EXPECT_FALSE(pictures.IsDecoded(0));
    EXPECT_EQ(overlay.cover->texture, overlay.picture->texture) << "both show the clear texture";
    // The count is static and would otherwise make later tests see an installed character.
    SimpleZipDownloader::galChaTotalNum = 0;
    fs::remove_all(folder);
}

}  // namespace
