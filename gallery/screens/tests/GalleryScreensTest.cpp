/*
 * Runs the gallery grid and the detail screen together in a test shell and checks what a player
 * would see: the percentage, the picture, the switch button and the cover. GalleryFixture prepares
 * two characters, and OpenDetailOf reaches the detail screen by a real tap on the grid. Tests that
 * need saved progress write it after building the fixture, because its constructor clears the data
 * folder. The loader pointer and the character count are static, so the fixture sets them on entry
 * and resets them on exit.
 */
#include <gtest/gtest.h>

#include "GalleryDetailPanelManager.h"
#include "GalleryPanelManager.h"
#include "GallerySlots.h"
#include "Global.h"
#include "Lumo/CanvasGroup.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "PackTestSupport.h"
#include "ShellFixture.h"
#include "SimpleZipDownloader.h"
#include "SlotTestSupport.h"
#include "igo/prefs/Preferences.h"
#include "scenes/layouts/CharacterGridLayout.h"
#include "scenes/layouts/GalleryDetailLayout.h"

namespace gallery {
namespace {

using IgoGame::WND_LIST;

// Gives the loader a panel to show and hide while nothing is drawn.
class SilentPanel : public LoadingPanel {
  public:
    void Show() override {}
    void Hide() override {}
};

// Drops the loader's messages so that they don't mix with the test output.
class SilentLog : public PackLog {
  public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};

// Each call makes a new opaque texture, so tests can tell pictures apart by comparing pointers
// even when the shade is the same.
Lumo::TexturePtr Solid(std::uint8_t shade, int side) {
    auto t = Lumo::Texture::Create(side, side);
    t->Fill({shade, shade, shade, 255});
    return t;
}

// An empty `listUrl` goes with pictures held in memory, where the loader is never started.
PackSettings SettingsFor(const std::string& listUrl) {
    PackSettings settings;
    settings.versionUrl = listUrl;
    settings.dataFolder = slot_test::DataFolder();
    return settings;
}

// A loaded pack of two characters with pictures of their own, in a fresh data folder: drawn
// here and held in memory, or, with `installedFrom`, the pack that list names installed there.
struct GalleryFixture : app::testing::ShellFixture {
    explicit GalleryFixture(const std::string& installedFrom = "")
        : preferences(slot_test::DataFolder() / "preferences.json"),
          loader(SettingsFor(installedFrom), preferences, loadingPanel, log) {
        // Must come before the loader starts: progress from an earlier test goes away, while a
        // pack installed below stays.
        slot_test::ClearDataFolder();
        if (!installedFrom.empty()) {
            // Start only begins the work. The loop calls Update until the loader is no longer
            // busy, so the pack is in place before the panels are built.
            loader.Start();
            while (loader.IsBusy()) loader.Update(0);
        }
        SimpleZipDownloader::Me = &loader;
        // Set by hand for both kinds of pack, so an archive passed through `installedFrom` has to
        // hold two characters as well.
        SimpleZipDownloader::galChaTotalNum = 2;
        // The second condition skips the whole loop for an installed pack, whose pictures come
        // from the archive. Both characters get the same shades, so a test must compare texture
        // pointers to know whose picture is shown.
        for (int c = 0; c < 2 && installedFrom.empty(); ++c) {
            loader.galImgGalleryBtns.push_back(Solid(10, 8));
            loader.galImgGalleryBtns2.push_back(Solid(20, 8));
            loader.galImgDetail1.push_back(Solid(30, 1280));
            loader.galImgDetail2.push_back(Solid(40, 1280));
            loader.galImgDetail4.push_back(Solid(50, 1280));
            loader.galImgNames.push_back(Solid(60, 8));
        }
        Lumo::Node* grid = Scenes::BuildCharacterGridPanel(ui, "GalleryPanel", "ギャラリー");
        gallery = grid->AddComponent<GalleryPanelManager>();
        gallery->UIManager = ui;
        gallery->BindControls();
        manager->galleryPanel = grid;
        Lumo::Node* detailPanel = Scenes::BuildGalleryDetailPanel(ui);
        detail = detailPanel->AddComponent<GalleryDetailPanelManager>();
        detail->UIManager = ui;
        detail->BindControls();
        manager->galleryDetailPanel = detailPanel;
    }
    ~GalleryFixture() {
        // The loader is a member and is destroyed after this body, so the static pointer has to be
        // cleared here or it would outlive its target.
        SimpleZipDownloader::Me = nullptr;
        SimpleZipDownloader::galChaTotalNum = 0;
    }
    // Slots count from 1 and grid children from 0, so slot 2 is child 1 and character index 1. The
    // first step lets the gallery finish fading in, since a tap before that would not reach it;
    // the second does the same for the detail screen.
    void OpenDetailOf(int slot) {
        manager->SwitchWindow(WND_LIST::WND_TITLE, WND_LIST::WND_GALLERY, false);
        harness.Step(0.4);
        harness.Tap(*gallery->chaGrid->GetChild(slot - 1));
        harness.Step(0.4);
    }
    std::string Percentage() const { return detail->ChaPercentageObj->text; }
    Lumo::TexturePtr Picture() const { return detail->ChaImgObj->texture; }

    // The order of these members matters: preferences, panel and log are handed to the loader's
    // constructor, so they have to be declared, and therefore built, before it.
    igo::prefs::Preferences preferences;
    SilentPanel loadingPanel;
    SilentLog log;
    SimpleZipDownloader loader;
    GalleryPanelManager* gallery = nullptr;
    GalleryDetailPanelManager* detail = nullptr;
};

// Goes through a real archive, named by a list file with a local file URL, because the pictures
// drawn in memory by the fixture are never decoded on demand.
TEST(Gallery, DetailDecodesItsLargePicturesWhenItOpensAndFreesThemWhenLeft) {
    const std::filesystem::path folder = MakeTemporaryFolder("igo-gallery-pack-");
    WriteFile(folder / "chara_0001.zip", MakePackArchive({1, 2}, 1));
    WriteFile(folder / "urlset.txt", "1[*|*]file://" + (folder / "chara_0001.zip").string());
    GalleryFixture f("file://" + (folder / "urlset.txt").string());
    const OnDemandPictures& covers = f.loader.OnDemand(kCoverPicture);
    const OnDemandPictures& pictures = f.loader.OnDemand(kOrdinaryPicture);
    const OnDemandPictures& completions = f.loader.OnDemand(kCompletionPicture);
    // After the install the picture is known but not yet decoded; decoding waits until the detail
    // screen needs it.
    ASSERT_TRUE(pictures.Has(1));
    EXPECT_FALSE(pictures.IsDecoded(1));

    f.OpenDetailOf(2);
    EXPECT_TRUE(pictures.IsDecoded(1));
    EXPECT_EQ(f.Picture()->GetPixel(2, 1), PictureColour(2, 3, 1));
    EXPECT_FALSE(covers.IsDecoded(1)) << "only the cover's punched copy stays";
    EXPECT_FALSE(completions.IsDecoded(1)) << "the completion picture shows only at 100 %";
    // The character that was not opened must cost no memory.
    EXPECT_FALSE(pictures.IsDecoded(0));

    f.detail->onClickBackBtn();
    f.harness.Step(0.4);
    EXPECT_FALSE(pictures.IsDecoded(1));
    // The mask object still holds a texture after leaving, so the check looks at its width instead
    // of expecting null.
    EXPECT_NE(f.detail->ChaImgMaskObj->texture->Width(), 3) << "the cover's copy is freed too";
    std::filesystem::remove_all(folder);
}

// Marks the first boardSize * boardSize cells as uncovered and leaves the rest 0. A 9-line board
// fills entries 0 to 80 without gaps, unlike BoardArray, whose rows are 19 apart.
GameGalleryData::CellArray AllCells(int boardSize) {
    GameGalleryData::CellArray cells{};
    for (int i = 0; i < boardSize * boardSize; ++i) cells[i] = 1;
    return cells;
}

TEST(Gallery, ChoosingACharacterOpensItsDetailWithoutTouchingTheGame) {
    GalleryFixture f;
    // These two values differ from what choosing slot 2 on the character select screen would write
    // (index 1 and COM_MAN), so any mix-up between the two screens would show.
    SimpleZipDownloader::gameSelChaNum = 0;
    Global::m_nGameType = IgoGame::GAME_TYPE::MAN_MAN;
    f.OpenDetailOf(2);
    EXPECT_EQ(SimpleZipDownloader::galSelChaNum, 1);
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, 0);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::MAN_MAN);
    EXPECT_TRUE(f.detail->GetNode()->ActiveSelf());
    EXPECT_EQ(f.Percentage(), "0%");
    EXPECT_FALSE(f.detail->NextBtn->ActiveSelf());
    EXPECT_EQ(f.Picture(), f.loader.galImgDetail2[1]);
    EXPECT_EQ(f.detail->ChaNameObj->texture, f.loader.galImgNames[1]);
}

// With all 81 cells uncovered the completion picture comes first, and each tap on the switch swaps
// it with the ordinary one.
TEST(Gallery, FullyUncoveredShowsCompletionAndTheSwitchAlternates) {
    GalleryFixture f;
    ASSERT_TRUE(SaveGalleryData(kFirstGallerySlot, 9, AllCells(9)));
    f.OpenDetailOf(1);
    EXPECT_EQ(f.Percentage(), "100%");
    ASSERT_TRUE(f.detail->NextBtn->ActiveSelf());
    EXPECT_EQ(f.Picture(), f.loader.galImgDetail4[0]);
    f.harness.Tap(*f.detail->NextBtn);
    EXPECT_EQ(f.Picture(), f.loader.galImgDetail2[0]);
    f.harness.Tap(*f.detail->NextBtn);
    EXPECT_EQ(f.Picture(), f.loader.galImgDetail4[0]);
}

TEST(Gallery, AlmostUncoveredShowsTheOrdinaryPictureAndNoSwitch) {
    GalleryFixture f;
    GameGalleryData::CellArray cells = AllCells(19);
    // 360 of 361 cells is about 99.7 %, which has to read 99%: rounding up would announce a
    // completion that has not happened.
    cells[0] = 0;
    ASSERT_TRUE(SaveGalleryData(kFirstGallerySlot, 19, cells));
    f.OpenDetailOf(1);
    EXPECT_EQ(f.Percentage(), "99%");
    EXPECT_FALSE(f.detail->NextBtn->ActiveSelf());
    EXPECT_EQ(f.Picture(), f.loader.galImgDetail2[0]);
}

// Opens the finished character first, so that a percentage, switch button or punched cover left
// over from it would be noticed on the second.
TEST(Gallery, SecondCharacterShowsOnlyItsOwnProgress) {
    GalleryFixture f;
    ASSERT_TRUE(SaveGalleryData(kFirstGallerySlot, 9, AllCells(9)));
    f.OpenDetailOf(1);
    EXPECT_EQ(f.Percentage(), "100%");
    f.harness.BackKey();
    EXPECT_TRUE(f.gallery->GetNode()->ActiveSelf());
    EXPECT_FALSE(f.detail->NextBtn->ActiveSelf());
    f.harness.Step(0.4);  // taps reach a panel once its fade-in is over
    f.harness.Tap(*f.gallery->chaGrid->GetChild(1));
    f.harness.Step(0.4);
    EXPECT_EQ(SimpleZipDownloader::galSelChaNum, 1);
    EXPECT_TRUE(f.detail->GetNode()->ActiveSelf());
    EXPECT_EQ(f.Percentage(), "0%");
    EXPECT_FALSE(f.detail->NextBtn->ActiveSelf());
    // The cover of the second character is whole.
    const Lumo::Texture& cover = *f.detail->ChaImgMaskObj->texture;
    // The middle of the 1280-pixel cover; full alpha means no hole was punched there.
    EXPECT_EQ(cover.GetPixel(640, 640).a, 255);
}

TEST(Gallery, DetailIsOpaqueFromTheFirstFrameAndLeavingClearsThePicture) {
    GalleryFixture f;
    f.OpenDetailOf(1);
    f.harness.Tap(*f.detail->GetNode()->Find("Header/BackBtn"));
    // Checked right after the tap, with no step in between: the picture is replaced at once, not
    // when a fade ends.
    EXPECT_EQ(f.Picture(), f.detail->TransTexture);
    EXPECT_TRUE(f.gallery->GetNode()->ActiveSelf());
    f.manager->SwitchWindow(WND_LIST::WND_GALLERY, WND_LIST::WND_GALLERY_DETAIL, false);
    // One frame only, so a fade-in would still be under way and leave alpha below 1.
    f.harness.Frame();
    EXPECT_FLOAT_EQ(f.detail->GetNode()->GetComponent<Lumo::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
}  // namespace gallery
