#include "ZoomView.h"

#include "Lumo/ClipPanel.h"
#include "Lumo/Node.h"
#include "Lumo/Tween.h"

namespace board {

namespace {

constexpr float kRestScale = 1;
constexpr float kZoomedScale = 2;
constexpr double kFrameWait = 0.001;  // resumes in the next frame

Lumo::ClipPanel& ClipOf(const BoardView& board) {
    return *board.CurrentBoardObj()->GetComponent<Lumo::ClipPanel>();
}

// Offset of the aimed point from the centre point, with y downward.
Lumo::Vec2 AimFromCentre(int boardSize, int x, int y, float stoneSize) {
    const int centre = (boardSize - 1) / 2;
    return {static_cast<float>(x - centre) * stoneSize, static_cast<float>(y - centre) * stoneSize};
}

}  // namespace

void ZoomView::RecordRestingPlace() {
    m_restPosition = m_board.CurrentBoardObj()->LocalPosition();
    m_restOffset = ClipOf(m_board).clipOffset;
}

float ZoomView::scale() const {
    return m_board.ZoomedNode()->LocalScale().x;
}

// The board view moves against the growth of "bg" around the aimed point, and the clip window
// moves with the content so that it stays where it is on the screen.
void ZoomView::place(Lumo::Vec3 move, Lumo::Vec2 clipMove) const {
    m_board.CurrentBoardObj()->SetLocalPosition(m_restPosition + move);
    ClipOf(m_board).clipOffset = m_restOffset + clipMove;
}

void ZoomView::placeForZoom(float k, Lumo::Vec2 aim) const {
    place({-k * aim.x, k * aim.y, 0}, {k * aim.x, -k * aim.y});
}

void ZoomView::ZoomOut(int x, int y, float stoneSize) {
    if (m_zoomed && scale() != kRestScale) return;
    Lumo::Node* bg = m_board.ZoomedNode();
    bg->StopAllRoutines();  // a restore still running would fight this animation
    bg->GetComponent<Lumo::TweenScale>()->PlayForward(true);
    m_zoomed = true;
    bg->StartRoutine(FocusOut(x, y, stoneSize));
}

void ZoomView::ZoomIn() {
    if (!m_zoomed && scale() != kZoomedScale) return;
    Lumo::Node* bg = m_board.ZoomedNode();
    bg->StopAllRoutines();
    bg->GetComponent<Lumo::TweenScale>()->PlayReverse(true);
    m_zoomed = false;
    bg->StartRoutine(FocusIn());
}

Lumo::Routine ZoomView::FocusOut(int x, int y, float stoneSize) {
    const Lumo::Vec2 aim = AimFromCentre(m_board.m_nBoardSize(), x, y, stoneSize);
    while (scale() < kZoomedScale) {
        placeForZoom(scale() - 1, aim);
        co_await Lumo::Wait(kFrameWait);
    }
    placeForZoom(1, aim);
}

Lumo::Routine ZoomView::FocusIn() {
    const Lumo::Vec3 moved = m_board.CurrentBoardObj()->LocalPosition() - m_restPosition;
    const Lumo::Vec2 clipMoved = ClipOf(m_board).clipOffset - m_restOffset;
    while (scale() > kRestScale) {
        const float k = scale() - 1;
        place(moved * k, clipMoved * k);
        co_await Lumo::Wait(kFrameWait);
    }
    place({}, {});
}

}  // namespace board
