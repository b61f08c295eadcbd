#pragma once
// The record open screen: loads a stored record into the engine so that the board opens on it,
// a finished game for replay and an unfinished one to play on, and deletes records.

#include "IgoGameEnums.h"
#include "KifuListPanel.h"

namespace screens {

class KifuOpenPanelManager : public KifuListPanel {
  public:
    void BindControls();
    void showWindow(IgoGame::WND_LIST prevWndID, bool isBackReq) override;

    void onClickOpenBtn();
    // Loads the record in `slot` into the engine and the global state; false when the slot holds
    // no record or the engine ends up without one.
    static bool OpenKifuData(int slot);
    void onClickBackBtn() override;

  protected:
    IgoGame::WND_LIST LeavingWndID() const override { return IgoGame::WND_LIST::WND_KIFU_OPEN; }
    // No blank row after the last record: there is nothing to open there.
    int LastShownRow() const override { return nLastIndex; }
};

}  // namespace screens
