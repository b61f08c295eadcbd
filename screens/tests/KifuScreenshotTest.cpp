// The record screens drawn as the player sees them (ScreenshotSupport.h).

#include <gtest/gtest.h>

#include "KifuScreenFixture.h"
#include "Lumo/WorldTransform.h"
#include "ScreenshotSupport.h"

namespace screens::testing {
namespace {

class KifuScreenshot : public ScreenshotTest {
  protected:
    static int Blue(const Platform::RgbaImage& shot, Lumo::Vec2 world) { return PixelAt(shot, world)[2]; }

    // Dark pixels (letters) in the part of a row where its title is written.
    static int TitleInk(const Platform::RgbaImage& shot, const Lumo::Node& row) {
        const Lumo::Vec3 centre = Lumo::WorldPosition(row);
        int ink = 0;
        for (float y = centre.y + 2; y < centre.y + 32; ++y)
            for (float x = centre.x - 210; x < centre.x + 200; ++x)
                if (Brightness(shot, {x, y}) < 120) ++ink;
        return ink;
    }

    // A point of a row's card that no text reaches.
    static Lumo::Vec2 CardPoint(const Lumo::Node& row) {
        const Lumo::Vec3 centre = Lumo::WorldPosition(row);
        return {centre.x + 280, centre.y + 28};
    }
};

TEST_F(KifuScreenshot, SaveScreenShowsRecordsTheSelectionAndNothingBelowTheWindow) {
    KifuScreenFixture<KifuSavePanelManager> f;
    StoreRecord(0, "プレイヤー対こもれび（二段)", "2024-05-06 07:08:09");
    StoreRecord(2, "プレイヤー1対プレイヤー2", "2024-06-07 08:09:10");
    f.OpenScreen();
    f.TapRow(2);
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "kifu-save");

    EXPECT_GT(TitleInk(shot, *f.Row(0)), 400);
    EXPECT_GT(TitleInk(shot, *f.Row(2)), 400);
    EXPECT_EQ(TitleInk(shot, *f.Row(1)), 0);
    EXPECT_LT(Blue(shot, CardPoint(*f.Row(2))), 190) << "the selected row is lit";
    EXPECT_GT(Blue(shot, CardPoint(*f.Row(1))), 200) << "the others are plain cards";

    // Row 8 lies below the window: between the buttons the paper shows, as beside the list.
    const float belowTheWindow = Lumo::WorldPosition(*f.Row(8)).y;
    EXPECT_NEAR(Brightness(shot, {0, belowTheWindow}), Brightness(shot, {-352, belowTheWindow}), 3);
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

// Dragged half a row past a whole number of rows: the row cut by the window's top edge is drawn
// only inside the window.
TEST_F(KifuScreenshot, ScrolledListIsCutAtTheWindowsTopEdge) {
    KifuScreenFixture<KifuSavePanelManager> f;
    StoreRecord(40, "四十番", "2024-05-06 07:08:09");
    f.OpenScreen();
    const Lumo::Vec2 aboveTheWindow{280, Lumo::WorldPosition(*f.Row(0)).y + 56};
    const int frame = Brightness(Shoot(*f.harness.Root(), "kifu-save-top"), aboveTheWindow);

    const Lumo::Vec2 start = f.harness.CanvasPositionOf(*f.Row(3));
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, start)});
    f.harness.Frame(
        {Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerMove, {start.x, start.y - 3350})});
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, {start.x, start.y - 3350})});
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "kifu-save-scrolled");
    ASSERT_NEAR(Lumo::WorldPosition(*f.Row(33)).y, aboveTheWindow.y, 10) << "row 33 straddles the edge";
    EXPECT_NEAR(Brightness(shot, aboveTheWindow), frame, 3);
    EXPECT_GT(TitleInk(shot, *f.Row(40)), 100) << "the last record is in view";
}

TEST_F(KifuScreenshot, OpenScreenDimsTheListUnderTheDeleteConfirmation) {
    KifuScreenFixture<KifuOpenPanelManager> f;
    StoreRecord(1, "プレイヤー対こもれび（初段)", "2024-05-06 07:08:09");
    f.OpenScreen();
    f.TapRow(1);
    const int before = Brightness(Shoot(*f.harness.Root(), "kifu-open"), CardPoint(*f.Row(0)));
    f.Tap("DeleteBtn");
    const Platform::RgbaImage shot = Shoot(*f.harness.Root(), "kifu-open-delete");
    EXPECT_LT(Brightness(shot, CardPoint(*f.Row(0))), before / 2);
    const Lumo::Vec3 message = Lumo::WorldPosition(*f.screen->GetNode()->Find("DeleteWnd/Window/Message"));
    int ink = 0;
    for (float x = message.x - 240; x < message.x + 240; ++x)
        if (Brightness(shot, {x, message.y}) < 120) ++ink;
    EXPECT_GT(ink, 20) << "the question is written";
    EXPECT_TRUE(BannerStripIsEmpty(shot));
}

}  // namespace
}  // namespace screens::testing
