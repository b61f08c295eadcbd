// Coming back to the board from the options or the record-save screen after the game, with
// corrections made: a replay that works from every move, no mark left, and the corrections kept
// by the engine.

#include <gtest/gtest.h>

#include <string>

#include "WallsGameTest.h"

namespace board::testing {
namespace {

constexpr int kMoves = WallsGameTest::kWallMoves + 2;  // the walls and two passes

struct Buttons {
    bool first, prev, next, last;
    bool operator==(const Buttons&) const = default;
    friend void PrintTo(const Buttons& b, std::ostream* os) {
        *os << "{" << b.first << ", " << b.prev << ", " << b.next << ", " << b.last << "}";
    }
};

struct MenuCase {
    const char* name;
    const char* button;  // in the menu shown after the game
    friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }
};

class GameOverReturn : public WallsGameTest, public ::testing::WithParamInterface<MenuCase> {
  protected:
    // The game over and corrected by long presses: the white wall dead and the neutral (4, 4)
    // black's.
    void FinishAndCorrect() {
        FinishWalls();
        CloseResult();
        LongPressPoint(0, 0);  // the picture off the board
        LongPressPoint(5, 4);
        LongPressPoint(4, 4);
        ASSERT_NE(Mark(5, 0), nullptr);
        ASSERT_NE(Mark(4, 4), nullptr);
    }
    // The menu, its screen, and the screen going back to the board.
    void RoundTrip(const char* button) {
        TapButton(board->Toolbar().itemMenu());
        TapPath(std::string("ScaleObj/RePlayMenuObj/Window/") + button);
        ASSERT_FALSE(board->GetNode()->ActiveSelf());
        Enter();
    }
    Buttons Enabled() const {
        const ToolbarView& bar = board->Toolbar();
        return {bar.itemFirst()->isEnabled, bar.itemPrev()->isEnabled, bar.itemNext()->isEnabled,
                bar.itemLast()->isEnabled};
    }
    std::string Counter() const {
        return board->MoveCounter().KifuStepLB()->text + "/" + board->MoveCounter().KifuStepTotalLB()->text;
    }
    // Every point shows the engine's stone, and nothing else is marked.
    void ExpectShownPosition(int move) {
        BoardArray position{};
        Engine::DoSS_GetBoard(position);
        for (int y = 0; y < kLines; ++y)
            for (int x = 0; x < kLines; ++x) {
                EXPECT_EQ(StoneShown(x, y),
                          position[static_cast<std::size_t>(y * 19 + x)] != HCommon::SS_EMPTY)
                    << "(" << x << ", " << y << ") at move " << move;
                EXPECT_EQ(Mark(x, y), nullptr) << "a mark on (" << x << ", " << y << ") at move " << move;
            }
    }
};

TEST_P(GameOverReturn, GivesAReplayThatFollowsEveryMoveWithNoMarkLeft) {
    FinishAndCorrect();
    RoundTrip(GetParam().button);

    EXPECT_EQ(Status(), MBridge::SS_ST_REPLAY);
    EXPECT_TRUE(board->MoveCounter().KifuStepWnd()->ActiveSelf());
    EXPECT_TRUE(board->Toolbar().itemFirst()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->Toolbar().CorrectionHint()->GetNode()->ActiveSelf());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Counter(), std::to_string(kMoves) + "/" + std::to_string(kMoves));
    EXPECT_EQ(Enabled(), (Buttons{true, true, false, false}));
    ExpectShownPosition(kMoves);

    TapButton(board->Toolbar().itemFirst());
    EXPECT_EQ(Counter(), "0/" + std::to_string(kMoves));
    EXPECT_EQ(Enabled(), (Buttons{false, false, true, true}));
    LongPressPoint(4, 4);  // corrects nothing in a replay
    ExpectShownPosition(0);
    for (int move = 1; move <= kMoves; ++move) {
        TapButton(board->Toolbar().itemNext());
        EXPECT_EQ(CurrentNum(), move);
        EXPECT_EQ(Counter(), std::to_string(move) + "/" + std::to_string(kMoves));
        EXPECT_EQ(Enabled(), (Buttons{true, true, move < kMoves, move < kMoves})) << "at move " << move;
        ExpectShownPosition(move);
    }
    for (int move = kMoves - 1; move >= 0; --move) {
        TapButton(board->Toolbar().itemPrev());
        EXPECT_EQ(Counter(), std::to_string(move) + "/" + std::to_string(kMoves));
        EXPECT_EQ(Enabled(), (Buttons{move > 0, move > 0, true, true})) << "at move " << move;
        ExpectShownPosition(move);
    }
    TapButton(board->Toolbar().itemLast());
    EXPECT_EQ(Counter(), std::to_string(kMoves) + "/" + std::to_string(kMoves));
}

TEST_P(GameOverReturn, EngineCountsTheCorrectionsFromTheMomentTheBoardIsLeft) {
    FinishAndCorrect();
    std::int32_t black = 0, white = 0;
    EXPECT_EQ(Engine::DoSS_CalcResult(black, white), 65) << "not counted before the result button";
    TapButton(board->Toolbar().itemMenu());
    TapPath(std::string("ScaleObj/RePlayMenuObj/Window/") + GetParam().button);
    // As the record-save screen finds the game: over, with the corrected count.
    EXPECT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    EXPECT_EQ(Engine::DoSS_CalcResult(black, white), -125);
    EXPECT_EQ(black, 46);
    Enter();
    EXPECT_EQ(Engine::DoSS_CalcResult(black, white), -125);
}

INSTANTIATE_TEST_SUITE_P(Menus, GameOverReturn,
                         ::testing::Values(MenuCase{"Options", "PauseBtn"}, MenuCase{"Save", "SaveBtn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallsGameTest, ReturnDuringPlayKeepsPlaying) {
    PlayWalls();
    TapButton(board->Toolbar().itemMenu());
    TapPath("ScaleObj/PlayMenuObj/Window/PauseBtn");
    Enter();
    EXPECT_EQ(Status(), MBridge::SS_ST_PLAY);
    EXPECT_TRUE(board->Toolbar().itemPass()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->MoveCounter().KifuStepWnd()->ActiveSelf());
}

}  // namespace
}  // namespace board::testing
