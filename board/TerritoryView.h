#pragma once
// The territory on the board view: the owner of every point (m_byArea) and its marks, shown on
// the points a side owns other than by its own stone, and the point-by-point correction after a
// game. Where the territory comes from and what it counts for is the controller's and the
// model's.

#include "BoardView.h"
#include "Chain.h"

namespace board {

class TerritoryView {
  public:
    explicit TerritoryView(const BoardView& board) : m_board(board) {}

    void SetArea(const BoardArray& area) { m_area = area; }
    void Clear() { m_area.fill(0); }

    // A mark on every point owned by a side other than the stone it holds.
    void DrawMarks() const;
    void RemoveMarks() const;
    // A stone toggles between alive (no mark) and dead (the opponent owns its point); an empty
    // point cycles nobody's, black's, white's.
    void Edit(int x, int y);
    // The same for a stone's whole chain at once, as the stone goes (a chain lives or dies as
    // one); an empty point cycles as Edit does.
    void EditChain(int x, int y);

    Lumo::Node* FindMark(Lumo::Node* point, int lines) const;
    Lumo::Node* AddMark(Lumo::Node* point, int lines) const;

    const BoardArray& m_byArea() const { return m_area; }

  private:
    // Point view (x, y) of the current board; nullptr off it.
    Lumo::Node* pointAt(int x, int y) const;
    // The point's owner and its mark, none for SS_EMPTY.
    void setOwner(Lumo::Node& point, game::Point at, int owner);

    const BoardView& m_board;
    BoardArray m_area{};
};

}  // namespace board
