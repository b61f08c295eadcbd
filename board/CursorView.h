#pragma once
// The cursor control mode: the drag targets over the board of the current size, the cross-hair
// a few rows above the finger, and the point it aims at (m_nCursorPosX, m_nCursorPosY), which a
// tap in the other modes sets too.

#include <array>
#include <vector>

#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class CursorView {
  public:
    void Bind(const std::array<Scenes::BoardCursorNodes, 3>& cursors) { m_cursors = cursors; }

    // The drag targets of the `lines` board, shown in the cursor mode only.
    void ShowTouchArea(int lines, bool cursorMode);

    void DragStart() { m_dragging = true; }
    // A drag ended outside the cursor mode.
    void DragCancel() { m_dragging = false; }
    // The cross-hair put over the row above `target`, a drag target of the `lines` board.
    void DragOver(const Lumo::Node& target, int lines);
    // Hides the cross-hair; true when it was shown during the drag, so the release aims.
    bool DragEnd(int lines);

    void SetCursor(int x, int y);
    void Reset() { SetCursor(-1, -1); }

    bool isStoneDragStart() const { return m_dragging; }
    int m_nCursorPosX() const { return m_x; }
    int m_nCursorPosY() const { return m_y; }
    // The nodes of the `lines` board's cursor (LineTouchArea9, HLine9, VLine9Pos, ...).
    Lumo::Node* LineTouchArea(int lines) const;
    Lumo::Node* HLine(int lines) const;
    Lumo::Node* VLine(int lines) const;
    const std::vector<Lumo::Node*>& HLinePos(int lines) const;
    const std::vector<Lumo::Node*>& VLinePos(int lines) const;

  private:
    const Scenes::BoardCursorNodes* cursorOf(int lines) const;

    std::array<Scenes::BoardCursorNodes, 3> m_cursors{};
    bool m_dragging = false;
    int m_x = -1;
    int m_y = -1;
};

}  // namespace board
