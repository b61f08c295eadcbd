#pragma once
// A list taller than its window, scrolled up and down by dragging: the content child moves
// inside the window of the ClipPanel on this component's node, which itself stays in place.

#include "Lumo/Component.h"
#include "Lumo/Node.h"

namespace Scenes::Ui {

class DragScroll : public Lumo::ComponentOf<DragScroll> {
  public:
    // The moving child: a GridLayout whose lines run downward from its origin.
    Lumo::Node* content = nullptr;
    // An optional marker of the shown part, moved along the window's right edge.
    Lumo::Node* thumb = nullptr;
    // The content's y at the top of the list, and the window's height.
    float top = 0;
    float viewHeight = 0;

    // How far the content is moved up, from 0 (top of the list) to MaxOffset().
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    void ScrollTo(float offset);

    // From the node's EventListener: a drag that starts over the list scrolls it instead of
    // tapping the row it started on.
    void BeginDrag();
    void EndDrag();

  protected:
    void OnUpdate(const Lumo::FrameTime&) override;
    void OnBecameInactive() override { m_dragging = false; }

  private:
    float ContentHeight() const;
    void Place();

    float m_offset = 0;
    float m_dragStartOffset = 0;
    bool m_dragging = false;
};

}  // namespace Scenes::Ui
