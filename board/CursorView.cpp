/*
 * Turns a drag over the targets of one board size into a cross-hair and an aimed point a few rows
 * above the finger. DragStart arms it, DragOver moves both lines and stores the point, and DragEnd
 * hides the lines and says whether they were showing. The board size picks one of three node sets;
 * an unknown size yields none, which the callers of cursorOf check for.
 */
#include "CursorView.h"

#include <algorithm>

#include "HCommon.h"
#include "Lumo/Node.h"
#include "PointViewNames.h"

namespace board {

namespace {

// The 0-based cursor row is the finger's 1-based row minus this: four, three or two rows above
// the finger.
int RowLift(int lines) {
    switch (lines) {
        case HCommon::SIZE9:
            return 3;
        case HCommon::SIZE13:
            return 4;
        default:
            return 5;
    }
}

Lumo::Node* AnchorAt(const std::vector<Lumo::Node*>& anchors, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < anchors.size()
               ? anchors[static_cast<std::size_t>(index)]
               : nullptr;
}

// HLinePos and VLinePos return references, so their empty answer must outlive the call.
const std::vector<Lumo::Node*> kNoAnchors;

}  // namespace

const Scenes::BoardCursorNodes* CursorView::cursorOf(int lines) const {
    switch (lines) {
        case HCommon::SIZE9:
            return &m_cursors[0];
        case HCommon::SIZE13:
            return &m_cursors[1];
        case HCommon::SIZE19:
            return &m_cursors[2];
        default:
            return nullptr;
    }
}

void CursorView::ShowTouchArea(int lines, bool cursorMode) {
    // All three are hidden first, so no other size's targets stay active.
    for (const Scenes::BoardCursorNodes& cursor : m_cursors) cursor.area->SetActive(false);
    if (const Scenes::BoardCursorNodes* cursor = cursorOf(lines); cursor && cursorMode)
        cursor->area->SetActive(true);
}

void CursorView::DragOver(const Lumo::Node& target, int lines) {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    if (!m_dragging || cursor == nullptr) return;
    const PointOfView finger = PointOf(target);
    // With 19 lines a finger at y = 10 aims at 10 + 1 - 5 = 6; at y = 2 the result -2 is raised to
    // 0, the first row.
    const int row = std::max(finger.y + 1 - RowLift(lines), 0);
    Lumo::Node* rowAnchor = AnchorAt(cursor->hAnchors, row);
    Lumo::Node* columnAnchor = AnchorAt(cursor->vAnchors, finger.x);
    // Nothing has changed yet, so a target without both anchors leaves the cross-hair and the
    // aimed point as they were.
    if (rowAnchor == nullptr || columnAnchor == nullptr) return;
    cursor->hLine->SetActive(true);
    cursor->vLine->SetActive(true);
    cursor->hLine->SetLocalPosition(rowAnchor->LocalPosition());
    cursor->vLine->SetLocalPosition(columnAnchor->LocalPosition());
    SetCursor(finger.x, row);
}

bool CursorView::DragEnd(int lines) {
    m_dragging = false;
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    if (cursor == nullptr) return false;
    // Read before the lines are hidden below, which would make it false at every release.
    const bool aimed = cursor->hLine->ActiveSelf();
    cursor->hLine->SetActive(false);
    cursor->vLine->SetActive(false);
    return aimed;
}

void CursorView::SetCursor(int x, int y) {
    m_x = x;
    m_y = y;
}

Lumo::Node* CursorView::LineTouchArea(int lines) const {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    return cursor ? cursor->area : nullptr;
}

Lumo::Node* CursorView::HLine(int lines) const {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    return cursor ? cursor->hLine : nullptr;
}

Lumo::Node* CursorView::VLine(int lines) const {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    return cursor ? cursor->vLine : nullptr;
}

const std::vector<Lumo::Node*>& CursorView::HLinePos(int lines) const {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    return cursor ? cursor->hAnchors : kNoAnchors;
}

const std::vector<Lumo::Node*>& CursorView::VLinePos(int lines) const {
    const Scenes::BoardCursorNodes* cursor = cursorOf(lines);
    return cursor ? cursor->vAnchors : kNoAnchors;
}

}  // namespace board
