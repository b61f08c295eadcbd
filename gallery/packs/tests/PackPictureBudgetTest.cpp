// Packs whose pictures the game would not take: refused whole, the installed pack kept, and the
// refused version never downloaded again.

#include "PackDownloadFixture.h"
#include "PackPictureCheck.h"
#include "PackTestSupport.h"

#include "igo/archive/ZipWriter.h"
#include "platform/sdl/PngCodec.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// One 4096 x 4096 picture (64 MiB decoded, a few kilobytes as PNG), made once.
const std::vector<std::uint8_t>& HugePng() {
    static const std::vector<std::uint8_t> png = [] {
        Platform::RgbaImage image(4096, 4096);
        std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t{200});
        return Platform::EncodePng(image);
    }();
    return png;
}

// Sixteen characters whose eight pictures are all 4096 x 4096: a gigabyte decoded at once.
std::vector<std::uint8_t> HugePack() {
    igo::archive::ZipWriter zip;
    for (int number = 1; number <= 16; ++number) {
        const std::string folder = CharacterFolderName(number) + "/";
        zip.AddFolder(folder);
        for (const char* file : PICTURE_FILES) {
            zip.AddFile(folder + file, HugePng(), igo::archive::ZipWriter::Compression::Store);
        }
    }
    return zip.Finish();
}

using PackPictureBudgetTest = PackDownloadTest;

TEST_F(PackPictureBudgetTest, PackOfHugePicturesIsRefusedOnceAndTheInstalledPackKept) {
    StartGame(PublishPack(1, {1, 2, 3}));
    const std::string list = PublishList("2[*|*]" + Publish("chara_2.zip", HugePack()));

    const auto refused = StartGame(list);
    ASSERT_EQ(refused->log.errors.size(), 1u);
    EXPECT_NE(refused->log.errors[0].find("cha001/gallery_button_01.png is 4096x4096"), std::string::npos)
        << refused->log.errors[0];
    EXPECT_TRUE(refused->loader->UpdateFailed());
    ExpectInstalled(*refused, 3, 1);

    // Later starts leave that version alone, and the next one installs as usual.
    const auto later = StartGame(list);
    EXPECT_EQ(RequestsFor("chara_2.zip"), 1);
    EXPECT_TRUE(later->log.errors.empty());
    EXPECT_TRUE(later->log.HasMessageStartingWith("the character pack of version 2 was refused"));
    ExpectInstalled(*later, 3, 1);
    ExpectInstalled(*StartGame(PublishPack(3, {1, 2})), 2, 3);
}

// A pack installed before its pictures were checked: the ones too large are never decoded.
TEST_F(PackPictureBudgetTest, InstalledPictureLargerThanItsRuleLeavesAnEmptyEntry) {
    const std::string list = PublishPack(1, {1, 2});
    StartGame(list);
    for (const char* file : {"gallery_button_01.png", "gallery-details_character_02.png"}) {
        WriteFile(PackFolder() / "cha002" / file, HugePng());
    }
    const auto start = StartGame(list);
    EXPECT_EQ(start->log.errors.size(), 2u);
    ASSERT_EQ(start->loader->galImgGalleryBtns.size(), 2u);
    EXPECT_TRUE(start->loader->galImgGalleryBtns[0]);
    EXPECT_FALSE(start->loader->galImgGalleryBtns[1]);
    EXPECT_TRUE(start->loader->PictureOf(kOrdinaryPicture, 0));
    EXPECT_FALSE(start->loader->PictureOf(kOrdinaryPicture, 1));
}

// The test pack's pictures are 3 x 2 (24 bytes decoded): a character keeps four resident, and
// its screen holds four (the cover twice, with its working copy), so three characters need 384.
TEST_F(PackPictureBudgetTest, PackIsRefusedWholeWhenItsPicturesWouldTakeMoreThanTheBudget) {
    StartGame(PublishPack(1, {1}));
    PackSettings settings = Settings(PublishPack(2, {1, 2, 3}));
    settings.pictureBudgetBytes = 383;
    const auto refused = RunGameStart(settings);
    ASSERT_EQ(refused->log.errors.size(), 1u);
    EXPECT_NE(refused->log.errors[0].find("more than the"), std::string::npos) << refused->log.errors[0];
    ExpectInstalled(*refused, 1, 1);

    settings = Settings(PublishPack(3, {1, 2, 3}));
    settings.pictureBudgetBytes = 384;
    ExpectInstalled(*RunGameStart(settings), 3, 3);
}

}  // namespace
