#pragma once
// What the record save and record open screens share: the list of the record slots, rebuilt
// from the slots whenever the screen is shown, one selected row, and deleting a record.

#include <optional>
#include <string>
#include <vector>

#include "GameKifuData.h"
#include "Lumo/Node.h"
#include "WndPanelManager.h"

namespace screens {

class KifuListPanel : public app::WndPanelManager {
  public:
    // The list rows, index = slot number.
    std::vector<Lumo::Node*> KifuItems;
    // One row: labels "title" and "date", highlight "Sel_bg"; a tap reports the row itself.
    Lumo::Node* KifuItem_Template = nullptr;
    Lumo::Node* Kifu_Grid = nullptr;
    Lumo::Node* DeleteWndObj = nullptr;
    // The highest used slot from 10 on, or 9 when there is none.
    int nLastIndex = 9;
    int nSelectedItem = -1;

    void initWindow();
    // The record in `slot`, when the slot reads valid and holds a whole record. A damaged or
    // short record counts as an empty slot.
    static std::optional<GameKifuData> ReadKifuData(int slot);
    static bool IsExistKifuData(int slot);
    void updateKifuItems();
    void onClickKifuItem(const Lumo::Node* item);
    void onClickDeleteBtn();
    void OKDeleteWnd();
    void closeDeleteWnd();
    virtual void onClickBackBtn() = 0;

  protected:
    // Finds the list's widgets (the layout of BuildKifuListPanel) and binds the rows, the delete
    // button and its confirmation, and the back button.
    void BindListControls();
    // The last row shown, given nLastIndex.
    virtual int LastShownRow() const = 0;
    bool HasSelection() const;
    void SetRowTexts(int slot, const std::string& title, const std::string& date);

    void OnStart() override { initWindow(); }
    void OnUpdate(const Lumo::FrameTime& time) override;

  private:
    Lumo::Node* AddRow(int slot);
};

}  // namespace screens
