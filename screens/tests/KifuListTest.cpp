// The list both record screens share: which rows are shown, what they say, selection, scrolling
// and deleting.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "KifuScreenFixture.h"
#include "Lumo/WorldTransform.h"
#include "SlotTestSupport.h"

namespace screens::testing {
namespace {

using IgoGame::WND_LIST;

// Stores the records before opening the screen, because the list is built when the screen is
// shown. Each call has a fixture of its own, so one test can ask about both screens.
template <class Controller>
std::vector<int> RowsShownWith(const std::vector<int>& usedSlots) {
    KifuScreenFixture<Controller> f;
    for (int slot : usedSlots) StoreRecord(slot, "棋譜" + std::to_string(slot));
    f.OpenScreen();
    return f.ShownRows();
}

// Last rows are inclusive and count from 0. The open screen ends at row 9 or at the last record,
// whichever is later; the save screen ends one row further, but never past row 99.
struct VisibilityCase {
    std::vector<int> usedSlots;
    int lastSaveRow;  // the save screen keeps one blank row after the last record
    int lastOpenRow;
};

class RowVisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(RowVisibilityTest, ShowsTheFirstRowsAndEveryRowUpToTheLastRecord) {
    const VisibilityCase& c = GetParam();
    EXPECT_EQ(RowsShownWith<KifuSavePanelManager>(c.usedSlots), Range(0, c.lastSaveRow)) << "save screen";
    EXPECT_EQ(RowsShownWith<KifuOpenPanelManager>(c.usedSlots), Range(0, c.lastOpenRow)) << "open screen";
}

// The cases sit on the edges: a record in slot 9 still fits the shortest list, and slot 10 is the
// first to lengthen it. Slot 98 leaves room for the blank row 99, and slot 99 leaves none.
INSTANTIATE_TEST_SUITE_P(UsedSlots, RowVisibilityTest,
                         ::testing::Values(VisibilityCase{{}, 10, 9}, VisibilityCase{{3}, 10, 9},
                                           VisibilityCase{{9}, 10, 9}, VisibilityCase{{10}, 11, 10},
                                           VisibilityCase{{3, 25}, 26, 25}, VisibilityCase{{0, 98}, 99, 98},
                                           VisibilityCase{{99}, 99, 99}));

// Each typed test below runs once for the save screen and once for the open screen.
template <class Controller>
class KifuListTest : public ::testing::Test {
  protected:
    KifuScreenFixture<Controller> f;
};

using BothScreens = ::testing::Types<KifuSavePanelManager, KifuOpenPanelManager>;
TYPED_TEST_SUITE(KifuListTest, BothScreens);

TYPED_TEST(KifuListTest, RowsShowTitleAndDateOfEachRecordAndNothingElsewhere) {
    // The base class depends on the type parameter, so the member can only be reached through
    // this.
    auto& f = this->f;
    StoreRecord(1, "プレイヤー1対プレイヤー2", "2024-01-02 03:04:05");
    StoreRecord(12, "プレイヤー対こもれび（初段)", "2025-12-31 23:59:59");
    f.OpenScreen();
    EXPECT_EQ(f.RowText(1, "title"), "プレイヤー1対プレイヤー2");
    EXPECT_EQ(f.RowText(1, "date"), "2024-01-02 03:04:05");
    EXPECT_EQ(f.RowText(12, "title"), "プレイヤー対こもれび（初段)");
    EXPECT_EQ(f.RowText(12, "date"), "2025-12-31 23:59:59");
    // Slots 0, 2 and 11 lie next to the used ones, so text written one row off would show up here.
    for (int slot : {0, 2, 11}) {
        EXPECT_EQ(f.RowText(slot, "title"), "") << slot;
        EXPECT_EQ(f.RowText(slot, "date"), "") << slot;
    }
    // The number shown to the player counts from 1, while the node's name is the slot, counted
    // from 0.
    EXPECT_EQ(f.RowText(0, "num"), "1");
    EXPECT_EQ(f.RowText(12, "num"), "13");
    EXPECT_EQ(f.Row(12)->Name(), "12");
}

// A file that fails its digest, and one whose digest is right but whose record is cut short.
TYPED_TEST(KifuListTest, DamagedOrShortRecordsAreEmptyRowsThatCannotBeDeleted) {
    auto& f = this->f;
    StoreRecord(4, "壊れた棋譜");
    slot_test::Bytes damaged = slot_test::ReadFile(slot_test::SlotPath(4));
    // Flipping one bit keeps the file's length but makes its digest wrong.
    damaged[10] ^= 0x40;
    slot_test::WriteFile(slot_test::SlotPath(4), damaged);
    // Any four bytes of this filling read as 0x11111111, about 286 million, so a size field
    // promises far more than 300 bytes can hold.
    slot_test::Bytes shortRecord(300, 0x11);  // kifuSize far beyond the bytes that follow
    // Written through the slot itself, which adds a matching digest, so this record fails only
    // when it is parsed.
    ASSERT_TRUE(Swtich_SaveData::GetSlot(15, true).Write(shortRecord));

    f.OpenScreen();
    EXPECT_EQ(f.RowText(4, "title"), "");
    EXPECT_EQ(f.RowText(15, "title"), "");
    EXPECT_FALSE(f.Row(15)->ActiveSelf()) << "an unreadable record does not lengthen the list";
    // Row 4 can be selected, but as it counts as empty the delete button must not even ask, and
    // the damaged file stays on disk.
    f.TapRow(4);
    f.Tap("DeleteBtn");
    EXPECT_FALSE(f.Shown("DeleteWnd"));
    EXPECT_TRUE(std::filesystem::exists(slot_test::SlotPath(4)));
}

TYPED_TEST(KifuListTest, TapSelectsOneRowAtATime) {
    auto& f = this->f;
    f.OpenScreen();
    // -1 stands for no selection.
    EXPECT_EQ(f.screen->nSelectedItem, -1);
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{});
    f.TapRow(2);
    EXPECT_EQ(f.screen->nSelectedItem, 2);
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{2});
    f.TapRow(7);
    // The list holds row 7 alone, so the highlight of row 2 has gone.
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{7});
}

TYPED_TEST(KifuListTest, ShowingTheScreenAgainRebuildsTheListAndClearsTheSelection) {
    auto& f = this->f;
    f.OpenScreen();
    f.TapRow(3);
    // Stored while the list is already on screen and past the rows an empty list shows, so the
    // record can only appear if the next showing builds the list again.
    StoreRecord(30, "後から保存");
    f.Open(WND_LIST::WND_TITLE, WND_LIST::WND_TITLE);
    f.OpenScreen();
    EXPECT_EQ(f.screen->nSelectedItem, -1);
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{});
    EXPECT_EQ(f.RowText(30, "title"), "後から保存");
    EXPECT_TRUE(f.Row(30)->ActiveSelf());
}

// A drag over the list scrolls it and selects nothing; the rows it brings into the window
// can then be tapped.
TYPED_TEST(KifuListTest, DragScrollsTheListWithoutSelecting) {
    auto& f = this->f;
    // A record this far down makes the list long enough to scroll by the full 1500 units.
    StoreRecord(40, "四十番");
    f.OpenScreen();
    const Lumo::Vec2 start = f.harness.CanvasPositionOf(*f.Row(5));
    const float rowOffsetBefore = Lumo::WorldPosition(*f.Row(20)).y;
    // The press lands on row 5, which would be selected if the drag were taken for a tap.
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, start)});
    for (int step = 1; step <= 10; ++step)
        f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerMove,
                                                   {start.x, start.y - 150.0f * float(step)})});
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, {start.x, start.y - 1500})});
    f.harness.Frame();
    EXPECT_EQ(f.screen->nSelectedItem, -1);
    // Pointer y decreases upwards while world y increases, so a drag of -1500 moves the rows by
    // +1500.
    EXPECT_FLOAT_EQ(Lumo::WorldPosition(*f.Row(20)).y - rowOffsetBefore, 1500);

    // Rows are 100 units high and the window holds 8, so after 1500 units it shows rows 15 to 22.
    f.TapRow(20);
    EXPECT_EQ(f.screen->nSelectedItem, 20);
    f.TapRow(3);  // now above the window: the tap reaches nothing
    EXPECT_EQ(f.screen->nSelectedItem, 20);
}

TYPED_TEST(KifuListTest, DragStopsAtTheEndsOfTheList) {
    auto& f = this->f;
    f.OpenScreen();  // 10 or 11 rows: a little more than the window holds
    const Lumo::Vec2 start = f.harness.CanvasPositionOf(*f.Row(2));
    const float firstRowY = Lumo::WorldPosition(*f.Row(0)).y;
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerDown, start)});
    // The list is already at its top, so pulling it further down must not move it.
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerMove, {start.x, start.y + 300})});
    f.harness.Frame();
    EXPECT_FLOAT_EQ(Lumo::WorldPosition(*f.Row(0)).y, firstRowY) << "nothing above the first row";
    // The same drag goes on, now far beyond what the list can scroll.
    f.harness.Frame(
        {Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerMove, {start.x, start.y - 2000})});
    f.harness.Frame({Lumo::InputEvent::Pointer(Lumo::InputEventType::PointerUp, {start.x, start.y - 2000})});
    const int last = f.ShownRows().back();
    // The window holds 8 rows. On the open screen the last row is 9, so 2 rows remain below and
    // the list stops after 200 units; on the save screen it is 10, which gives 300.
    const float rowsBelowTheWindow = float(last + 1 - 8);
    EXPECT_FLOAT_EQ(Lumo::WorldPosition(*f.Row(0)).y - firstRowY, 100 * rowsBelowTheWindow);
}

TYPED_TEST(KifuListTest, DeleteAsksThenBlanksTheRowWithoutRebuildingTheList) {
    auto& f = this->f;
    StoreRecord(3, "三番");
    StoreRecord(25, "二十五番");
    f.OpenScreen();
    const std::vector<int> rowsBefore = f.ShownRows();
    // Row 25 lies below the window where a tap cannot reach it, so the handler is called directly.
    f.screen->onClickKifuItem(f.Row(25));
    f.Tap("DeleteBtn");
    ASSERT_TRUE(f.Shown("DeleteWnd"));
    f.Tap("DeleteWnd/Window/NoBtn");
    EXPECT_FALSE(f.Shown("DeleteWnd"));
    EXPECT_TRUE(StoredRecord(25).has_value());

    // The row is not tapped again: answering No must have kept the selection.
    f.Tap("DeleteBtn");
    f.Tap("DeleteWnd/Window/YesBtn");
    EXPECT_FALSE(f.Shown("DeleteWnd"));
    EXPECT_FALSE(std::filesystem::exists(slot_test::SlotPath(25)));
    EXPECT_EQ(f.RowText(25, "title"), "");
    EXPECT_EQ(f.RowText(25, "date"), "");
    // Built afresh, the list would be much shorter, as the last record is now in slot 3.
    EXPECT_EQ(f.ShownRows(), rowsBefore) << "the row stays until the list is next built";
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{25});
    EXPECT_EQ(f.RowText(3, "title"), "三番");
}

TYPED_TEST(KifuListTest, DeleteDoesNothingWithoutSelectionOrOnAnEmptyRow) {
    auto& f = this->f;
    StoreRecord(1, "一番");
    f.OpenScreen();
    f.Tap("DeleteBtn");
    EXPECT_FALSE(f.Shown("DeleteWnd"));
    f.TapRow(2);
    f.Tap("DeleteBtn");
    EXPECT_FALSE(f.Shown("DeleteWnd"));
    // Calls the confirmation's handler directly with the empty row 2 selected, which the buttons
    // do not allow. The record in the neighbouring slot must survive.
    f.screen->OKDeleteWnd();
    EXPECT_TRUE(StoredRecord(1).has_value());
}

// The storage refuses to remove the file (its folder is read-only): the row keeps its record.
TYPED_TEST(KifuListTest, RefusedDeleteKeepsTheRow) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    auto& f = this->f;
    StoreRecord(2, "二番");
    f.OpenScreen();
    f.TapRow(2);
    f.Tap("DeleteBtn");
    // Removing a file needs write permission on its folder, not on the file. The permission goes
    // only once the question is open, so that just the delete itself is refused.
    std::filesystem::permissions(slot_test::DataFolder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    f.Tap("DeleteWnd/Window/YesBtn");
    // Given back before the checks, so that later tests can write to the folder again.
    std::filesystem::permissions(slot_test::DataFolder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(StoredRecord(2).has_value());
    EXPECT_EQ(f.RowText(2, "title"), "二番");
}

}  // namespace
}  // namespace screens::testing
