/*
 * Opens the selected record by reading its slot again and handing it to the engine, and moves to
 * the board only when that succeeds. Each showing rebuilds the list first.
 */
#include "KifuOpenPanelManager.h"

#include "KifuEngineLoad.h"
#include "ScreenControls.h"

namespace screens {

using IgoGame::WND_LIST;

void KifuOpenPanelManager::BindControls() {
    BindListControls();
    BindClick(this, "OpenBtn", &KifuOpenPanelManager::onClickOpenBtn);
}

void KifuOpenPanelManager::showWindow(WND_LIST, bool) {
    initWindow();
    ShowPanel();
}

void KifuOpenPanelManager::onClickOpenBtn() {
    if (HasSelection() && IsExistKifuData(nSelectedItem) && OpenKifuData(nSelectedItem))
        Leave(WND_LIST::WND_GAME, false);
}

// An empty slot ends the test early, so the engine is not touched without a record.
bool KifuOpenPanelManager::OpenKifuData(int slot) {
    const std::optional<GameKifuData> record = ReadKifuData(slot);
    return record && LoadKifuIntoEngine(*record);
}

void KifuOpenPanelManager::onClickBackBtn() {
    Leave(WND_LIST::WND_TITLE, false);
}

}  // namespace screens
