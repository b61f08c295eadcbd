/*
 * Turns a dropped file into the engine's game, or refuses it with a log line and an alert. Open
 * parses the file before it stops the search, so a file that does not parse leaves a running
 * search alone; only then does it load the engine and switch screens.
 */
#include "RecordDrop.h"

#include <variant>

#include "KifuEngineLoad.h"
#include "Lumo/Button.h"
#include "Lumo/TransformUtils.h"
#include "PanelManager.h"
#include "SgfFile.h"
#include "SimpleZipDownloader.h"
#include "scenes/layouts/UiKit.h"

namespace app {

RecordDrop::RecordDrop(PanelManager& manager, std::function<void()> stopSearch, Lumo::Node* alertParent,
                       std::ostream& log)
    : m_manager(manager),
      m_stopSearch(std::move(stopSearch)),
      m_alert(
          Scenes::Ui::AddAlertWindow(alertParent, "RecordDropAlert", kCannotOpen, Scenes::Ui::AlertKind::Ok)),
      m_log(log) {
    // Captures the alert node rather than this object, so the handler does not depend on the
    // RecordDrop's lifetime.
    Lumo::TransformUtils::GetChild<Lumo::Button>(m_alert, "Window/OkBtn")->onClick = [alert = m_alert] {
        alert->SetActive(false);
    };
}

void RecordDrop::Open(const std::string& path) {
    std::variant<GameKifuData, std::string> opened = sgf::OpenGameFile(path);
    if (const std::string* reason = std::get_if<std::string>(&opened)) return Refuse(path, *reason);
    GameKifuData& record = std::get<GameKifuData>(opened);
    // An SGF game names no opponent character: the one chosen last stays.
    record.nSelChaNum = SimpleZipDownloader::gameSelChaNum;
    // No search of the game being left may go on into the opened one.
    m_stopSearch();
    if (!screens::LoadKifuIntoEngine(record)) return Refuse(path, "the engine took no record");
    // An alert still open from an earlier refused file would otherwise stay up over the board.
    m_alert->SetActive(false);
    m_manager.SwitchWindow(IgoGame::WND_LIST::WND_KIFU_OPEN, IgoGame::WND_LIST::WND_GAME, false);
}

void RecordDrop::Refuse(const std::string& path, const std::string& reason) {
    m_log << "igo: " << path << ": " << reason << "\n";
    m_alert->SetActive(true);
}

}  // namespace app
