/*
 * Places a node's active children in a grid, with y falling from line to line or place to place.
 * Setting repositionNow makes the next update do it once.
 */
#include "Lumo/GridLayout.h"

#include "Lumo/Node.h"

namespace Lumo {

void GridLayout::Reposition() {
    Node* node = GetNode();
    int index = 0;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (!child->ActiveSelf()) continue;
        const int line = maxPerLine > 0 ? index / maxPerLine : 0;
        const int place = maxPerLine > 0 ? index % maxPerLine : index;
        const bool rows = arrangement == Arrangement::Horizontal;
        const float x = static_cast<float>(rows ? place : line) * cellWidth;
        const float y = -static_cast<float>(rows ? line : place) * cellHeight;
        child->SetLocalPosition(x, y, child->LocalPosition().z);
        ++index;
    }
}

void GridLayout::OnUpdate(const FrameTime&) {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

}  // namespace Lumo
