/*
 * Stores the engine's current game in the selected slot. An empty slot is written at once, while a
 * used one goes through the confirmation, whose yes button runs the same onClickSaveData. After
 * the write the list is rebuilt, and a notice opens if the write failed.
 */
#include "KifuSavePanelManager.h"

#include "GameKifuData.h"
#include "Global.h"
#include "KifuEngineRecord.h"
#include "Lumo/TransformUtils.h"
#include "ScreenControls.h"
#include "Swtich_SaveData.h"

namespace screens {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

void KifuSavePanelManager::BindControls() {
    BindListControls();
    const Lumo::Node* panel = GetNode();
    SaveWndObj = Lumo::TransformUtils::GetChild(panel, "SaveWnd");
    SaveErrWndObj = Lumo::TransformUtils::GetChild(panel, "SaveErrWnd");
    BindClick(this, "SaveBtn", &KifuSavePanelManager::showSaveWnd);
    BindClick(this, "SaveWnd/Window/YesBtn", &KifuSavePanelManager::onClickSaveData);
    BindClick(this, "SaveWnd/Window/NoBtn", &KifuSavePanelManager::closeSaveWnd);
    BindClick(this, "SaveErrWnd/Window/OkBtn", &KifuSavePanelManager::closeSaveErrWnd);
}

// Keeps where the screen was opened from, because onClickBackBtn needs it later.
void KifuSavePanelManager::showWindow(WND_LIST prevWndID, bool isBackReq) {
    nPrevWndID = prevWndID;
    bIsBackReq = isBackReq;
    initWindow();
    ShowPanel();
}

std::string KifuSavePanelManager::RecordTitle(GAME_TYPE gameType, int level) {
    switch (gameType) {
        case GAME_TYPE::MAN_MAN:
            return "プレイヤー1対プレイヤー2";
        case GAME_TYPE::COM_MAN:
            // A level without a name leaves the brackets empty instead of failing.
            return "プレイヤー対こもれび（" + std::string(Global::LevelName(level).value_or("")) + ")";
        default:
            return "";
    }
}

std::string KifuSavePanelManager::RecordDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    // strftime returns the length without the terminator, 19 for a four-digit year, and 0 if the
    // text did not fit, which gives an empty string.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

void KifuSavePanelManager::showSaveWnd() {
    if (!HasSelection()) return;
    if (IsExistKifuData(nSelectedItem))
        SaveWndObj->SetActive(true);
    else
        onClickSaveData();
}

// The list is rebuilt from the slots afterwards, so it shows what the slot really holds.
void KifuSavePanelManager::onClickSaveData() {
    // The selection has to be read before initWindow resets it to -1, so the result is kept in a
    // local until the list is rebuilt. A further save therefore needs a new tap on a row.
    if (!HasSelection()) return;
    const bool saved = SaveKifuData(nSelectedItem);
    SaveWndObj->SetActive(false);
    initWindow();
    if (!saved) SaveErrWndObj->SetActive(true);
}

void KifuSavePanelManager::closeSaveWnd() {
    SaveWndObj->SetActive(false);
}
void KifuSavePanelManager::closeSaveErrWnd() {
    SaveErrWndObj->SetActive(false);
}

bool KifuSavePanelManager::SaveKifuData(int slot) {
    GameKifuData record = KifuFromEngine(std::time(nullptr));
    // The write replaces the old file in one step, so a refused write keeps the old record.
    std::vector<std::uint8_t> bytes = record.GetBytes();
    return Swtich_SaveData::GetSlot(slot, true).Write(bytes);
}

void KifuSavePanelManager::onClickBackBtn() {
    // The stored window counts only when the caller asked for a way back; otherwise the title
    // follows.
    Leave(bIsBackReq ? nPrevWndID : WND_LIST::WND_TITLE, false);
}

}  // namespace screens
