/*
 * Drives the board's zoom, the cursor control and the screen's adjustment to display size with
 * simulated taps, fingers, wheel and drags. Zoom tests measure a point and the clip window before
 * a gesture and compare them again afterwards, since enlarging must hold both in place. The
 * m_bZoom flag changes as soon as a zoom or restore begins, while the scale follows over an
 * animation, so tests read the flag at once and step the harness before they check the final
 * scale. The modes live in globals and are set before the game starts. The display tests build the
 * scene themselves, because they need the moment before its first start.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "BoardFixture.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/WorldTransform.h"
#include "SceneHarness.h"

namespace board::testing {
namespace {

using IgoGame::CONTROL_MODE;
using IgoGame::GAME_TYPE;
using IgoGame::ZOOM_MODE;
using Lumo::InputEvent;
using Lumo::InputEventType;

// The length of the zoom animation these tests count on; half of it must show a scale between the
// two ends.
constexpr double kZoomSeconds = 0.3;
// Slightly longer than the animation, so one step of this length takes the board to its final
// state.
constexpr double kPastZoom = 0.35;

// Base of the wheel, pinch and cursor fixtures below, which all enter a game through EnterWith and
// share its measuring helpers.
class ZoomControlsTest : public ::testing::Test, public BoardFixture {
  protected:
    // A two-player game, so that no search gets in the way of the input.
    void EnterWith(ZOOM_MODE zoom, CONTROL_MODE control, int lines = 19, int status = MBridge::SS_ST_PLAY) {
        // Set before Start, so the screen opens with these modes already in force.
        Global::m_nZoomMode = zoom;
        Global::m_nControlMode = control;
        Start({.lines = lines,
               .black = MBridge::SS_MAN,
               .white = MBridge::SS_MAN,
               .type = GAME_TYPE::MAN_MAN,
               .start = {},
               .status = status});
        // Gives the entry time to finish before a test measures positions.
        harness.Step(0.4);
    }

    // The zoom scales the bg child and not the board object itself, whose position and clip offset
    // AtRest checks separately.
    float Scale() const { return board->Board().CurrentBoardObj()->FindChild("bg")->LocalScale().x; }
    // The place on the canvas, with all scaling and movement of the parents included. Taps and
    // pinches aimed through it therefore hit the point on an enlarged board too.
    Lumo::Vec2 OnScreen(int x, int y) const {
        return testing_support::SceneHarness::CanvasPositionOf(*board->Board().PointView(x, y));
    }
    // The window through which the board is seen. It is expected to stay put while the board grows
    // behind it.
    Lumo::Rect ClipWindow() const { return *Lumo::ComputeWorldState(*board->Board().CurrentBoardObj()).clip; }
    // Rest means three things at once: scale 1, the panel at its stored position and the clip
    // offset at its stored value. The comparisons are exact, so an animation that stops just short
    // of its end fails.
    bool AtRest() const {
        return Scale() == 1 &&
               board->Board().CurrentBoardObj()->LocalPosition() == board->Zoom().BoardPanelPosition() &&
               board->Board().CurrentBoardObj()->GetComponent<Lumo::ClipPanel>()->clipOffset ==
                   board->Zoom().BoardPanelOffset();
    }

    // Two fingers, the first on the point, moving apart (spread) or together.
    void Pinch(int x, int y, bool spread) {
        // Measured once, because the board may start to scale during the gesture while the first
        // finger has to stay where it is.
        const Lumo::Vec2 at = OnScreen(x, y);
        // The distance between the fingers changes in five steps of 20: from 30 to 130 when
        // spreading, from 150 to 50 when closing.
        const float start = spread ? 30 : 150;
        const float step = spread ? 20 : -20;
        harness.Frame({InputEvent::Finger(InputEventType::FingerDown, 1, at)});
        harness.Frame({InputEvent::Finger(InputEventType::FingerDown, 2, {at.x + start, at.y})});
        for (int i = 1; i <= 5; ++i)
            harness.Frame(
                {InputEvent::Finger(InputEventType::FingerMove, 2, {at.x + start + step * i, at.y})});
        // Both fingers lift in the same frame, so no frame is left with a single finger down that
        // could pass for a tap.
        harness.Frame({InputEvent::Finger(InputEventType::FingerUp, 2, {at.x + start + step * 5, at.y}),
                       InputEvent::Finger(InputEventType::FingerUp, 1, at)});
    }
};

// The tolerance takes up float rounding from the scaling and shifting, and is far below the 36
// units between neighbouring points.
void ExpectSamePlace(Lumo::Vec2 a, Lumo::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

void ExpectSameWindow(const Lumo::Rect& a, const Lumo::Rect& b) {
    ExpectSamePlace({a.x, a.y}, {b.x, b.y});
    EXPECT_FLOAT_EQ(a.width, b.width);
    EXPECT_FLOAT_EQ(a.height, b.height);
}

TEST_F(ZoomControlsTest, AutoZoomFirstTapOnlyAimsSecondTapPlacesAndRestores) {
    EnterWith(ZOOM_MODE::ZOOM_AUTO, CONTROL_MODE::CONTROL_TOUCH);
    // Both references must be taken before the first tap, which starts the zoom.
    const Lumo::Vec2 aimed = OnScreen(3, 15);
    const Lumo::Rect window = ClipWindow();

    TapPoint(3, 15);
    EXPECT_EQ(KifuSize(), 0);
    EXPECT_TRUE(board->Zoom().m_bZoom());
    harness.Step(kZoomSeconds / 2);
    // Halfway through, the scale lies between 1 and 2. The wide bounds leave room for easing and
    // for the length of a frame.
    EXPECT_GT(Scale(), 1.2f);
    EXPECT_LT(Scale(), 1.8f);
    // The point must hold still during the animation and not merely at its end, so scale and shift
    // have to advance together.
    ExpectSamePlace(OnScreen(3, 15), aimed);
    harness.Step(kZoomSeconds / 2 + 0.05);
    EXPECT_EQ(Scale(), 2);
    // The aimed point stays where it was while its neighbours move twice as far away.
    ExpectSamePlace(OnScreen(3, 15), aimed);
    // Neighbours are 36 units apart at rest on 19 lines, so 72 at scale 2.
    EXPECT_NEAR(OnScreen(4, 15).x - aimed.x, 2 * 36, 0.01f);
    // Whatever moves to hold the aimed point in place, the visible window must not move with it.
    ExpectSameWindow(ClipWindow(), window);

    TapPoint(3, 15);
    EXPECT_EQ(KifuSize(), 1);
    EXPECT_TRUE(StoneShown(3, 15));
    // The placing tap starts the restore itself; the flag has already dropped while the board is
    // still large.
    EXPECT_FALSE(board->Zoom().m_bZoom());
    harness.Step(kPastZoom);
    EXPECT_TRUE(AtRest());
    ExpectSameWindow(ClipWindow(), window);
}

TEST_F(ZoomControlsTest, ManualZoomPlacesAtRestAndRestoresBeforePlacingWhenEnlarged) {
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_MANUAL);
    // At rest a tap places at once here, where automatic zoom would have used it for aiming.
    TapPoint(9, 9);
    EXPECT_EQ(KifuSize(), 1);
    EXPECT_FALSE(board->Zoom().m_bZoom());

    const Lumo::Vec2 aimed = OnScreen(15, 3);
    Pinch(15, 3, true);
    // The zoom aims at the point under the first finger.
    EXPECT_EQ(board->Zoom().ZoomStone(), board->Board().PointView(15, 3));
    EXPECT_TRUE(board->Zoom().m_bZoom());
    EXPECT_EQ(KifuSize(), 1);  // the fingers placed nothing
    harness.Step(kPastZoom);
    EXPECT_EQ(Scale(), 2);
    ExpectSamePlace(OnScreen(15, 3), aimed);

    // A neighbour of the pinched point is tapped on purpose: the stone must go where the tap lands
    // and not to the zoom's target. The point is looked up on the enlarged board, before the
    // restore moves it.
    TapPoint(16, 4);
    EXPECT_EQ(KifuSize(), 2);
    EXPECT_TRUE(StoneShown(16, 4));
    EXPECT_FALSE(board->Zoom().m_bZoom());
    harness.Step(kPastZoom);
    EXPECT_TRUE(AtRest());
}

TEST_F(ZoomControlsTest, PinchInRestoresAndRepeatedPinchesDoNotRestartTheAnimation) {
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_TOUCH, 13);
    Pinch(2, 10, true);
    harness.Step(kPastZoom);
    // The rest of the test needs an enlarged board to shrink.
    ASSERT_EQ(Scale(), 2);

    // Closing the fingers over a different point still restores the board; the place does not
    // matter.
    Pinch(6, 6, false);
    EXPECT_FALSE(board->Zoom().m_bZoom());
    // Taken while the restore is under way, as the reference for the next frame.
    const float during = Scale();
    EXPECT_LT(during, 2);
    board->On_PinchIn();  // the recogniser reports again while the fingers move
    harness.Frame();
    // A restarted animation would not have gone below the earlier value after a single frame, so a
    // smaller scale shows that the running one carried on.
    EXPECT_LT(Scale(), during);
    EXPECT_FALSE(board->Zoom().m_bZoom());
    harness.Step(kPastZoom);
    EXPECT_TRUE(AtRest());
}

TEST_F(ZoomControlsTest, RestoreOnABoardAtRestDoesNothing) {
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_TOUCH);
    // With -1 for each argument the call asks for a restore. At scale 1 there is nothing to undo,
    // so neither the flag nor the layout may change.
    board->BoardZoomIn(-1, -1, -1);
    harness.Frame();
    EXPECT_TRUE(AtRest());
    EXPECT_FALSE(board->Zoom().m_bZoom());
}

// Ctrl + wheel, the desktop's pinch: it presses nothing, so it aims at the point under the pointer.
struct WheelCase {
    const char* name;
    bool pressedElsewhere;  // a stone placed at (2, 2) first, the point a finger pinch would aim at
    // The test also measures the point at x + 1, so x must not be the last column.
    int x, y;
    friend void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }
};

class WheelZoomTest : public ZoomControlsTest, public ::testing::WithParamInterface<WheelCase> {
  protected:
    void Wheel(float amount, Lumo::Vec2 at) { harness.Frame({InputEvent::Wheel(amount, at)}); }
};

// A positive wheel amount enlarges and a negative one restores. The stone at (2, 2) leaves an
// earlier press behind, and the zoom must still hold the point under the pointer in place.
TEST_P(WheelZoomTest, EnlargesTowardThePointUnderThePointerAndBack) {
    const WheelCase& c = GetParam();
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_MANUAL);
    if (c.pressedElsewhere) TapPoint(2, 2);
    const Lumo::Vec2 aimed = OnScreen(c.x, c.y);

    Wheel(1, aimed);
    EXPECT_TRUE(board->Zoom().m_bZoom());
    harness.Step(kPastZoom);
    EXPECT_EQ(Scale(), 2);
    ExpectSamePlace(OnScreen(c.x, c.y), aimed);
    EXPECT_NEAR(OnScreen(c.x + 1, c.y).x - aimed.x, 2 * 36, 0.01f);

    // The same screen position serves for the way back, because the aimed point has not moved from
    // it.
    Wheel(-1, aimed);
    EXPECT_FALSE(board->Zoom().m_bZoom());
    harness.Step(kPastZoom);
    EXPECT_TRUE(AtRest());
}

INSTANTIATE_TEST_SUITE_P(Pointer, WheelZoomTest,
                         ::testing::Values(WheelCase{"FirstUse", false, 15, 3},
                                           WheelCase{"AfterAPressElsewhere", true, 4, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelZoomTest, OffTheBoardTheWheelLeavesItAtRest) {
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_MANUAL);
    // Leaves an earlier press on the board, which the wheel must not fall back on when the pointer
    // is over no point.
    TapPoint(2, 2);
    Wheel(1, {360, 20});  // the top edge of the screen
    harness.Step(kPastZoom);
    EXPECT_FALSE(board->Zoom().m_bZoom());
    EXPECT_TRUE(AtRest());
}

// Modes in which the board never enlarges under a pinch.
class NoPinchZoomTest : public ZoomControlsTest,
                        public ::testing::WithParamInterface<std::tuple<ZOOM_MODE, CONTROL_MODE>> {};

TEST_P(NoPinchZoomTest, PinchOutLeavesTheBoardAtRest) {
    EnterWith(std::get<0>(GetParam()), std::get<1>(GetParam()));
    Pinch(9, 9, true);
    harness.Step(kPastZoom);
    EXPECT_FALSE(board->Zoom().m_bZoom());
    EXPECT_TRUE(AtRest());
}

// Each case rules out the pinch in its own way: no zoom at all, automatic zoom, which answers taps
// instead, and cursor control, which blocks it even with manual zoom.
INSTANTIATE_TEST_SUITE_P(Modes, NoPinchZoomTest,
                         ::testing::Values(std::tuple{ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_TOUCH},
                                           std::tuple{ZOOM_MODE::ZOOM_AUTO, CONTROL_MODE::CONTROL_MANUAL},
                                           std::tuple{ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_CURSOR}));

TEST_F(ZoomControlsTest, PassButtonRestoresFirstButReplayStepsKeepTheBoardEnlarged) {
    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_TOUCH);
    Pinch(5, 5, true);
    harness.Step(kPastZoom);
    TapButton(board->Toolbar().itemPass());
    // The pass counts as a move in the record, and the restore that comes with it does not swallow
    // the press.
    EXPECT_EQ(KifuSize(), 1);
    EXPECT_FALSE(board->Zoom().m_bZoom());

    EnterWith(ZOOM_MODE::ZOOM_MANUAL, CONTROL_MODE::CONTROL_TOUCH, 9, MBridge::SS_ST_REPLAY);
    // The record is loaded after the game has started, so Enter is needed again for the screen to
    // take it up.
    LoadRecord({Move(1, HCommon::SS_BLACK, 2, 2), Move(2, HCommon::SS_WHITE, 6, 6)});
    Enter();
    harness.Step(0.4);
    Pinch(2, 2, true);
    harness.Step(kPastZoom);
    // The replay stands at move 2 of 2, so one step back leads to move 1. The board stays
    // enlarged, since stepping places nothing and the player may go on looking at the same area.
    TapButton(board->Toolbar().itemPrev());
    EXPECT_EQ(Engine::DoSS_GetCurrentNum(), 1);
    EXPECT_TRUE(board->Zoom().m_bZoom());
    EXPECT_EQ(Scale(), 2);
}

// ---- the cursor ---------------------------------------------------------------------------------

class CursorTest : public ZoomControlsTest {
  protected:
    // Each board size has its own grid of drag targets, named after the size, with rows as
    // children and columns inside them. Both indexes start at 0.
    Lumo::Node* Target(int column, int row) const {
        Lumo::Node* area = board->GetNode()->Find("ScaleObj/BoardHolder/Cursor/LineTouchArea" +
                                                  std::to_string(board->Board().m_nBoardSize()));
        return area->GetChild(static_cast<std::size_t>(row))->GetChild(static_cast<std::size_t>(column));
    }
    // Presses on a drag target and moves a little within it: the drag starts and is over it.
    void DragOver(int column, int row) {
        // The press alone does not do it: the move of 12 units is what starts the drag. The moved
        // position is kept so that Release lifts the pointer where it was last seen.
        const Lumo::Vec2 at = testing_support::SceneHarness::CanvasPositionOf(*Target(column, row));
        harness.Frame({InputEvent::Pointer(InputEventType::PointerDown, at)});
        harness.Frame({InputEvent::Pointer(InputEventType::PointerMove, {at.x + 12, at.y})});
        m_release = {at.x + 12, at.y};
    }
    void Release() { harness.Frame({InputEvent::Pointer(InputEventType::PointerUp, m_release)}); }
    Lumo::Node* HLine() const { return board->Cursor().HLine(board->Board().m_nBoardSize()); }
    Lumo::Node* VLine() const { return board->Cursor().VLine(board->Board().m_nBoardSize()); }

    // Written by DragOver, which must therefore run before Release.
    Lumo::Vec2 m_release{};
};

// The cursor sits above the finger so that the finger does not hide it: 4 rows up on 19 lines and
// 2 rows up on 9, stopping at row 0. Finger row 10 on 19 lines gives 10 - 1 - 4 = 5, and row 3 on
// 9 lines gives 3 - 1 - 2 = 0.
struct CursorCase {
    int lines;
    int fingerRow;  // 1-based, the row under the finger
    int cursorRow;  // 0-based
};

class CursorRowTest : public CursorTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorRowTest, CrossHairSitsAboveTheFingerAndTheReleasePlacesThere) {
    const CursorCase c = GetParam();
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, c.lines);
    constexpr int kColumn = 2;
    // The case counts finger rows from 1 while the targets count from 0.
    DragOver(kColumn, c.fingerRow - 1);
    EXPECT_TRUE(board->Cursor().isStoneDragStart());
    ASSERT_TRUE(HLine()->ActiveSelf());
    ASSERT_TRUE(VLine()->ActiveSelf());
    const auto& rows = board->Cursor().HLinePos(c.lines);
    const auto& columns = board->Cursor().VLinePos(c.lines);
    EXPECT_EQ(HLine()->LocalPosition(), rows[static_cast<std::size_t>(c.cursorRow)]->LocalPosition());
    // The lift applies to rows alone; the column stays the one under the finger.
    EXPECT_EQ(VLine()->LocalPosition(), columns[kColumn]->LocalPosition());
    EXPECT_EQ(board->Cursor().m_nCursorPosX(), kColumn);
    EXPECT_EQ(board->Cursor().m_nCursorPosY(), c.cursorRow);
    // Dragging only aims. The stone comes with the release.
    EXPECT_EQ(KifuSize(), 0);

    Release();
    EXPECT_FALSE(board->Cursor().isStoneDragStart());
    EXPECT_FALSE(HLine()->ActiveSelf());
    EXPECT_FALSE(VLine()->ActiveSelf());
    EXPECT_EQ(KifuSize(), 1);
    // The stone goes to the cross hair's row and not to the row under the finger.
    EXPECT_TRUE(StoneShown(kColumn, c.cursorRow));
    EXPECT_FALSE(board->Zoom().m_bZoom());
}

// Rows 5 and 6 on 19 lines, and 3 and 4 on 9, are the pairs around the stop at the edge: the first
// still gives row 0, the second is the first to leave it.
INSTANTIATE_TEST_SUITE_P(Rows, CursorRowTest,
                         ::testing::Values(CursorCase{19, 10, 5}, CursorCase{19, 1, 0}, CursorCase{19, 5, 0},
                                           CursorCase{19, 6, 1}, CursorCase{19, 19, 14}, CursorCase{9, 9, 6},
                                           CursorCase{9, 3, 0}, CursorCase{9, 4, 1}),
                         [](const auto& info) {
                             // Size and row together make a unique name, such as "19LinesRow10".
                             return std::to_string(info.param.lines) + "LinesRow" +
                                    std::to_string(info.param.fingerRow);
                         });

// The target's row index is 9 and the lift 3, which gives row 6. Column 7 is unchanged.
TEST_F(CursorTest, ThirteenLinesLiftTheCursorThreeRows) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 13);
    DragOver(7, 9);
    EXPECT_EQ(board->Cursor().m_nCursorPosX(), 7);
    EXPECT_EQ(board->Cursor().m_nCursorPosY(), 6);
    EXPECT_EQ(board->Cursor().HLine(13)->LocalPosition(), board->Cursor().HLinePos(13)[6]->LocalPosition());
    Release();
}

// The targets of one size do not fit the grid of another, so the areas of the other sizes must
// stay inactive.
TEST_F(CursorTest, OnlyTheBoardSizesTouchAreaShows) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 13);
    EXPECT_FALSE(board->Cursor().LineTouchArea(9)->ActiveSelf());
    EXPECT_TRUE(board->Cursor().LineTouchArea(13)->ActiveSelf());
    EXPECT_FALSE(board->Cursor().LineTouchArea(19)->ActiveSelf());
}

TEST_F(CursorTest, ReleaseDuringTheTerritoryPreviewReturnsToPlayAndKeepsTheOverlay) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 9);
    TapButton(board->Toolbar().itemArea());
    ASSERT_EQ(Status(), MBridge::SS_ST_EDIT_TERR);
    ASSERT_TRUE(board->IsGalleryOverlayShown());
    // In play this release would place a stone at (4, 6). During the preview it is spent on
    // returning to play, so the record stays empty.
    DragOver(4, 8);
    Release();
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_TRUE(board->IsGalleryOverlayShown());
    EXPECT_EQ(KifuSize(), 0);
}

TEST_F(CursorTest, ReleaseInReplayPlacesNothing) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 9, MBridge::SS_ST_REPLAY);
    LoadRecord({Move(1, HCommon::SS_BLACK, 2, 2)});
    Enter();
    // With the lift of 2 rows the cross hair would point at (6, 6), which is why that point is
    // checked for a stone.
    DragOver(6, 8);
    Release();
    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_EQ(KifuSize(), 1);
    EXPECT_FALSE(StoneShown(6, 6));
}

// The cursor point of the last move request is not where the player aimed this time.
TEST_F(CursorTest, ReleaseWithoutACrossHairShownPlacesNothing) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 9);
    // A normal drag first, so that a cursor point from an earlier move exists.
    DragOver(4, 8);
    Release();
    ASSERT_EQ(KifuSize(), 1);
    // The start and end handlers are called directly with no drag over a target between them, so
    // no cross hair appears. The drag must still be closed although it places nothing.
    board->onDragStoneStart(Target(1, 1));
    board->onDragStoneEnd(Target(1, 1));
    EXPECT_EQ(KifuSize(), 1);
    EXPECT_FALSE(board->Cursor().isStoneDragStart());
}

TEST_F(CursorTest, DragOutsideCursorModeMovesNoCrossHair) {
    EnterWith(ZOOM_MODE::ZOOM_NONE, CONTROL_MODE::CONTROL_CURSOR, 19);
    // The touch area was switched on for cursor mode when the game started and still receives the
    // drag, so the mode has to be checked when the drag is handled.
    Global::m_nControlMode = CONTROL_MODE::CONTROL_TOUCH;  // changed while the area still shows
    DragOver(3, 12);
    Release();
    EXPECT_FALSE(board->Cursor().HLine(19)->ActiveSelf());
    EXPECT_EQ(KifuSize(), 0);
}

// ---- the display ------------------------------------------------------------------------------------

class SizedDevice : public FakeDevice {
  public:
    // Reports a chosen display size and leaves the rest of the device to FakeDevice.
    SizedDevice(int width, int height) : m_width(width), m_height(height) {}
    int DisplayPixelWidth() const override { return m_width; }
    int DisplayPixelHeight() const override { return m_height; }

  private:
    int m_width;
    int m_height;
};

struct DisplayCase {
    int width;
    int height;
    // How far the screen's root moves up, in the units of its local position.
    float raise;
};

// Does without BoardFixture, because the layout must be read before the screen starts for the
// first time.
class ScreenSizeTest : public ::testing::TestWithParam<DisplayCase> {};

// The adjustment runs when the screen first starts, before any game.
TEST_P(ScreenSizeTest, RootMovesUpOnlyOnTheListedDisplays) {
    const DisplayCase c = GetParam();
    testing_support::SceneHarness harness;
    SizedDevice device(c.width, c.height);
    CountingSound sound;
    gallery::GamePanelGallery gallery;
    Lumo::Node* panel = Scenes::BuildGamePanel(harness.Root());
    // Read before the screen component exists, so it is the position from the scene alone.
    const Lumo::Vec3 laidOut = panel->FindChild("ScaleObj")->LocalPosition();
    auto* screen = panel->AddComponent<GamePanelManager>(device, sound, gallery);
    // The controls are bound before the panel is activated, so that they are in place when the
    // first start adjusts the root.
    screen->BindControls();
    panel->SetActive(true);  // the first visit
    harness.Frame();
    // The whole vector is compared, so a shift sideways or in depth fails as well.
    EXPECT_EQ(screen->ScaleObj()->LocalPosition(), (laidOut + Lumo::Vec3{0, c.raise, 0}));
}

// The three raised displays are upright with a width to height ratio of 5 to 8. 1280 x 800 is one
// of them turned on its side and must stay, so width and height cannot be swapped in the check.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenSizeTest,
                         ::testing::Values(DisplayCase{720, 1280, 0}, DisplayCase{800, 1280, 50},
                                           DisplayCase{1200, 1920, 50}, DisplayCase{600, 960, 50},
                                           DisplayCase{1280, 800, 0}, DisplayCase{1080, 1920, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace board::testing
