#pragma once
// A finished 9 x 9 game between two humans on the real board: a black wall on column 3 and a
// white wall on column 5, three columns of territory each and column 4 neutral, then two passes.

#include <cstdint>
#include <string>

#include "Lumo/Image.h"
#include "TestCharacterPack.h"
#include "TwoPlayerBoardTest.h"

namespace board::testing {

class WallsGameTest : public TwoPlayerBoardTest {
  public:
    static constexpr int kLines = 9;
    static constexpr int kWallMoves = 18;

  protected:
    void PlayWalls() {
        StartTwoPlayerGame();
        for (int y = 0; y < kLines; ++y) Play({{3, y}, {5, y}});
    }
    void FinishWalls() {
        PlayWalls();
        Play({kPass, kPass});
    }
    // The picture taken off the board as a player does it: the menu, then cancel.
    void UncoverBoard() {
        TapButton(board->Toolbar().itemMenu());
        TapPath("ScaleObj/RePlayMenuObj/Window/CancelBtn");
    }
    Lumo::Node* Mark(int x, int y) {
        return board->findAreaObjInStone(board->Board().PointView(x, y), kLines);
    }
    std::string MarkSprite(int x, int y) {
        Lumo::Node* mark = Mark(x, y);
        return mark ? mark->GetComponent<Lumo::Image>()->spriteName : "";
    }
    int MarkCount() {
        int count = 0;
        for (int y = 0; y < kLines; ++y)
            for (int x = 0; x < kLines; ++x) count += Mark(x, y) != nullptr;
        return count;
    }
    std::uint8_t Area(int x, int y) const {
        return board->Territory().m_byArea()[static_cast<std::size_t>(y * 19 + x)];
    }
    std::string Sentence() const { return board->Result().GameResultLb1()->text; }

    TestCharacterPack pack;  // the opponent's progress is kept only for an installed character
};

}  // namespace board::testing
