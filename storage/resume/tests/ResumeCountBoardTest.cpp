// The count of a kept game on the real board: after two passes the game stays kept while it is
// counted and corrected; the game put back after a restart opens in its count with the corrections,
// the computer silent; showing the result, stepping through the record or leaving ends it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "GallerySlots.h"

#include "ResumeGame.h"
#include "WallsGameTest.h"

namespace board::testing {
namespace {

constexpr int kWhiteWall = 5;
const std::string kEstimatedSentence = "白の6目半勝ちです。";
// The nine dead white stones count as points and as prisoners: 27 + 9 + 9 against 27 and 6.5.
const std::string kCorrectedSentence = "黒の11目半勝ちです。";

class ResumeCount : public WallsGameTest {
  protected:
    void SetUp() override {
        WallsGameTest::SetUp();
        resume = std::make_unique<ResumeGame>();
        resume->Attach(board->Model());
    }
    void TearDown() override { board->Model().SetObserver(nullptr); }

    // The walls ended by two passes, the result closed, the picture taken off and the white wall
    // marked dead by a long press.
    void CountWithTheWhiteWallDead() {
        FinishWalls();
        CloseResult();
        LongPressPoint(0, 0);
        LongPressPoint(kWhiteWall, 4);
        ASSERT_EQ(Area(kWhiteWall, 0), HCommon::SS_BLACK);
    }
    bool Kept(int slot) {
        resume->Flush();
        return std::filesystem::exists(slot_test::SlotPath(slot));
    }
    // The game killed and started again: a new writer over the files, another game in the engine
    // (the one a new start leaves), 続きから taken and the board entered from the title.
    void KillAndContinue() {
        resume->Flush();
        board->Model().SetObserver(nullptr);
        resume = std::make_unique<ResumeGame>();
        resume->Attach(board->Model());
        Global::initGame();
        Engine::DoSS_SetPlayInfo(headless::NewGameSetting(13, MBridge::SS_MAN, MBridge::SS_COM, 0), true);
        ASSERT_TRUE(resume->OpenGame());
        manager->disableAll();
        board->showWindow(IgoGame::WND_LIST::WND_TITLE, false);
        harness.Step(app::WndPanelManager::kFadeSeconds);
    }
    bool ResultToolbarShown() const {
        return board->Toolbar().itemResultArea()->GetNode()->ActiveInHierarchy() &&
               board->Toolbar().itemResultAreaEnd()->GetNode()->ActiveInHierarchy() &&
               !board->Toolbar().itemPass()->GetNode()->ActiveInHierarchy();
    }

    std::unique_ptr<ResumeGame> resume;
};

TEST_F(ResumeCount, TheCountIsKeptAndOpensAgainWithItsCorrections) {
    CountWithTheWhiteWallDead();
    EXPECT_TRUE(Kept(ResumeGame::kSlot));
    EXPECT_TRUE(Kept(ResumeGame::kCountSlot));

    KillAndContinue();
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(KifuSize(), kWallMoves + 2);
    EXPECT_TRUE(ResultToolbarShown());
    EXPECT_TRUE(OverlayShown());  // as when the result has just been closed
    EXPECT_FALSE(board->Result().GameResultWnd()->ActiveSelf());
    EXPECT_EQ(board->Model().Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    for (int y = 0; y < kLines; ++y) EXPECT_EQ(MarkSprite(kWhiteWall, y), MarkSprite(0, y)) << "row " << y;
    EXPECT_EQ(MarkCount(), 54 + kLines);

    // Corrections go on: the wall lives again, then dies again, and the result counts it.
    LongPressPoint(0, 0);
    ASSERT_FALSE(OverlayShown());
    LongPressPoint(kWhiteWall, 2);
    EXPECT_EQ(Area(kWhiteWall, 2), HCommon::SS_EMPTY);
    LongPressPoint(kWhiteWall, 2);
    TapButton(board->Toolbar().itemResultArea());
    EXPECT_EQ(Sentence(), kCorrectedSentence);
    EXPECT_FALSE(Kept(ResumeGame::kSlot));
    EXPECT_FALSE(Kept(ResumeGame::kCountSlot));
}

TEST_F(ResumeCount, TheCorrectionsOfAResumedCountUncoverNoMoreOfThePicture) {
    CountWithTheWhiteWallDead();
    KillAndContinue();
    GameGalleryData record;
    ASSERT_TRUE(gallery::LoadGalleryData(gallery::kFirstGallerySlot, record));
    // Black's four left columns, as the estimate at the two passes gave them; not the dead wall's.
    EXPECT_EQ(std::count(record.byIniBoard9.begin(), record.byIniBoard9.end(), 1), 4 * kLines);
    EXPECT_EQ(record.byIniBoard9[kWhiteWall + 4 * kLines], 0);
    EXPECT_EQ(MarkSprite(kWhiteWall, 4), MarkSprite(0, 4));  // the wall is still shown dead
}

TEST_F(ResumeCount, ACountWithoutItsTerritoryOpensWithTheEstimate) {
    CountWithTheWhiteWallDead();
    resume->Flush();
    std::filesystem::remove(slot_test::SlotPath(ResumeGame::kCountSlot));

    KillAndContinue();
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_TRUE(ResultToolbarShown());
    EXPECT_EQ(MarkCount(), 54);
    TapButton(board->Toolbar().itemResultArea());
    EXPECT_EQ(Sentence(), kEstimatedSentence);
}

TEST_F(ResumeCount, EndingTheCountDeletesTheKeptGame) {
    const struct {
        const char* how;
        void (*end)(ResumeCount&);
    } cases[] = {
        {"結果を見る",
         [](ResumeCount& t) {
             t.TapButton(t.board->Toolbar().itemResultArea());
             t.TapPath("ScaleObj/GameResultWnd/Window/CloseBtn");
         }},
        {"棋譜を見る", [](ResumeCount& t) { t.TapButton(t.board->Toolbar().itemResultAreaEnd()); }},
        {"left through the menu",
         [](ResumeCount& t) {
             t.TapButton(t.board->Toolbar().itemMenu());
             t.TapPath("ScaleObj/RePlayMenuObj/Window/ExitBtn");
             t.TapPath("ScaleObj/AlertWndObj/Window/YesBtn");
         }},
        {"back from the options as a replay",
         [](ResumeCount& t) {
             t.TapButton(t.board->Toolbar().itemMenu());
             t.TapPath("ScaleObj/RePlayMenuObj/Window/PauseBtn");
             t.Enter();
             ASSERT_EQ(t.Status(), MBridge::SS_ST_REPLAY);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CountWithTheWhiteWallDead();
        ASSERT_TRUE(Kept(ResumeGame::kSlot));
        c.end(*this);
        EXPECT_FALSE(Kept(ResumeGame::kSlot));
        EXPECT_FALSE(Kept(ResumeGame::kCountSlot));
    }
}

TEST_F(ResumeCount, ComingBackFromTheCountOfAKeptGameRestartsNothing) {
    // A resumed count entered a second time (back from another screen) is a replay, as any other.
    CountWithTheWhiteWallDead();
    KillAndContinue();
    Enter();
    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_FALSE(Kept(ResumeGame::kSlot));
}

}  // namespace
}  // namespace board::testing
