/*
 * Drives the option screen by taps and the back key and compares the places an option lives:
 * Global, the pictures in the rows and the settings file. A test puts its starting values into
 * Global, opens the screen, taps, then reads Global, the pictures or the file back as one Options
 * value, so a failure prints the five numbers together. The change cases pin down that a tap
 * reaches Global at once while the file waits until the screen is left. The leaving cases pin down
 * the save and which panel comes next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "OptionPanelManager.h"
#include "SetupScreenFixture.h"
#include "scenes/layouts/OptionLayout.h"

namespace screens::testing {
namespace {

using IgoGame::CONTROL_MODE;
using IgoGame::LASTMOVE_ID;
using IgoGame::WND_LIST;
using IgoGame::ZOOM_MODE;

// The five options as plain numbers: sound, last-move marker, joseki, zoom, control.
struct Options {
    // effect and joseki are 0 or 1; the other three are the numbers of their enums. Plain ints let
    // a case hold a number outside the enum, such as a last-move marker of 5 or a zoom of -1.
    int effect, lastStone, joseki, zoom, control;
    friend bool operator==(const Options&, const Options&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Options& o) {
        return os << "{effect " << o.effect << ", last " << o.lastStone << ", joseki " << o.joseki
                  << ", zoom " << o.zoom << ", control " << o.control << "}";
    }
};

// Must run before the screen is opened, since the pictures are drawn from Global when it is shown.
// The casts do no range check, so an odd number in a case reaches the screen unchanged.
void SetGlobal(Options o) {
    Global::m_bEffect = o.effect != 0;
    Global::m_nLastStone = static_cast<LASTMOVE_ID>(o.lastStone);
    Global::m_bJoseki = o.joseki != 0;
    Global::m_nZoomMode = static_cast<ZOOM_MODE>(o.zoom);
    Global::m_nControlMode = static_cast<CONTROL_MODE>(o.control);
}

// The inverse of SetGlobal for cases that use 0 and 1 for the two switches; the bools come back as
// exactly 1 or 0.
Options GlobalOptions() {
    return {Global::m_bEffect ? 1 : 0, static_cast<int>(Global::m_nLastStone), Global::m_bJoseki ? 1 : 0,
            static_cast<int>(Global::m_nZoomMode), static_cast<int>(Global::m_nControlMode)};
}

// The options as the settings file holds them.
Options SavedOptions(const slot_test::Bytes& file) {
    // Puts a 4-byte field together from its highest byte down, as the file holds the lowest byte
    // first: 02 00 00 00 gives 2, and FF FF FF FF gives -1 after the cast.
    const auto field = [&file](std::size_t offset) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | file.at(offset + i);
        return static_cast<int>(v);
    };
    // The fields lie back to back without padding: sound in byte 0, marker in 1 to 4, joseki in 5,
    // zoom in 6 to 9, control in 10 to 13.
    return {file.at(0), field(1), file.at(5), field(6), field(10)};
}

struct OptionFixture : SetupScreenFixture<OptionPanelManager> {
    OptionFixture() : SetupScreenFixture(Scenes::BuildOptionPanel, &app::PanelManager::optionPanel) {}

    // The defaults are a visit from the title without a back request; the leaving cases pass their
    // own opener and request.
    void OpenWith(Options o, WND_LIST from = WND_LIST::WND_TITLE, bool isBackReq = false) {
        SetGlobal(o);
        Open(from, WND_LIST::WND_OPTION, isBackReq);
    }
    // Reads the number of the picture visible in each box, in the order of Options, so it can be
    // compared directly with the expected values.
    Options Shown() const {
        return {ShownIndex(screen->SoundEffObj), ShownIndex(screen->LastMoveObj),
                ShownIndex(screen->JosekiObj), ShownIndex(screen->ZoomObj), ShownIndex(screen->ControlObj)};
    }
};

// Plain ints rather than the enums, so that they fit into Options. The Z and C prefixes keep the
// zoom and control names apart from NONE and from each other in this one scope.
constexpr int NONE = 0, NUMBER = 1, RECT = 2;      // LASTMOVE_ID
constexpr int ZNONE = 0, ZAUTO = 1, ZMANUAL = 2;   // ZOOM_MODE
constexpr int TOUCH = 0, CURSOR = 1, CMANUAL = 2;  // CONTROL_MODE

const char* const kSoundL = "SoundEffRow/LeftBtn";
const char* const kSoundR = "SoundEffRow/RightBtn";
const char* const kLastL = "LastMoveRow/LeftBtn";
const char* const kLastR = "LastMoveRow/RightBtn";
const char* const kJosekiL = "JosekiRow/LeftBtn";
const char* const kJosekiR = "JosekiRow/RightBtn";
const char* const kZoomL = "ZoomRow/LeftBtn";
const char* const kZoomR = "ZoomRow/RightBtn";
// The control row is stepped by tapping its picture box, so it moves in one direction only, unlike
// the rows with two arrows.
const char* const kControl = "ControlRow/ControlObj";

// ---- changing options ---------------------------------------------------------------------------

struct ChangeCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters,
    // digits or underscores.
    const char* name;
    Options start;
    // Tapped in this order; later taps start from what the earlier ones left.
    std::vector<const char*> taps;
    Options expected;
};

// GoogleTest finds this by argument lookup when it prints the parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OptionChanges, GoStraightIntoGlobalAndTheirPictures) {
    const ChangeCase& c = GetParam();
    OptionFixture f;
    f.OpenWith(c.start);
    for (const char* path : c.taps) f.Tap(path);
    EXPECT_EQ(GlobalOptions(), c.expected);
    // A value without a picture is expected to show none, which ShownIndex reports as -1: a marker
    // of 5 stays 5 in Global, but its row shows -1.
    const auto inRange = [](int v, int count) { return v >= 0 && v < count ? v : -1; };
    const Options& e = c.expected;
    EXPECT_EQ(f.Shown(), (Options{e.effect, inRange(e.lastStone, 3), e.joseki, inRange(e.zoom, 3),
                                  inRange(e.control, 3)}));
    EXPECT_FALSE(f.SettingsFileExists()) << "saved only on leaving";
}

// The right arrows step 0, 1, 2 and back to 0, the left ones the other way. A control step also
// sets the zoom: CURSOR gives ZNONE, CMANUAL gives ZMANUAL, TOUCH gives ZAUTO. So three steps from
// TOUCH with ZMANUAL end on TOUCH with ZAUTO. A zoom tap leaves the control mode alone, and a
// value outside its range is not moved by its own arrows.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionChanges,
    ::testing::Values(
        ChangeCase{"SoundOffByLeft", {1, RECT, 0, ZNONE, CMANUAL}, {kSoundL}, {0, RECT, 0, ZNONE, CMANUAL}},
        ChangeCase{"SoundOnByRight", {0, RECT, 0, ZNONE, CMANUAL}, {kSoundR}, {1, RECT, 0, ZNONE, CMANUAL}},
        ChangeCase{"JosekiOnByLeft", {1, RECT, 0, ZNONE, CMANUAL}, {kJosekiL}, {1, RECT, 1, ZNONE, CMANUAL}},
        ChangeCase{
            "JosekiOffByRight", {1, RECT, 1, ZNONE, CMANUAL}, {kJosekiR}, {1, RECT, 0, ZNONE, CMANUAL}},
        ChangeCase{"LastMoveRightNoneToNumber",
                   {1, NONE, 0, ZNONE, CMANUAL},
                   {kLastR},
                   {1, NUMBER, 0, ZNONE, CMANUAL}},
        ChangeCase{"LastMoveRightNumberToRect",
                   {1, NUMBER, 0, ZNONE, CMANUAL},
                   {kLastR},
                   {1, RECT, 0, ZNONE, CMANUAL}},
        ChangeCase{
            "LastMoveRightRectToNone", {1, RECT, 0, ZNONE, CMANUAL}, {kLastR}, {1, NONE, 0, ZNONE, CMANUAL}},
        ChangeCase{
            "LastMoveLeftNoneToRect", {1, NONE, 0, ZNONE, CMANUAL}, {kLastL}, {1, RECT, 0, ZNONE, CMANUAL}},
        ChangeCase{"LastMoveLeftRectToNumber",
                   {1, RECT, 0, ZNONE, CMANUAL},
                   {kLastL},
                   {1, NUMBER, 0, ZNONE, CMANUAL}},
        ChangeCase{"LastMoveLeftNumberToNone",
                   {1, NUMBER, 0, ZNONE, CMANUAL},
                   {kLastL},
                   {1, NONE, 0, ZNONE, CMANUAL}},
        ChangeCase{
            "ZoomRightCycles", {1, RECT, 0, ZNONE, TOUCH}, {kZoomR, kZoomR}, {1, RECT, 0, ZMANUAL, TOUCH}},
        ChangeCase{"ZoomRightWraps", {1, RECT, 0, ZMANUAL, TOUCH}, {kZoomR}, {1, RECT, 0, ZNONE, TOUCH}},
        ChangeCase{"ZoomLeftWraps", {1, RECT, 0, ZNONE, TOUCH}, {kZoomL}, {1, RECT, 0, ZMANUAL, TOUCH}},
        ChangeCase{"ZoomLeftAutoToNone", {1, RECT, 0, ZAUTO, TOUCH}, {kZoomL}, {1, RECT, 0, ZNONE, TOUCH}},
        ChangeCase{"ZoomAfterControlKeepsControl",
                   {1, RECT, 0, ZAUTO, TOUCH},
                   {kControl, kZoomR},
                   {1, RECT, 0, ZAUTO, CURSOR}},
        ChangeCase{"ControlTouchToCursorTurnsZoomOff",
                   {1, RECT, 0, ZAUTO, TOUCH},
                   {kControl},
                   {1, RECT, 0, ZNONE, CURSOR}},
        ChangeCase{"ControlCursorToManualZoomsByPinch",
                   {1, RECT, 0, ZNONE, CURSOR},
                   {kControl},
                   {1, RECT, 0, ZMANUAL, CMANUAL}},
        ChangeCase{"ControlManualToTouchZoomsAutomatically",
                   {1, RECT, 0, ZNONE, CMANUAL},
                   {kControl},
                   {1, RECT, 0, ZAUTO, TOUCH}},
        ChangeCase{"ThreeStepsFromTouch",
                   {1, RECT, 0, ZMANUAL, TOUCH},
                   {kControl, kControl, kControl},
                   {1, RECT, 0, ZAUTO, TOUCH}},
        ChangeCase{"ThreeStepsFromCursor",
                   {1, RECT, 0, ZAUTO, CURSOR},
                   {kControl, kControl, kControl},
                   {1, RECT, 0, ZNONE, CURSOR}},
        ChangeCase{"ThreeStepsFromManual",
                   {1, RECT, 0, ZNONE, CMANUAL},
                   {kControl, kControl, kControl},
                   {1, RECT, 0, ZMANUAL, CMANUAL}},
        ChangeCase{"LastMoveOutsideItsValuesStays",
                   {1, 5, 0, ZNONE, TOUCH},
                   {kLastR, kLastL},
                   {1, 5, 0, ZNONE, TOUCH}},
        ChangeCase{
            "ZoomOutsideItsValuesStays", {1, RECT, 0, -1, TOUCH}, {kZoomR, kZoomL}, {1, RECT, 0, -1, TOUCH}},
        ChangeCase{"ControlOutsideItsValuesStaysAndKeepsZoom",
                   {1, RECT, 0, ZAUTO, 3},
                   {kControl},
                   {1, RECT, 0, ZAUTO, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- pictures -----------------------------------------------------------------------------------

struct PictureCase {
    Options options;
    // The visible texts in the order of Options: sound, marker, joseki, zoom, control.
    std::array<const char*, 5> texts;
};

class OptionPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(OptionPictures, AreDrawnFromGlobalWhenShown) {
    OptionFixture f;
    f.OpenWith(GetParam().options);
    // The order must match PictureCase::texts, as the loop pairs them by index.
    const std::array<Lumo::Node*, 5> boxes{f.screen->SoundEffObj, f.screen->LastMoveObj, f.screen->JosekiObj,
                                           f.screen->ZoomObj, f.screen->ControlObj};
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(ShownText(boxes[i]), GetParam().texts[i]) << i;
}

// Together the three cases show both states of the two switches and the three values of the
// marker, the zoom and the control mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionPictures,
    ::testing::Values(PictureCase{{1, RECT, 0, ZNONE, CMANUAL}, {"オン", "枠", "オフ", "なし", "マニュアル"}},
                      PictureCase{{0, NONE, 1, ZAUTO, TOUCH}, {"オフ", "なし", "オン", "自動", "タッチ"}},
                      PictureCase{{1, NUMBER, 0, ZMANUAL, CURSOR},
                                  {"オン", "手数", "オフ", "ピンチ", "カーソル"}}));

// ---- leaving ------------------------------------------------------------------------------------

struct BackCase {
    const char* name;
    WND_LIST openedFrom;
    // Decides where the screen returns to: the opener if true, the title if false.
    bool isBackReq;
    bool byKey;
    bool changeSomething;
    // A WND_LIST value as a plain number, because VisiblePanels lists numbers; it is cast back to
    // look up the panel.
    int returnsTo;
};

void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(OptionBack, SavesTheOptionsAndReturns) {
    const BackCase& c = GetParam();
    OptionFixture f;
    const Options start{1, RECT, 0, ZNONE, CMANUAL};
    f.OpenWith(start, c.openedFrom, c.isBackReq);
    if (c.changeSomething) {
        // The control tap moves CMANUAL to TOUCH and the zoom from ZNONE to ZAUTO, so the saved
        // file must also carry a value that no tap touched directly.
        f.Tap(kSoundR);
        f.Tap(kControl);
    }
    // Taken before leaving: Global and the file are both held against it, so leaving may neither
    // alter an option nor save an older one.
    const Options inForce = GlobalOptions();
    if (c.byKey)
        f.harness.BackKey();
    else
        f.Tap("Header/BackBtn");

    EXPECT_EQ(GlobalOptions(), inForce);
    const slot_test::Bytes file = slot_test::ReadFile(slot_test::SlotPath(Global::nSaveSlot));
    // An ASSERT, since SavedOptions reads at fixed offsets and has nothing to read if the file is
    // missing. The options take up just the first 14 of the 238 bytes.
    ASSERT_EQ(file.size(), 238u);
    EXPECT_TRUE(Global::CheckSysData());
    EXPECT_EQ(SavedOptions(file), inForce);

    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{c.returnsTo});
    auto& next = f.Panel(static_cast<WND_LIST>(c.returnsTo));
    // Stops the test unless the next panel was opened exactly once, as calls[0] is read below.
    ASSERT_EQ(next.calls.size(), 1u);
    EXPECT_EQ(next.calls[0].prev, WND_LIST::WND_OPTION);
    // The way back is an ordinary switch, even when the option screen itself was opened with a
    // back request.
    EXPECT_FALSE(next.calls[0].isBackReq);
}

// With a back request the opener returns, the board as 6 or the save screen as 4. Without one the
// title, 1, comes next even if the board was the opener.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionBack,
    ::testing::Values(BackCase{"FromTheTitleUnchanged", WND_LIST::WND_TITLE, false, false, false, 1},
                      BackCase{"FromTheTitleByKey", WND_LIST::WND_TITLE, false, true, true, 1},
                      BackCase{"FromTheBoardUnchanged", WND_LIST::WND_GAME, true, false, false, 6},
                      BackCase{"FromTheBoardWithChangesByKey", WND_LIST::WND_GAME, true, true, true, 6},
                      BackCase{"BackRequestReturnsToTheOpener", WND_LIST::WND_KIFU_SAVE, true, false, false,
                               4},
                      BackCase{"WithoutBackRequestToTheTitle", WND_LIST::WND_GAME, false, false, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionScreen, EachVisitSavesOnceOnLeaving) {
    OptionFixture f;
    f.OpenWith({1, RECT, 0, ZNONE, CMANUAL});
    f.Tap("Header/BackBtn");
    // The first exit wrote the file; it has to go, or the check at the end would find that one and
    // say nothing about the second key.
    std::filesystem::remove(slot_test::SlotPath(Global::nSaveSlot));
    f.harness.BackKey();  // the title screen's key now: no save
    EXPECT_FALSE(f.SettingsFileExists());
}

}  // namespace
}  // namespace screens::testing
