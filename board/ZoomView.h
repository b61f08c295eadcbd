#pragma once
// The zoom of the current board: "bg" scaled by two toward an aimed point while the board view
// moves against it, and back. Also the point a pinch-out aims at (ZoomStone). The rules of when a
// tap or a pinch zooms are the controller's (ZoomControls.cpp).

#include "BoardView.h"
#include "Lumo/Math.h"
#include "Lumo/Ref.h"
#include "Lumo/Routine.h"

namespace board {

class ZoomView {
  public:
    explicit ZoomView(const BoardView& board) : m_board(board) {}

    // The current board's resting place, the origin of every zoom move.
    void RecordRestingPlace();
    void Reset() { m_zoomed = false; }

    // Zooms toward point (x, y) of points `stoneSize` apart; nothing while already zoomed.
    void ZoomOut(int x, int y, float stoneSize);
    // Back to the resting place; nothing while at rest.
    void ZoomIn();
    // The animations ZoomOut and ZoomIn start on "bg".
    Lumo::Routine FocusOut(int x, int y, float stoneSize);
    Lumo::Routine FocusIn();

    void AimAt(Lumo::Node* point) { m_target = point; }

    bool m_bZoom() const { return m_zoomed; }
    Lumo::Node* ZoomStone() const { return m_target.Get(); }
    Lumo::Vec3 BoardPanelPosition() const { return m_restPosition; }
    Lumo::Vec2 BoardPanelOffset() const { return m_restOffset; }

  private:
    float scale() const;
    void place(Lumo::Vec3 move, Lumo::Vec2 clipMove) const;
    void placeForZoom(float k, Lumo::Vec2 aim) const;

    const BoardView& m_board;
    bool m_zoomed = false;
    Lumo::Ref<Lumo::Node> m_target;
    Lumo::Vec3 m_restPosition{};
    Lumo::Vec2 m_restOffset{};
};

}  // namespace board
