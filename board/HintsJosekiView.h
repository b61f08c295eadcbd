#pragma once
// The hint's blinking stone and the joseki marks, drawn on the board view. The hint's search and
// the engine's candidate lists are the controller's (HintsJoseki.cpp).

#include <cstdint>

#include "BoardView.h"
#include "GameSnapshot.h"

namespace board {

class HintsJosekiView {
  public:
    explicit HintsJosekiView(const BoardView& board) : m_board(board) {}

    // The hint point found by the search, blinking as the side to move's stone.
    void ShowHint(int x, int y, const game::GameSnapshot& game);
    // Draws the hint again where the point is still empty in play.
    void DrawHint(const game::GameSnapshot& game) const;
    // Forgets the hint; `shown` hides its stone and stops the blink.
    void ClearHint(bool shown);
    // The point forgotten on entering the screen; the shown flag is StopHint's to clear.
    void ForgetHintPoint() { m_x = m_y = -1; }

    // The mark board from the engine's two lists, entries (y << 8) | x in arrays of
    // CANDIDATE_COUNT: bit 1 a joseki continuation (drawn), 2 a candidate (recorded only).
    void SetMarkBoard(int PCount, const std::int32_t* pwPMoves, int JCount, const std::int32_t* pwJMoves,
                      int lines);
    void ClearMarkBoard() { m_marks.fill(0); }
    // The joseki continuations of the mark board in the colour of the side to move.
    void DrawJosekiMarks(int turn) const;
    void RemoveJosekiMarks() const;

    bool m_bDisplayHint() const { return m_displayed; }
    int m_nHintX() const { return m_x; }
    int m_nHintY() const { return m_y; }
    const BoardArray& m_byMarkBoard() const { return m_marks; }

  private:
    const BoardView& m_board;
    bool m_displayed = false;
    int m_x = -1;
    int m_y = -1;
    BoardArray m_marks{};
};

}  // namespace board
