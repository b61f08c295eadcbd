// The record save screen: saving the engine's game into a slot, the overwrite confirmation, the
// record's title, date and content, a refused write, and the way back.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "KifuScreenFixture.h"
#include "SlotTestSupport.h"

namespace screens::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

struct KifuSaveTest : ::testing::Test {
    KifuScreenFixture<KifuSavePanelManager> f;

    // On an empty slot this writes the record; on a used one it only brings up the overwrite
    // question.
    void SaveIntoRow(int slot) {
        f.TapRow(slot);
        f.Tap("SaveBtn");
    }
};

TEST_F(KifuSaveTest, SaveIntoAnEmptySlotWritesAtOnce) {
    // The title follows the game type in Global, so it is set along with the engine's players.
    Global::m_nGameType = GAME_TYPE::MAN_MAN;
    StartGame({.black = MBridge::SS_MAN, .white = MBridge::SS_MAN}, {{3, 3}, {15, 15}});
    f.OpenScreen();
    SaveIntoRow(2);
    EXPECT_FALSE(f.Shown("SaveWnd"));
    const std::optional<GameKifuData> stored = StoredRecord(2);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::string(stored->name.c_str()), "プレイヤー1対プレイヤー2");
    EXPECT_EQ(f.RowText(2, "title"), "プレイヤー1対プレイヤー2");
    EXPECT_EQ(f.RowText(2, "date"), stored->date.c_str());
    // A completed save clears the selection.
    EXPECT_EQ(f.screen->nSelectedItem, -1);
    EXPECT_EQ(f.HighlightedRows(), std::vector<int>{});
}

TEST_F(KifuSaveTest, SaveIntoAUsedSlotWaitsForTheOverwriteConfirmation) {
    StoreRecord(4, "古い棋譜");
    StartGame({}, {{3, 3}});
    f.OpenScreen();
    SaveIntoRow(4);
    ASSERT_TRUE(f.Shown("SaveWnd"));
    // The file must be untouched while the question is open.
    EXPECT_EQ(std::string(StoredRecord(4)->name.c_str()), "古い棋譜");

    f.Tap("SaveWnd/Window/NoBtn");
    EXPECT_FALSE(f.Shown("SaveWnd"));
    EXPECT_EQ(std::string(StoredRecord(4)->name.c_str()), "古い棋譜");
    // No keeps the selection, so the save button can be pressed again below without tapping the
    // row.
    EXPECT_EQ(f.screen->nSelectedItem, 4);

    f.Tap("SaveBtn");
    f.Tap("SaveWnd/Window/YesBtn");
    EXPECT_FALSE(f.Shown("SaveWnd"));
    EXPECT_EQ(std::string(StoredRecord(4)->name.c_str()), "プレイヤー対こもれび（二段)");
    // One move plus the head entry.
    EXPECT_EQ(StoredRecord(4)->kifuSize, 2);
    EXPECT_EQ(f.RowText(4, "title"), "プレイヤー対こもれび（二段)");
}

TEST_F(KifuSaveTest, SaveButtonDoesNothingWithoutASelection) {
    f.OpenScreen();
    f.Tap("SaveBtn");
    EXPECT_FALSE(f.Shown("SaveWnd"));
    // Goes through all the slots, since a save with selection -1 could end up in any of them.
    for (int slot = 0; slot < Global::m_nMaxKifu; ++slot)
        EXPECT_FALSE(std::filesystem::exists(slot_test::SlotPath(slot))) << slot;
}

TEST_F(KifuSaveTest, SavingIntoTheBlankRowAfterTheLastRecordOpensTheNextOne) {
    StoreRecord(12, "十二番");
    f.OpenScreen();
    ASSERT_EQ(f.ShownRows().back(), 13);
    // Row 13 is below the window, so its handler is called directly. Once slot 13 is used, the
    // blank row moves on to 14.
    f.screen->onClickKifuItem(f.Row(13));
    f.Tap("SaveBtn");
    EXPECT_EQ(f.ShownRows().back(), 14);
}

struct TitleCase {
    GAME_TYPE type;
    int level;
    std::string title;
};

class RecordTitleTest : public ::testing::TestWithParam<TitleCase> {};

// RecordTitle needs no screen: the title follows from its two arguments.
TEST_P(RecordTitleTest, FollowsTheGameTypeAndTheLevelChosen) {
    EXPECT_EQ(KifuSavePanelManager::RecordTitle(GetParam().type, GetParam().level), GetParam().title);
}

// The level changes the title only against the computer. A game between two computers has an empty
// title.
INSTANTIATE_TEST_SUITE_P(Titles, RecordTitleTest,
                         ::testing::Values(TitleCase{GAME_TYPE::COM_MAN, 7, "プレイヤー対こもれび（二段)"},
                                           TitleCase{GAME_TYPE::COM_MAN, 0, "プレイヤー対こもれび（入門)"},
                                           TitleCase{GAME_TYPE::COM_MAN, 2, "プレイヤー対こもれび（4級)"},
                                           TitleCase{GAME_TYPE::MAN_MAN, 7, "プレイヤー1対プレイヤー2"},
                                           TitleCase{GAME_TYPE::COM_COM, 7, ""}));

// The title comes from Global at the time of saving, not from the engine's settings.
TEST_F(KifuSaveTest, SavedTitleAtLevelSevenCountsItsLengthInUtf16Units) {
    // Global says level 7 and the engine gets level 2, so the title shows which of the two was
    // used.
    Global::m_nGameType = GAME_TYPE::COM_MAN;
    Global::m_nLevel = 7;
    StartGame({.level = 2});
    f.OpenScreen();
    SaveIntoRow(0);
    const std::optional<GameKifuData> stored = StoredRecord(0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::string(stored->name.c_str()), "プレイヤー対こもれび（二段)");
    // The title has 14 characters of one UTF-16 unit each. In UTF-8 it takes 40 bytes: 13
    // characters of three bytes and the closing ASCII bracket.
    EXPECT_EQ(stored->name_length, 14);
    // The date format is always 19 characters long.
    EXPECT_EQ(stored->date_length, 19);
}

// Switches the time zone of the whole process for the lifetime of the object and then restores the
// old one. tzset makes the C library take up the changed variable.
class LocalTime {
  public:
    explicit LocalTime(const char* zone) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("TZ")) m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalTime() {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    // Empty when TZ was not set at all; the destructor then removes the variable, since an empty
    // TZ is not the same as none.
    std::optional<std::string> m_old;
};

TEST(RecordDateTest, IsTheLocalTimeInTheRecordFormat) {
    const std::time_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
    {
        // Lives in a block of its own so that the old zone is back before the next one is set.
        LocalTime utc("UTC0");
        EXPECT_EQ(KifuSavePanelManager::RecordDate(when), "2023-11-14 22:13:20");
    }
    // In POSIX zone strings the sign counts westwards, so JST-9 is nine hours ahead of UTC:
    // 22:13:20 becomes 07:13:20 on the next day.
    LocalTime tokyo("JST-9");
    EXPECT_EQ(KifuSavePanelManager::RecordDate(when), "2023-11-15 07:13:20");
    EXPECT_EQ(KifuSavePanelManager::RecordDate(0), "1970-01-01 09:00:00");
}

// "yyyy-MM-dd HH:mm:ss": digits where the pattern has 'd'.
bool HasTheRecordDateShape(const std::string& date) {
    const std::string shape = "dddd-dd-dd dd:dd:dd";
    if (date.size() != shape.size()) return false;
    // The cast is needed because isdigit is undefined for negative char values. Characters other
    // than 'd' must match exactly, such as the '-' at index 4.
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(date[i])) : date[i] != shape[i])
            return false;
    return true;
}

TEST_F(KifuSaveTest, SavedDateIsTheTimeOfSaving) {
    f.OpenScreen();
    const std::string before = KifuSavePanelManager::RecordDate(std::time(nullptr));
    SaveIntoRow(1);
    const std::string after = KifuSavePanelManager::RecordDate(std::time(nullptr));
    const std::string date = StoredRecord(1)->date.c_str();
    EXPECT_TRUE(HasTheRecordDateShape(date)) << date;
    // The fields have fixed widths and run from year to second, so comparing the strings compares
    // the times. Equality is allowed, as all three may fall within one second.
    EXPECT_LE(before, date);
    EXPECT_LE(date, after);
}

// A handicap game that was resigned: every field of the record comes from the engine, the
// opponent character and Global.
TEST_F(KifuSaveTest, RecordHoldsTheEnginesGameInOrder) {
    // Set before saving, because the record takes the opponent character from here.
    SimpleZipDownloader::gameSelChaNum = 3;
    const GameSetup game{
        .black = MBridge::SS_MAN, .white = MBridge::SS_COM, .handicap = 2, .lines = 13, .level = 4};
    const std::vector<Point> moves{{6, 3}, {3, 6}, {-1, -1}, {6, 6}};
    StartGame(game, moves);
    Engine::DoSS_SetToryo(1);
    Engine::DoSS_SetStatus(MBridge::SS_ST_GAMEOVER);
    f.OpenScreen();
    SaveIntoRow(6);

    const std::optional<GameKifuData> stored = StoredRecord(6);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->playset, SettingsOf(game));
    EXPECT_EQ(stored->nSelChaNum, 3);
    EXPECT_EQ(stored->toryo, 1);
    EXPECT_EQ(stored->gameStatus, MBridge::SS_ST_GAMEOVER);
    // Read from the engine again after the save and compared with the copy in the record.
    std::array<std::uint8_t, 361> start{};
    Engine::DoSS_GetIniBoard(start);
    EXPECT_EQ(stored->byIniBoard, start);
    EXPECT_EQ(std::count(start.begin(), start.end(), HCommon::SS_BLACK), 2) << "the handicap stones";

    // Four moves and the head entry make five.
    ASSERT_EQ(stored->kifuSize, 5);
    ASSERT_EQ(stored->Kifu.size(), 5u);
    EXPECT_EQ(stored->Kifu[0].nStoneNum, 4) << "the head entry counts the moves";
    // Entry 0 is the head, so move n of the record is moves[n - 1].
    for (std::size_t n = 1; n <= moves.size(); ++n) {
        EXPECT_EQ(stored->Kifu[n].nStoneNum, int(n));
        EXPECT_EQ((Point{stored->Kifu[n].x, stored->Kifu[n].y}), moves[n - 1]) << n;
        // White moves first after the handicap stones.
        EXPECT_EQ(stored->Kifu[n].nStoneColor, n % 2 == 1 ? HCommon::SS_WHITE : HCommon::SS_BLACK) << n;
    }
}

TEST_F(KifuSaveTest, RecordSavedBeforeTheFirstMoveHoldsOnlyTheHeadEntry) {
    StartGame({});
    f.OpenScreen();
    SaveIntoRow(0);
    const std::optional<GameKifuData> stored = StoredRecord(0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->kifuSize, 1);
    EXPECT_EQ(stored->Kifu.at(0).nStoneNum, 0);
    // The size depends on the title's length in bytes, here 40, and not on its 14 UTF-16 units:
    // the sum is 696. The 361 is one byte for each point of a 19-line board.
    EXPECT_EQ(slot_test::ReadFile(slot_test::SlotPath(0)).size(),
              4 + std::string("プレイヤー対こもれび（二段)").size() + 1 + 4 + 20 + 16 + 361 + 36 + 14 + 200);
}

// The disk is full: the list goes on showing what each slot really holds and says so.
TEST_F(KifuSaveTest, RefusedWriteShowsWhatTheSlotsStillHold) {
    StoreRecord(5, "古い棋譜", "2020-02-02 02:02:02");
    StartGame({}, {{3, 3}, {4, 4}});
    f.OpenScreen();
    // Only opens the overwrite question, so nothing is written before the limit is in force.
    SaveIntoRow(5);
    {
        // 64 bytes are too few for any record, whose starting board alone takes 361. The block
        // lifts the limit again before the checks.
        slot_test::FileSizeLimit fullDisk(64);
        f.Tap("SaveWnd/Window/YesBtn");
    }
    EXPECT_EQ(f.RowText(5, "title"), "古い棋譜");
    EXPECT_EQ(f.RowText(5, "date"), "2020-02-02 02:02:02");
    EXPECT_EQ(std::string(StoredRecord(5)->name.c_str()), "古い棋譜");
    EXPECT_TRUE(f.Shown("SaveErrWnd"));
    f.Tap("SaveErrWnd/Window/OkBtn");
    EXPECT_FALSE(f.Shown("SaveErrWnd"));

    {
        slot_test::FileSizeLimit fullDisk(64);
        // An empty slot is written without a question, so the limit has to cover the whole call
        // this time.
        SaveIntoRow(6);
    }
    EXPECT_EQ(f.RowText(6, "title"), "");
    // The failed write must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(slot_test::SlotPath(6)));
    EXPECT_TRUE(f.Shown("SaveErrWnd"));
}

struct BackCase {
    WND_LIST openedFrom;
    bool isBackReq;
    WND_LIST expected;
};

class KifuSaveBackTest : public ::testing::TestWithParam<BackCase> {
  protected:
    // Checks that only the expected panel is visible and that it was last told it was opened from
    // the save screen, not as a request to come back.
    void ExpectLeftFor(KifuScreenFixture<KifuSavePanelManager>& f) {
        EXPECT_EQ(f.VisiblePanels(), std::vector<int>{int(GetParam().expected)});
        const auto& calls = f.Panel(GetParam().expected).calls;
        // Stops here if there was no call, since back() on an empty list is undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().prev, WND_LIST::WND_KIFU_SAVE);
        EXPECT_FALSE(calls.back().isBackReq);
    }
};

TEST_P(KifuSaveBackTest, BackButtonGoesWhereTheOpenerAsked) {
    KifuScreenFixture<KifuSavePanelManager> f;
    f.Open(GetParam().openedFrom, WND_LIST::WND_KIFU_SAVE, GetParam().isBackReq);
    f.Tap("Header/BackBtn");
    ExpectLeftFor(f);
}

TEST_P(KifuSaveBackTest, BackKeyDoesTheSameEvenOverAConfirmation) {
    KifuScreenFixture<KifuSavePanelManager> f;
    // The slot must be in use before the screen opens, or the save button would write at once
    // instead of asking.
    StoreRecord(1, "一番");
    f.Open(GetParam().openedFrom, WND_LIST::WND_KIFU_SAVE, GetParam().isBackReq);
    f.TapRow(1);
    f.Tap("SaveBtn");
    ASSERT_TRUE(f.Shown("SaveWnd"));
    // The key leaves the screen straight away instead of just closing the question.
    f.harness.BackKey();
    ExpectLeftFor(f);
}

// Only an opener that asks to be returned to gets the player back: the game with the flag set.
// Without the flag the way leads to the title, even from the game.
INSTANTIATE_TEST_SUITE_P(Openers, KifuSaveBackTest,
                         ::testing::Values(BackCase{WND_LIST::WND_GAME, true, WND_LIST::WND_GAME},
                                           BackCase{WND_LIST::WND_GAME, false, WND_LIST::WND_TITLE},
                                           BackCase{WND_LIST::WND_TITLE, false, WND_LIST::WND_TITLE}));

}  // namespace
}  // namespace screens::testing
