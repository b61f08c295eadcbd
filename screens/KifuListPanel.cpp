/*
 * Shows the record slots as rows copied from a template and keeps one of them selected.
 * BindListControls must run first, since initWindow copies the template and fills the grid found
 * there. Each row's node name is its slot number, which a tap turns back into nSelectedItem.
 * Whether a slot is used is read from storage each time it matters, so the row texts are for
 * display only.
 */
#include "KifuListPanel.h"

#include <algorithm>
#include <charconv>

#include "ByteSerialize.h"
#include "Global.h"
#include "Lumo/EventListener.h"
#include "Lumo/GridLayout.h"
#include "Lumo/Label.h"
#include "Lumo/Scene.h"
#include "Lumo/TransformUtils.h"
#include "ScreenControls.h"
#include "Swtich_SaveData.h"

namespace screens {

namespace {

// Slots below this are always listed, used or not.
constexpr int kAlwaysListed = 10;

// A loaded text ends in U+0000; the label shows what comes before it, as the saved text did.
std::string Shown(const std::string& loaded) {
    // Going through the C string cuts the text at its first U+0000; the return type then copies it
    // into a new string.
    return loaded.c_str();
}

void SetLabel(const Lumo::Node* row, const char* path, const std::string& text) {
    Lumo::TransformUtils::GetChild<Lumo::Label>(row, path)->text = text;
}

}  // namespace

void KifuListPanel::BindListControls() {
    const Lumo::Node* panel = GetNode();
    using Lumo::TransformUtils;
    KifuItem_Template = TransformUtils::GetChild(panel, "KifuItem_Template");
    Kifu_Grid = TransformUtils::GetChild(panel, "List/Kifu_Grid");
    DeleteWndObj = TransformUtils::GetChild(panel, "DeleteWnd");
    // Every copy of the template reports a tap on itself.
    KifuItem_Template->GetComponent<Lumo::EventListener>()->onClick = [this](Lumo::Node* row) {
        onClickKifuItem(row);
    };
    BindClick(this, "DeleteBtn", &KifuListPanel::onClickDeleteBtn);
    BindClick(this, "DeleteWnd/Window/YesBtn", &KifuListPanel::OKDeleteWnd);
    BindClick(this, "DeleteWnd/Window/NoBtn", &KifuListPanel::closeDeleteWnd);
    BindClick(this, "Header/BackBtn", &KifuListPanel::onClickBackBtn);
}

std::optional<GameKifuData> KifuListPanel::ReadKifuData(int slot) {
    return LoadRecord<GameKifuData>(Swtich_SaveData::GetSlot(slot, true).ReadBytes(true));
}

bool KifuListPanel::IsExistKifuData(int slot) {
    return ReadKifuData(slot).has_value();
}

// The node name stays zero-based because onClickKifuItem parses it as the slot, while the visible
// number starts at one: slot 0 shows "1".
Lumo::Node* KifuListPanel::AddRow(int slot) {
    Lumo::Node* row = Lumo::Node::Instantiate(*KifuItem_Template, Kifu_Grid);
    row->SetName(std::to_string(slot));
    row->SetActive(true);
    SetLabel(row, "num", std::to_string(slot + 1));
    return row;
}

void KifuListPanel::initWindow() {
    nLastIndex = kAlwaysListed - 1;
    while (Kifu_Grid->ChildCount() > 0) Kifu_Grid->GetChild(0)->Destroy();
    // A negative maximum is raised to 0 first, as converting it to size_t would ask for an
    // enormous vector.
    KifuItems.assign(std::size_t(std::max(Global::m_nMaxKifu, 0)), nullptr);
    for (int slot = 0; slot < int(KifuItems.size()); ++slot) {
        KifuItems[slot] = AddRow(slot);
        if (const std::optional<GameKifuData> record = ReadKifuData(slot)) {
            SetRowTexts(slot, Shown(record->name), Shown(record->date));
            if (slot >= kAlwaysListed) nLastIndex = slot;
        } else {
            SetRowTexts(slot, "", "");
        }
    }
    // Rows past the last shown one are hidden rather than removed, so an index into KifuItems
    // stays a slot number. With 20 slots and LastShownRow() at 12, rows 13 to 19 are hidden; a
    // last row beyond the end hides nothing.
    for (int slot = LastShownRow() + 1; slot < int(KifuItems.size()); ++slot)
        KifuItems[slot]->SetActive(false);
    Kifu_Grid->GetComponent<Lumo::GridLayout>()->Reposition();
    // A rebuilt list starts without a selection, so the user has to tap a row again before acting
    // on a slot.
    nSelectedItem = -1;
    updateKifuItems();
}

void KifuListPanel::updateKifuItems() {
    for (int slot = 0; slot < int(KifuItems.size()); ++slot)
        Lumo::TransformUtils::GetChild(KifuItems[slot], "Sel_bg")->SetActive(slot == nSelectedItem);
}

void KifuListPanel::onClickKifuItem(const Lumo::Node* item) {
    const std::string& name = item->Name();
    int slot = -1;
    // The whole name must be a number: "12" selects slot 12, while an empty name or "12a" clears
    // the selection.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    nSelectedItem = error == std::errc{} && end == name.data() + name.size() ? slot : -1;
    updateKifuItems();
}

// Guards the uses of nSelectedItem as a slot and as an index into KifuItems; -1 means that nothing
// is selected.
bool KifuListPanel::HasSelection() const {
    return nSelectedItem >= 0 && nSelectedItem < int(KifuItems.size());
}

void KifuListPanel::SetRowTexts(int slot, const std::string& title, const std::string& date) {
    SetLabel(KifuItems[slot], "title", title);
    SetLabel(KifuItems[slot], "date", date);
}

// Without a selection, or on an empty slot, the tap does nothing and no confirmation opens.
void KifuListPanel::onClickDeleteBtn() {
    if (HasSelection() && IsExistKifuData(nSelectedItem)) DeleteWndObj->SetActive(true);
}

// Checks the slot again before deleting, then closes the confirmation whatever the outcome. Only
// the row's texts are cleared: the row, the selection and nLastIndex stay as they are until the
// next initWindow.
void KifuListPanel::OKDeleteWnd() {
    if (HasSelection() && IsExistKifuData(nSelectedItem)) {
        Swtich_SaveData::GetSlot(nSelectedItem, true).Delete();
        // A file the storage would not remove still holds its record, and its row says so.
        if (!IsExistKifuData(nSelectedItem)) SetRowTexts(nSelectedItem, "", "");
    }
    DeleteWndObj->SetActive(false);
}

void KifuListPanel::closeDeleteWnd() {
    DeleteWndObj->SetActive(false);
}

void KifuListPanel::OnUpdate(const Lumo::FrameTime&) {
    if (GetScene()->Input().backKeyDown) onClickBackBtn();
}

}  // namespace screens
