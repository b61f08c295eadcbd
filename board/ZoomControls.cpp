// Zoom toward the aimed point, pinch gestures, the point under a touch-down, the cursor mode and
// the one-time adjustment to some display sizes.

#include <algorithm>

#include "GameEngineInterface.h"
#include "GamePanelManager.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"
#include "MBridge.h"
#include "PointViewNames.h"

namespace board {

using IgoGame::CONTROL_MODE;
using IgoGame::ZOOM_MODE;

namespace {

// Pinches and the touch-down target serve only the manual zoom of the two tap modes.
bool PinchZoomEnabled() {
    const CONTROL_MODE control = Global::m_nControlMode;
    return (control == CONTROL_MODE::CONTROL_TOUCH || control == CONTROL_MODE::CONTROL_MANUAL) &&
           Global::m_nZoomMode == ZOOM_MODE::ZOOM_MANUAL;
}

bool InCursorMode() {
    return Global::m_nControlMode == CONTROL_MODE::CONTROL_CURSOR;
}

Lumo::Node* PointViewUnder(Lumo::Scene& scene, Lumo::Vec2 world) {
    const Lumo::Collider* hit = scene.Raycast(world);
    return hit != nullptr && hit->tag == "stone" ? hit->GetNode() : nullptr;
}

}  // namespace

// ---- zoom (ZoomView) ---------------------------------------------------------------------------

void GamePanelManager::BoardZoomOut(int x, int y, float stoneSize) {
    m_zoom.ZoomOut(x, y, stoneSize);
}

void GamePanelManager::BoardZoomIn(int, int, float) {
    m_zoom.ZoomIn();
}

Lumo::Routine GamePanelManager::FocusStoneZoomOut(int x, int y, float stoneSize) {
    return m_zoom.FocusOut(x, y, stoneSize);
}

Lumo::Routine GamePanelManager::FocusStoneZoomIn(int, int, float) {
    return m_zoom.FocusIn();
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

// Fingers aim at the point first touched; a Ctrl + wheel, which presses nothing, at the point under
// the pointer (none off the board).
void GamePanelManager::On_PinchOut() {
    if (!PinchZoomEnabled()) return;
    Lumo::Scene& scene = *GetScene();
    const Lumo::InputState& input = scene.Input();
    Lumo::Node* target =
        input.pinchByWheel ? PointViewUnder(scene, input.pointerPosition) : m_zoom.ZoomStone();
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
    if (Lumo::Node* point = PointViewUnder(*scene, input.pointerDownPosition)) m_zoom.AimAt(point);
}

// ---- the cursor --------------------------------------------------------------------------------------

void GamePanelManager::onDragStoneStart(Lumo::Node*) {
    m_cursor.DragStart();
}

void GamePanelManager::onDragStoneOver(Lumo::Node* obj) {
    if (InCursorMode()) m_cursor.DragOver(*obj, m_board.m_nBoardSize());
}

void GamePanelManager::onDragStoneOut(Lumo::Node*) {}

void GamePanelManager::onDragStoneEnd(Lumo::Node*) {
    if (!InCursorMode()) {
        m_cursor.DragCancel();
        return;
    }
    // A release acts only at a point the cross-hair has shown during this drag.
    if (!m_cursor.DragEnd(m_board.m_nBoardSize())) return;
    const int x = m_cursor.m_nCursorPosX(), y = m_cursor.m_nCursorPosY();
    switch (GameEngineInterface::DoSS_GetStatus()) {
        case MBridge::SS_ST_GAMEOVER:
            onEditArea(x, y);
            break;
        case MBridge::SS_ST_EDIT_TERR:
            setPlayStatus();
            break;
        case MBridge::SS_ST_REPLAY:
            break;
        default:
            onClicked(x, y);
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
    if (raised) m_scaleObj->SetLocalPosition(m_scaleObj->LocalPosition() + Lumo::Vec3{0, kRaise, 0});
}

}  // namespace board
