// The kept game against the real engine and the real slot files: written after every change of
// the game, deleted when it ends or is left, put back as it stood, and a damaged slot dropped
// without ever being offered on the title screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameEngineInterface.h"
#include "GameModel.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "RecordInEngine.h"
#include "ResumeGame.h"
#include "SimpleZipDownloader.h"
#include "SlotDigest.h"
#include "SlotTestSupport.h"
#include "Swtich_SaveData.h"
#include "TitleFixture.h"
#include "scenes/layouts/TitleLayout.h"

namespace {

// Set before main, so no slot of the program is ever made in the player's data folder.
[[maybe_unused]] const auto& kSlotFolder = slot_test::DataFolder();

using Engine = GameEngineInterface;
using engine_testing::Move;
constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

PLAY_SETTING Setting(int black, int white, int handicap, int komi, int level) {
    PLAY_SETTING setting;
    setting.nBlackPlayer = black;
    setting.nWhitePlayer = white;
    setting.nHandicap = handicap;
    setting.nBoardSize = 9;
    setting.nComLevel = level;
    setting.nGomi = komi;
    setting.nRule = MBridge::SS_RULE_JAPAN;
    setting.nExComLevel = MBridge::SS_LEVEL_MOSTHI;
    setting.nMasterEngine = MBridge::SS_ENGINE5_1 + level;
    return setting;
}

// A new game in play, as the rules screen starts one.
void NewGame(const PLAY_SETTING& setting) {
    Global::m_nGameType =
        MBridge::IsComputer(setting.nBlackPlayer) || MBridge::IsComputer(setting.nWhitePlayer)
            ? IgoGame::GAME_TYPE::COM_MAN
            : IgoGame::GAME_TYPE::MAN_MAN;
    Global::initGame();
    Engine::DoSS_SetPlayInfo(setting, true);
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
}

void NewTwoPlayerGame() {
    NewGame(Setting(MBridge::SS_MAN, MBridge::SS_MAN, 0, 65, 7));
}

struct ResumeTest : ::testing::Test {
    ResumeTest() {
        slot_test::ClearDataFolder();
        resume.Attach(model);
    }
    // What the slot holds once the writer is done, read as the game reads it.
    std::optional<GameKifuData> Kept() {
        resume.Flush();
        return LoadRecord<GameKifuData>(Swtich_SaveData::GetSlot(ResumeGame::kSlot, true).ReadBytes(true));
    }
    bool SlotFileExists() {
        resume.Flush();
        return std::filesystem::exists(slot_test::SlotPath(ResumeGame::kSlot));
    }
    int KeptMoves() {
        const std::optional<GameKifuData> record = Kept();
        return record ? record->kifuSize - 1 : -1;
    }

    ResumeGame resume;
    game::GameModel model;
};

TEST_F(ResumeTest, EveryMovePassAndTakeBackRewritesTheKeptGame) {
    NewTwoPlayerGame();
    EXPECT_FALSE(SlotFileExists());
    model.BeginPlay();
    EXPECT_EQ(KeptMoves(), 0);
    EXPECT_EQ(Kept()->gameStatus, MBridge::SS_ST_PLAY);

    model.PlayHuman(2, 2);
    model.PlayHuman(6, 6);
    EXPECT_EQ(KeptMoves(), 2);
    model.Pass();
    ASSERT_EQ(KeptMoves(), 3);
    EXPECT_EQ(Kept()->Kifu[3].x, -1);
    model.TakeBack();
    ASSERT_EQ(KeptMoves(), 2);
    EXPECT_EQ(Kept()->Kifu[2].x, 6);
    EXPECT_EQ(Kept()->Kifu[2].nStoneColor, kW);

    // A refused move (an occupied point) changes nothing and writes nothing new.
    model.PlayHuman(2, 2);
    EXPECT_EQ(KeptMoves(), 2);
}

TEST_F(ResumeTest, EndingOrLeavingTheGameDeletesIt) {
    const struct {
        const char* how;
        void (*end)(game::GameModel&);
    } cases[] = {
        {"resignation",
         [](game::GameModel& m) {
             m.Resign();
             m.EndGame(m.Territory());
         }},
        {"left through the menu", [](game::GameModel& m) { m.Abandon(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        NewTwoPlayerGame();
        model.BeginPlay();
        model.PlayHuman(4, 4);
        ASSERT_TRUE(SlotFileExists());
        c.end(model);
        EXPECT_FALSE(SlotFileExists());
        EXPECT_FALSE(resume.HasGame());
    }
}

// Two passes end play; the game is counted then, and kept with its territory until the count is
// done.
struct CountTest : ResumeTest {
    // A two-player game of one black stone ended by two passes, counted with the estimate.
    void CountOneStone() {
        NewTwoPlayerGame();
        model.BeginPlay();
        model.PlayHuman(4, 4);
        model.Pass();
        model.Pass();
        model.EndGame(model.Territory());
    }
    bool CountFileExists() {
        resume.Flush();
        return std::filesystem::exists(slot_test::SlotPath(ResumeGame::kCountSlot));
    }
    // Another game in the engine, as a fresh start of the game leaves it.
    void Restart() {
        NewTwoPlayerGame();
        Global::m_nWhiteDeadCount = 0;
    }
    static game::BoardArray WithOwner(game::BoardArray area, int x, int y, int owner) {
        area[game::BoardIndex(x, y)] = static_cast<std::uint8_t>(owner);
        return area;
    }
};

TEST_F(CountTest, TwoPassesKeepTheGameUntilTheCountIsDone) {
    const struct {
        const char* how;
        void (*end)(game::GameModel&);
    } cases[] = {
        {"result shown or record stepped through", [](game::GameModel& m) { m.EndCounting(); }},
        {"left through the menu", [](game::GameModel& m) { m.Abandon(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CountOneStone();
        ASSERT_EQ(KeptMoves(), 3);
        EXPECT_EQ(Kept()->Kifu[2].x, -1);
        EXPECT_EQ(Kept()->Kifu[3].x, -1);
        EXPECT_TRUE(CountFileExists());
        model.CorrectTerritory(WithOwner(model.Territory(), 0, 0, kW));
        EXPECT_EQ(KeptMoves(), 3);

        c.end(model);
        EXPECT_FALSE(SlotFileExists());
        EXPECT_FALSE(CountFileExists());
        // A correction made after the count was done is not kept.
        model.CorrectTerritory(model.Territory());
        EXPECT_FALSE(CountFileExists());
    }
}

TEST_F(CountTest, AKeptCountOpensInTheCountWithItsCorrections) {
    CountOneStone();
    const game::BoardArray corrected = WithOwner(model.Territory(), 0, 0, kW);
    model.CorrectTerritory(corrected);
    const game::BoardArray board = model.Refresh().board;
    Restart();

    ASSERT_TRUE(resume.OpenGame());
    const game::GameSnapshot& shown = model.Refresh();
    EXPECT_EQ(shown.status, MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(shown.board, board);
    EXPECT_EQ(shown.kifuSize, 3);
    EXPECT_EQ(model.TakeResumedCount(), corrected);
    EXPECT_EQ(model.TakeResumedCount(), std::nullopt);  // for one entry to the board only
    // Still counted: the count goes on being kept until it is done.
    EXPECT_TRUE(SlotFileExists());
    model.EndCounting();
    EXPECT_FALSE(SlotFileExists());
    EXPECT_FALSE(CountFileExists());
}

TEST_F(CountTest, WithoutAKeptCountForItsPositionTheEstimateIsCounted) {
    const struct {
        const char* what;
        void (*spoil)(const std::filesystem::path&);
    } cases[] = {
        // Killed between the second pass and the start of the count.
        {"no count", [](const std::filesystem::path& count) { std::filesystem::remove(count); }},
        {"one byte changed",
         [](const std::filesystem::path& count) {
             slot_test::Bytes b = slot_test::ReadFile(count);
             b[500] ^= 0x01;
             slot_test::WriteFile(count, b);
         }},
        {"sealed, for another position",
         [](const std::filesystem::path& count) {
             slot_test::Bytes b = slot_test::ReadFile(count);
             b[1 + game::BoardIndex(8, 8)] = kW;
             SlotDigest::Seal(b);
             slot_test::WriteFile(count, b);
         }},
        {"sealed, an owner that is no colour",
         [](const std::filesystem::path& count) {
             slot_test::Bytes b = slot_test::ReadFile(count);
             b[1 + 361 + game::BoardIndex(0, 0)] = 7;
             SlotDigest::Seal(b);
             slot_test::WriteFile(count, b);
         }},
        {"sealed, cut short",
         [](const std::filesystem::path& count) {
             slot_test::Bytes b = slot_test::ReadFile(count);
             b.resize(b.size() - 20);
             SlotDigest::Seal(b);
             slot_test::WriteFile(count, b);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountOneStone();
        const game::BoardArray estimate = model.Territory();
        model.CorrectTerritory(WithOwner(estimate, 0, 0, kW));
        resume.Flush();
        c.spoil(slot_test::SlotPath(ResumeGame::kCountSlot));
        Restart();

        ASSERT_TRUE(resume.OpenGame());
        EXPECT_EQ(model.Refresh().status, MBridge::SS_ST_GAMEOVER);
        EXPECT_EQ(model.TakeResumedCount(), estimate);
        model.EndCounting();
    }
}

TEST_F(CountTest, ANewGameDropsTheCountOfTheGameItReplaces) {
    CountOneStone();
    ASSERT_TRUE(CountFileExists());
    // Killed during the count; the next start begins another game instead.
    Restart();
    model.BeginPlay();
    EXPECT_FALSE(CountFileExists());
    EXPECT_EQ(KeptMoves(), 0);
}

TEST_F(ResumeTest, LeavingAReplayedRecordKeepsTheGameInProgress) {
    NewTwoPlayerGame();
    model.BeginPlay();
    model.PlayHuman(4, 4);
    // A record opened for replay meanwhile, then left through the menu.
    Engine::DoSS_SetStatus(MBridge::SS_ST_REPLAY);
    model.Abandon();
    EXPECT_EQ(KeptMoves(), 1);
}

TEST_F(ResumeTest, ANewGameReplacesTheKeptOne) {
    NewTwoPlayerGame();
    model.BeginPlay();
    model.PlayHuman(4, 4);
    ASSERT_EQ(KeptMoves(), 1);
    NewGame(Setting(MBridge::SS_MAN, MBridge::SS_COM, 0, 0, 2));
    model.BeginPlay();
    ASSERT_EQ(KeptMoves(), 0);
    EXPECT_EQ(Kept()->playset.nWhitePlayer, MBridge::SS_COM);
}

TEST_F(ResumeTest, TheKeptGameOpensExactlyWhereItStood) {
    // Two handicap stones, no komi, level 3, the computer White; White captures in the corner.
    const PLAY_SETTING setting = Setting(MBridge::SS_MAN, MBridge::SS_COM, 2, 0, 3);
    NewGame(setting);
    SimpleZipDownloader::gameSelChaNum = 4;
    engine_testing::LoadRecord({Move(1, kW, 1, 0), Move(2, kB, 0, 0), Move(3, kW, 0, 1), Move(4, kB, 5, 4)});
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    Global::m_nBlackDeadCount = 1;
    model.BeginPlay();
    game::BoardArray board{}, start{};
    Engine::DoSS_GetBoard(board);
    Engine::DoSS_GetIniBoard(start);
    ASSERT_EQ(board[game::BoardIndex(0, 0)], HCommon::SS_EMPTY);  // the black stone was taken

    // Another game in the engine and elsewhere, as a fresh start of the game leaves it.
    NewTwoPlayerGame();
    SimpleZipDownloader::gameSelChaNum = 0;
    Global::m_nBlackDeadCount = 0;

    ASSERT_TRUE(resume.HasGame());
    ASSERT_TRUE(resume.OpenGame());
    const game::GameSnapshot& shown = model.Refresh();
    EXPECT_EQ(shown.setting, setting);
    EXPECT_EQ(shown.status, MBridge::SS_ST_PLAY);
    EXPECT_EQ(shown.currentNum, 4);
    EXPECT_EQ(shown.kifuSize, 4);
    EXPECT_EQ(shown.turn, kW);
    EXPECT_TRUE(shown.IsComputerToMove());
    EXPECT_EQ(shown.board, board);
    game::BoardArray openedStart{};
    Engine::DoSS_GetIniBoard(openedStart);
    EXPECT_EQ(openedStart, start);
    EXPECT_NE(start, game::BoardArray{});  // the handicap stones
    EXPECT_EQ(Global::m_nBlackDeadCount, 1);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(SimpleZipDownloader::gameSelChaNum, 4);
}

// The bytes of a kept game after one move, as the slot holds them.
slot_test::Bytes KeptFileOfOneMove(ResumeTest& t) {
    NewTwoPlayerGame();
    t.model.BeginPlay();
    t.model.PlayHuman(4, 4);
    t.resume.Flush();
    return slot_test::ReadFile(slot_test::SlotPath(ResumeGame::kSlot));
}

struct Damage {
    const char* what;
    slot_test::Bytes (*apply)(slot_test::Bytes);
};

const Damage kDamages[] = {
    {"one byte changed",
     [](slot_test::Bytes b) {
         b[40] ^= 0x5a;
         return b;
     }},
    {"cut to 10 bytes", [](slot_test::Bytes b) { return slot_test::Bytes(b.begin(), b.begin() + 10); }},
    // A matching digest over bytes that do not hold a whole record.
    {"a sealed record cut short",
     [](slot_test::Bytes b) {
         slot_test::Bytes cut(b.begin(), b.begin() + 300);
         SlotDigest::Seal(cut);
         return cut;
     }},
};

TEST_F(ResumeTest, ADamagedSlotIsDroppedAndNeverOffered) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const slot_test::Bytes kept = KeptFileOfOneMove(*this);
        slot_test::WriteFile(slot_test::SlotPath(ResumeGame::kSlot), damage.apply(kept));

        app::testing::TitleFixture title;
        title.title->SetResumeOffer(&resume);
        title.title->RefreshContinueButton();
        EXPECT_FALSE(title.title->GetNode()->Find("ContinueBtn")->ActiveSelf());
        EXPECT_FALSE(std::filesystem::exists(slot_test::SlotPath(ResumeGame::kSlot)));
        EXPECT_FALSE(resume.OpenGame());
    }
}

TEST_F(ResumeTest, TheTitleOffersAKeptGameAndOpensItOnTheBoard) {
    app::testing::TitleFixture title;
    title.title->SetResumeOffer(&resume);
    Lumo::Node* button = title.title->GetNode()->Find("ContinueBtn");
    Lumo::Node* picture = title.title->GetNode()->Find("BoardPicture");
    title.title->RefreshContinueButton();
    EXPECT_FALSE(button->ActiveSelf());
    const float fullScale = picture->LocalScale().x;

    NewTwoPlayerGame();
    model.BeginPlay();
    model.PlayHuman(4, 4);
    NewTwoPlayerGame();  // the engine as another start leaves it
    title.title->RefreshContinueButton();
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_LT(picture->LocalScale().x, fullScale);  // the picture makes room for the button

    title.harness.Tap(*button);
    EXPECT_EQ(title.VisiblePanels(), std::vector<int>{int(IgoGame::WND_LIST::WND_GAME)});
    EXPECT_EQ(Engine::DoSS_GetCurrentNum(), 1);
}

}  // namespace
