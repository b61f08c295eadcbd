/*
 * Turns the overlay and the routine polling the search on and off together, and swaps the mark's
 * sprite by names gathered in Bind, which must run first.
 */
#include "BusyOverlayView.h"

#include <utility>

#include "Lumo/Image.h"
#include "Lumo/Node.h"

namespace board {

void BusyOverlayView::Bind(const Scenes::BoardBusyNodes& nodes) {
    m_nodes = nodes;
    m_texLockMarks.clear();
    for (const Lumo::Image* frame : nodes.frames) m_texLockMarks.push_back(frame->spriteName);
}

void BusyOverlayView::Show(Lumo::Routine poll) {
    m_nodes.overlay->SetActive(true);
    m_lockViewRoutine = m_nodes.overlay->StartAnimation(std::move(poll));
}

void BusyOverlayView::Hide() {
    m_nodes.overlay->SetActive(false);
    m_lockViewRoutine.Stop();
}

// `frame` must lie in 0 to FrameCount() - 1; lockViewAction wraps it by modulo.
void BusyOverlayView::ShowFrame(int frame) const {
    m_nodes.mark->SetSprite(m_texLockMarks[static_cast<std::size_t>(frame)]);
}

}  // namespace board
