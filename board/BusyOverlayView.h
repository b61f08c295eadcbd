#pragma once
// The busy overlay ("LockViewObj") shown while the computer or a hint searches: it keeps taps off
// the screen and steps its mark ("LockMarkObj") through the busy frames. The routine that polls
// the search is the controller's (lockViewAction); the overlay runs it while it shows.

#include <string>
#include <vector>

#include "Lumo/Routine.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class BusyOverlayView {
  public:
    void Bind(const Scenes::BoardBusyNodes& nodes);

    // Shows the overlay and runs `poll` on it, at the display's pace.
    void Show(Lumo::Routine poll);
    void Hide();

    // The mark's frame `frame` of FrameCount().
    void ShowFrame(int frame) const;
    int FrameCount() const { return static_cast<int>(m_texLockMarks.size()); }

    Lumo::Node* LockViewObj() const { return m_nodes.overlay; }
    Lumo::Image* LockMarkObj() const { return m_nodes.mark; }
    const std::vector<std::string>& texLockMarks() const { return m_texLockMarks; }

  private:
    Scenes::BoardBusyNodes m_nodes;
    std::vector<std::string> m_texLockMarks;
    Lumo::RoutineHandle m_lockViewRoutine;
};

}  // namespace board
