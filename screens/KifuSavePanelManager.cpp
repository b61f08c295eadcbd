#include "KifuSavePanelManager.h"

#include <algorithm>

#include "GameEngineInterface.h"
#include "GameKifuData.h"
#include "Global.h"
#include "Lumo/TransformUtils.h"
#include "ScreenControls.h"
#include "SimpleZipDownloader.h"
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
            return "プレイヤー対こもれび（" + std::string(Global::LevelName(level).value_or("")) + ")";
        default:
            return "";
    }
}

std::string KifuSavePanelManager::RecordDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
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
    using Engine = GameEngineInterface;
    GameKifuData record;
    record.SetName(RecordTitle(Global::m_nGameType, Global::m_nLevel));
    record.SetDate(RecordDate(std::time(nullptr)));
    Engine::DoSS_GetPlayInfo(record.playset);
    record.nSelChaNum = SimpleZipDownloader::gameSelChaNum;
    record.toryo = Engine::DoSS_IsToryo();
    record.gameStatus = Engine::DoSS_GetStatus();
    Engine::DoSS_GetIniBoard(record.byIniBoard);
    // Entry 0 is the engine's head entry, whose nStoneNum is the number of moves.
    record.kifuSize = std::max(Engine::DoSS_GetKifuSize(), 0) + 1;
    record.Kifu.assign(std::size_t(record.kifuSize), MOVE());
    for (std::int32_t n = 0; n < record.kifuSize; ++n)
        Engine::DoSS_GetKifuMove(n, record.Kifu[std::size_t(n)]);
    // The write replaces the old file in one step, so a refused write keeps the old record.
    std::vector<std::uint8_t> bytes = record.GetBytes();
    return Swtich_SaveData::GetSlot(slot, true).Write(bytes);
}

void KifuSavePanelManager::onClickBackBtn() {
    Leave(bIsBackReq ? nPrevWndID : WND_LIST::WND_TITLE, false);
}

}  // namespace screens
