/*
 * Scrolls a content node vertically behind a fixed view and keeps a thumb in step. BeginDrag
 * stores the starting offset, OnUpdate adds the pointer's movement to it, and Place limits the
 * result and moves the nodes.
 */
#include "scenes/layouts/DragScroll.h"

#include <algorithm>

#include "Lumo/GridLayout.h"
#include "Lumo/Image.h"
#include "Lumo/Scene.h"

namespace Scenes::Ui {

float DragScroll::ContentHeight() const {
    const auto* grid = content ? content->GetComponent<Lumo::GridLayout>() : nullptr;
    if (!grid) return 0;
    int shown = 0;
    // Hidden children take no space.
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        if (content->GetChild(i)->ActiveSelf()) ++shown;
    const int perLine = std::max(grid->maxPerLine, 1);
    // Rounds up to whole rows: seven items at three per line make three.
    return float((shown + perLine - 1) / perLine) * grid->cellHeight;
}

float DragScroll::MaxOffset() const {
    return std::max(ContentHeight() - viewHeight, 0.0f);
}

// During a drag the next update overwrites this offset.
void DragScroll::ScrollTo(float offset) {
    m_offset = offset;
    Place();
}

void DragScroll::BeginDrag() {
    m_dragging = true;
    m_dragStartOffset = m_offset;
}

void DragScroll::EndDrag() {
    m_dragging = false;
}

void DragScroll::OnUpdate(const Lumo::FrameTime&) {
    if (m_dragging) {
        const Lumo::InputState& input = GetScene()->Input();
        // Content follows the finger: dragging upward shows later rows.
        m_offset = m_dragStartOffset + (input.pointerPosition.y - input.pointerDownPosition.y);
    }
    // Runs without a drag too, so a changed list is corrected on the next update.
    Place();
}

// Keeps the offset inside the list (which may have grown or shrunk) and moves content and thumb.
void DragScroll::Place() {
    m_offset = std::clamp(m_offset, 0.0f, MaxOffset());
    if (content) {
        const Lumo::Vec3 at = content->LocalPosition();
        content->SetLocalPosition(at.x, top + m_offset, at.z);
    }
    if (!thumb) return;
    const float total = ContentHeight();
    thumb->SetActive(total > viewHeight);
    // Beyond this point MaxOffset() is above zero, so the division below is valid.
    if (total <= viewHeight) return;
    auto* image = thumb->GetComponent<Lumo::Image>();
    // A view of 800 over content of 1600 gives a thumb of 400.
    const float length = std::max(viewHeight * viewHeight / total, 40.0f);
    const float travel = viewHeight - length;
    image->height = length;
    const Lumo::Vec3 at = thumb->LocalPosition();
    thumb->SetLocalPosition(at.x, viewHeight / 2 - length / 2 - travel * (m_offset / MaxOffset()), at.z);
}

}  // namespace Scenes::Ui
