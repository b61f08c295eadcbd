#pragma once
// A game record file dropped on the window: an SGF game opens on the board in replay, as the record
// open screen opens a slot; a file that cannot be opened is told in an alert and changes nothing.

#include <functional>
#include <ostream>
#include <string>

#include "Lumo/Node.h"

namespace app {

class PanelManager;

class RecordDrop {
  public:
    static constexpr const char* kCannotOpen = "この棋譜は開けません。";

    // `stopSearch` ends any search of the board before the engine takes the opened game. The alert
    // is built under `alertParent`, above the screens; reasons for refusals go to `log`.
    RecordDrop(PanelManager& manager, std::function<void()> stopSearch, Lumo::Node* alertParent,
               std::ostream& log);

    // The SGF game in the file at `path` becomes the engine's game, a two-player game at its last
    // move in replay, and the board shows it, whatever screen was shown. A file that is not a
    // readable SGF game on 9, 13 or 19 lines with legal moves shows the alert instead.
    void Open(const std::string& path);

    Lumo::Node* Alert() const { return m_alert; }

  private:
    void Refuse(const std::string& path, const std::string& reason);

    PanelManager& m_manager;
    std::function<void()> m_stopSearch;
    Lumo::Node* m_alert;
    std::ostream& m_log;
};

}  // namespace app
