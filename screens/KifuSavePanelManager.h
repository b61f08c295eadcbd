#pragma once
// The record save screen: stores the game held by the engine as a record in one of the record
// slots, asking first when that slot already holds a record, and deletes records.

#include <ctime>
#include <string>

#include "IgoGameEnums.h"
#include "KifuListPanel.h"

namespace screens {

class KifuSavePanelManager : public KifuListPanel {
  public:
    // The overwrite confirmation.
    Lumo::Node* SaveWndObj = nullptr;
    // The notice that the storage refused the record.
    Lumo::Node* SaveErrWndObj = nullptr;
    IgoGame::WND_LIST nPrevWndID = IgoGame::WND_LIST::WND_NONE;
    // Whether the back command returns to nPrevWndID (the board sends one) or to the title.
    bool bIsBackReq = false;

    void BindControls();
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;

    void showSaveWnd();
    void onClickSaveData();
    void closeSaveWnd();
    void closeSaveErrWnd();
    // Builds the record from the engine and stores it; false when the storage refused it.
    static bool SaveKifuData(int slot);
    void onClickBackBtn() override;

    // "プレイヤー1対プレイヤー2" for two players, "プレイヤー対こもれび（<level>)" against the
    // computer, empty for any other game type.
    static std::string RecordTitle(IgoGame::GAME_TYPE gameType, int level);
    // Local time as "yyyy-MM-dd HH:mm:ss".
    static std::string RecordDate(std::time_t when);

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_KIFU_SAVE; }
    // One blank row after the last record, for the next one.
    int LastShownRow() const override { return nLastIndex + 1; }
};

}  // namespace screens
