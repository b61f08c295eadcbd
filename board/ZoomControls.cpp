// Zoom toward the aimed point, pinch gestures, the point under a touch-down, the cursor mode and
// the one-time adjustment to some display sizes.

#include <algorithm>
#include <vector>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/ClipPanel.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "Lumo/Tween.h"
#include "MBridge.h"
#include "PointViewNames.h"

namespace board {

using IgoGame::CONTROL_MODE;
using IgoGame::ZOOM_MODE;

namespace {

constexpr float kRestScale = 1;
constexpr float kZoomedScale = 2;
constexpr double kFrameWait = 0.001;  // resumes in the next frame

// Pinches and the touch-down target serve only the manual zoom of the two tap modes.
bool PinchZoomEnabled() {
    const CONTROL_MODE control = Global::m_nControlMode;
    return (control == CONTROL_MODE::CONTROL_TOUCH || control == CONTROL_MODE::CONTROL_MANUAL) &&
           Global::m_nZoomMode == ZOOM_MODE::ZOOM_MANUAL;
}

Lumo::Node* ZoomedNode(const GamePanelManager& board) {
    return board.Board().ZoomedNode();
}

float ZoomScale(const GamePanelManager& board) {
    return ZoomedNode(board)->LocalScale().x;
}

Lumo::ClipPanel& BoardClip(const GamePanelManager& board) {
    return *board.Board().CurrentBoardObj()->GetComponent<Lumo::ClipPanel>();
}

// The board view moves against the growth of "bg" around the aimed point, and the clip window
// moves with the content so that it stays where it is on the screen.
void PlaceBoardView(const GamePanelManager& board, Lumo::Vec3 move, Lumo::Vec2 clipMove) {
    board.Board().CurrentBoardObj()->SetLocalPosition(board.BoardPanelPosition + move);
    BoardClip(board).clipOffset = board.BoardPanelOffset + clipMove;
}

// Offset of the aimed point from the centre point, with y downward.
Lumo::Vec2 AimFromCentre(int boardSize, int x, int y, float stoneSize) {
    const int centre = (boardSize - 1) / 2;
    return {static_cast<float>(x - centre) * stoneSize, static_cast<float>(y - centre) * stoneSize};
}

void PlaceForZoom(const GamePanelManager& board, float k, Lumo::Vec2 aim) {
    PlaceBoardView(board, {-k * aim.x, k * aim.y, 0}, {k * aim.x, -k * aim.y});
}

// The cross-hair of one board size. The 0-based cursor row is the finger's 1-based row minus
// rowLift: four, three or two rows above the finger.
struct CursorLines {
    Lumo::Node* horizontal = nullptr;
    Lumo::Node* vertical = nullptr;
    const std::vector<Lumo::Node*>* rowAnchors = nullptr;
    const std::vector<Lumo::Node*>* columnAnchors = nullptr;
    int rowLift = 0;
};

CursorLines CursorLinesFor(const GamePanelManager& board) {
    switch (board.Board().m_nBoardSize()) {
        case HCommon::SIZE9:
            return {board.HLine9, board.VLine9, &board.HLine9Pos, &board.VLine9Pos, 3};
        case HCommon::SIZE13:
            return {board.HLine13, board.VLine13, &board.HLine13Pos, &board.VLine13Pos, 4};
        case HCommon::SIZE19:
            return {board.HLine19, board.VLine19, &board.HLine19Pos, &board.VLine19Pos, 5};
        default:
            return {};
    }
}

Lumo::Node* AnchorAt(const std::vector<Lumo::Node*>& anchors, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < anchors.size()
               ? anchors[static_cast<std::size_t>(index)]
               : nullptr;
}

bool InCursorMode() {
    return Global::m_nControlMode == CONTROL_MODE::CONTROL_CURSOR;
}

}  // namespace

// ---- zoom ------------------------------------------------------------------------------------------

void GamePanelManager::BoardZoomOut(int x, int y, float stoneSize) {
    if (m_bZoom && ZoomScale(*this) != kRestScale) return;
    Lumo::Node* bg = ZoomedNode(*this);
    bg->StopAllRoutines();  // a restore still running would fight this animation
    bg->GetComponent<Lumo::TweenScale>()->PlayForward(true);
    m_bZoom = true;
    bg->StartRoutine(FocusStoneZoomOut(x, y, stoneSize));
}

void GamePanelManager::BoardZoomIn(int x, int y, float stoneSize) {
    if (!m_bZoom && ZoomScale(*this) != kZoomedScale) return;
    Lumo::Node* bg = ZoomedNode(*this);
    bg->StopAllRoutines();
    bg->GetComponent<Lumo::TweenScale>()->PlayReverse(true);
    m_bZoom = false;
    bg->StartRoutine(FocusStoneZoomIn(x, y, stoneSize));
}

Lumo::Routine GamePanelManager::FocusStoneZoomOut(int x, int y, float stoneSize) {
    const Lumo::Vec2 aim = AimFromCentre(m_board.m_nBoardSize(), x, y, stoneSize);
    while (ZoomScale(*this) < kZoomedScale) {
        PlaceForZoom(*this, ZoomScale(*this) - 1, aim);
        co_await Lumo::Wait(kFrameWait);
    }
    PlaceForZoom(*this, 1, aim);
}

Lumo::Routine GamePanelManager::FocusStoneZoomIn(int, int, float) {
    const Lumo::Vec3 moved = m_board.CurrentBoardObj()->LocalPosition() - BoardPanelPosition;
    const Lumo::Vec2 clipMoved = BoardClip(*this).clipOffset - BoardPanelOffset;
    while (ZoomScale(*this) > kRestScale) {
        const float k = ZoomScale(*this) - 1;
        PlaceBoardView(*this, moved * k, clipMoved * k);
        co_await Lumo::Wait(kFrameWait);
    }
    PlaceBoardView(*this, {}, {});
}

// ---- pinch gestures ----------------------------------------------------------------------------------

void GamePanelManager::SubscribeEvent() {
    UnsubscribeEvent();
    Lumo::Scene* scene = GetScene();
    if (scene == nullptr) return;
    m_gestures = &scene->Gestures();
    m_gestureConnections = {
        m_gestures->onTouchStart2Fingers.Connect([this] { On_TouchStart2Fingers(); }),
        m_gestures->onPinchIn.Connect([this] { On_PinchIn(); }),
        m_gestures->onPinchOut.Connect([this] { On_PinchOut(); }),
        m_gestures->onPinchEnd.Connect([this] { On_PinchEnd(); }),
    };
}

void GamePanelManager::UnsubscribeEvent() {
    if (m_gestures == nullptr) return;
    m_gestures->onTouchStart2Fingers.Disconnect(m_gestureConnections[0]);
    m_gestures->onPinchIn.Disconnect(m_gestureConnections[1]);
    m_gestures->onPinchOut.Disconnect(m_gestureConnections[2]);
    m_gestures->onPinchEnd.Disconnect(m_gestureConnections[3]);
    m_gestures = nullptr;
}

// The toolkit's recogniser always reports pinches and has no twist detection to switch off and
// on again, so the start and the end of a two-finger touch need nothing here.
void GamePanelManager::On_TouchStart2Fingers() {}
void GamePanelManager::On_PinchEnd() {}

void GamePanelManager::On_PinchIn() {
    if (PinchZoomEnabled()) BoardZoomIn(-1, -1, -1);
}

void GamePanelManager::On_PinchOut() {
    if (!PinchZoomEnabled()) return;
    Lumo::Node* target = ZoomStone.Get();
    if (target == nullptr) return;
    const PointOfView point = PointOf(*target);
    const auto* view = target->GetComponent<Lumo::Image>();
    BoardZoomOut(point.x, point.y, view ? view->width : 0);
}

void GamePanelManager::UpdateTouchDownTarget() {
    if (!PinchZoomEnabled()) return;
    Lumo::Scene* scene = GetScene();
    const Lumo::InputState& input = scene->Input();
    if (!input.pointerWentDown) return;
    const Lumo::Collider* hit = scene->Raycast(input.pointerDownPosition);
    if (hit != nullptr && hit->tag == "stone") ZoomStone = hit->GetNode();
}

// ---- the cursor --------------------------------------------------------------------------------------

void GamePanelManager::onDragStoneStart(Lumo::Node*) {
    isStoneDragStart = true;
}

void GamePanelManager::onDragStoneOver(Lumo::Node* obj) {
    if (!isStoneDragStart || !InCursorMode()) return;
    const CursorLines lines = CursorLinesFor(*this);
    if (lines.horizontal == nullptr) return;
    const PointOfView finger = PointOf(*obj);
    const int row = std::max(finger.y + 1 - lines.rowLift, 0);
    Lumo::Node* rowAnchor = AnchorAt(*lines.rowAnchors, row);
    Lumo::Node* columnAnchor = AnchorAt(*lines.columnAnchors, finger.x);
    if (rowAnchor == nullptr || columnAnchor == nullptr) return;
    lines.horizontal->SetActive(true);
    lines.vertical->SetActive(true);
    lines.horizontal->SetLocalPosition(rowAnchor->LocalPosition());
    lines.vertical->SetLocalPosition(columnAnchor->LocalPosition());
    m_nCursorPosX = finger.x;
    m_nCursorPosY = row;
}

void GamePanelManager::onDragStoneOut(Lumo::Node*) {}

void GamePanelManager::onDragStoneEnd(Lumo::Node*) {
    isStoneDragStart = false;
    if (!InCursorMode()) return;
    const CursorLines lines = CursorLinesFor(*this);
    if (lines.horizontal == nullptr) return;
    // A release acts only at a point the cross-hair has shown during this drag.
    const bool aimed = lines.horizontal->ActiveSelf();
    lines.horizontal->SetActive(false);
    lines.vertical->SetActive(false);
    if (!aimed) return;
    switch (GameEngineInterface::DoSS_GetStatus()) {
        case MBridge::SS_ST_GAMEOVER:
            onEditArea(m_nCursorPosX, m_nCursorPosY);
            break;
        case MBridge::SS_ST_EDIT_TERR:
            setPlayStatus();
            break;
        case MBridge::SS_ST_REPLAY:
            break;
        default:
            onClicked(m_nCursorPosX, m_nCursorPosY);
            break;
    }
}

void GamePanelManager::onDoubleClickStone(Lumo::Node*) {}

// ---- the display -------------------------------------------------------------------------------------

void GamePanelManager::AdjustToScreenSize() {
    struct PixelSize {
        int width;
        int height;
    };
    // Displays on which the board screen sits too low.
    constexpr PixelSize kRaisedDisplays[] = {{800, 1280}, {1200, 1920}, {600, 960}};
    constexpr float kRaise = 50;
    const int width = m_device.DisplayPixelWidth();
    const int height = m_device.DisplayPixelHeight();
    const bool raised =
        std::any_of(std::begin(kRaisedDisplays), std::end(kRaisedDisplays),
                    [&](PixelSize size) { return size.width == width && size.height == height; });
    if (raised) ScaleObj->SetLocalPosition(ScaleObj->LocalPosition() + Lumo::Vec3{0, kRaise, 0});
}

}  // namespace board
