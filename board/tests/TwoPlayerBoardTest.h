#pragma once
// A game between two humans on the real board, played by taps; every case starts from an empty
// data folder.

#include <gtest/gtest.h>

#include <initializer_list>

#include "BoardFixture.h"
#include "SlotTestSupport.h"

namespace board::testing {

// A point, or a pass with x = y = -1.
struct Point {
    int x;
    int y;
};
inline constexpr Point kPass{-1, -1};

class TwoPlayerBoardTest : public ::testing::Test, public BoardFixture {
  protected:
    void SetUp() override { slot_test::ClearDataFolder(); }

    void StartTwoPlayerGame() { Start(Setup(MBridge::SS_MAN, MBridge::SS_ST_PLAY)); }
    // A 9 x 9 game with Black human; two humans when White is too.
    static GameSetup Setup(int white, int status) {
        GameSetup setup;
        setup.white = white;
        setup.type = white == MBridge::SS_MAN ? IgoGame::GAME_TYPE::MAN_MAN : IgoGame::GAME_TYPE::COM_MAN;
        setup.status = status;
        return setup;
    }
    // The moves in turn, by taps on the points and on the pass button.
    void Play(std::initializer_list<Point> moves) {
        for (const Point& move : moves) {
            if (move.x < 0)
                TapButton(board->Toolbar().itemPass());
            else
                TapPoint(move.x, move.y);
        }
    }
    int CurrentNum() const { return Engine::DoSS_GetCurrentNum(); }
    void CloseResult() { TapPath("ScaleObj/GameResultWnd/Window/CloseBtn"); }
    bool OverlayShown() const { return board->Board().CurrentBoardObj()->Find("bg/Gallery")->ActiveSelf(); }
    std::string LabelText(Lumo::Node* parent, const char* child) const {
        return parent->FindChild(child)->GetComponent<Lumo::Label>()->text;
    }
};

}  // namespace board::testing
