/*
 * Builds the panel that lists game records, in a saving or an opening variant. Both share the
 * frame, the scroll list, a hidden row template and the delete button with its question. The
 * saving variant adds its own button and two more windows. Rows are meant to be copied from the
 * template, so a change to their look belongs in AddRowTemplate.
 */
#include "scenes/layouts/KifuListLayout.h"

#include "Lumo/Collider.h"
#include "Lumo/EventListener.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "scenes/layouts/SettingRow.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes {

using namespace Ui;

namespace {

// Eight rows fill the window; the frame around it leaves room for the buttons above the banner.
// The rows leave the scroll thumb its own lane at the right.
constexpr float kRowPitch = 100;
// Ten less than the row pitch in height, which leaves a gap of 10 between neighbouring rows.
constexpr Lumo::Vec2 kRowSize{628, 90};
constexpr int kVisibleRows = 8;
constexpr Lumo::Vec2 kListSize{660, kRowPitch* kVisibleRows};
constexpr Lumo::Vec2 kListCentre{0, 30};
// With a height of 100 the buttons reach up to -408; the list frame ends at -382, so 26 units stay
// free.
constexpr float kButtonY = -458;

constexpr Lumo::Color kRowRim{0.80f, 0.70f, 0.55f, 1};
constexpr Lumo::Color kSelectedFill{1.00f, 0.89f, 0.62f, 1};
constexpr Lumo::Color kDateInk{0.47f, 0.37f, 0.27f, 1};

// The pivot at the left middle makes "at" the text's left edge instead of its centre, so titles of
// different lengths line up.
Lumo::Node* AddLeftLabel(Lumo::Node* row, const std::string& name, float fontSize, Lumo::Vec2 at, float width,
                         Lumo::Color color) {
    Lumo::Node* node = AddLabel(row, name, "", fontSize, at, color);
    auto* label = node->GetComponent<Lumo::Label>();
    label->alignment = Lumo::TextAlignment::Left;
    label->pivot = {0, 0.5f};
    label->width = width;
    return node;
}

void AddRowTemplate(Lumo::Node* panel) {
    Lumo::Node* row = panel->AddChild("KifuItem_Template");
    auto* card = AddImage(row, "bg", "", {0, 0}, kRowSize)->GetComponent<Lumo::Image>();
    card->SetTexture(RoundedPanel(int(kRowSize.x), int(kRowSize.y), Palette::kCream, kRowRim));
    // Same size as the card and added after it, but hidden; activating this node marks the row as
    // selected.
    auto* highlight = AddImage(row, "Sel_bg", "", {0, 0}, kRowSize)->GetComponent<Lumo::Image>();
    highlight->SetTexture(RoundedPanel(int(kRowSize.x), int(kRowSize.y), kSelectedFill, Palette::kAccent));
    highlight->GetNode()->SetActive(false);

    // The left edge is -314. The number is centred at -262 with width 80, so it ends at -222, and
    // the title starts at -210. The title's width of 504 ends at 294, 20 short of the right edge.
    const float left = -kRowSize.x / 2;
    Lumo::Node* number = AddLabel(row, "num", "", 30, {left + 52, 0}, Palette::kWood);
    number->GetComponent<Lumo::Label>()->width = 80;
    AddLeftLabel(row, "title", 32, {left + 104, 17}, kRowSize.x - 124, Palette::kInk);
    AddLeftLabel(row, "date", 24, {left + 104, -22}, kRowSize.x - 124, kDateInk);

    row->AddComponent<Lumo::Collider>(kRowSize.x, kRowSize.y);
    // The screen sets what a tap reports; copies of the row carry the same handler.
    row->AddComponent<Lumo::EventListener>();
    // The template itself stays hidden, so a copy may need activating before it shows.
    row->SetActive(false);
}

// The frame is larger than the list by 10 at each side and 12 at top and bottom.
void AddListFrame(Lumo::Node* panel) {
    const Lumo::Vec2 size{kListSize.x + 20, kListSize.y + 24};
    auto* frame = AddImage(panel, "ListFrame", "", kListCentre, size)->GetComponent<Lumo::Image>();
    frame->SetTexture(RoundedPanel(int(size.x), int(size.y), Palette::kPaperBottom, Palette::kWood));
}

}  // namespace

Lumo::Node* BuildKifuListPanel(Lumo::Node* parent, KifuListScreen screen) {
    const bool saving = screen == KifuListScreen::Save;
    Lumo::Node* panel = AddPanel(parent, saving ? "KifuSavePanel" : "KifuOpenPanel");
    AddHeaderWithBack(panel, saving ? "棋譜の保存" : "棋譜を開く");
    AddLabel(panel, "Hint", saving ? "保存する場所を選んでください" : "開く棋譜を選んでください", 30,
             {0, kListCentre.y + kListSize.y / 2 + 48}, Palette::kInk);

    AddListFrame(panel);
    AddScrollList(panel, "List", "Kifu_Grid", kListCentre, kListSize, kRowPitch);
    AddRowTemplate(panel);

    const Lumo::Vec2 button{300, 100};
    // Only one of the two buttons exists, in the same place, so code that looks one up has to know
    // which variant was built.
    if (saving)
        AddButton(panel, "SaveBtn", "保存", {-165, kButtonY}, button);
    else
        AddButton(panel, "OpenBtn", "開く", {-165, kButtonY}, button);
    AddButton(panel, "DeleteBtn", "削除", {165, kButtonY}, button);

    if (saving) AddAlertWindow(panel, "SaveWnd", "この棋譜に上書きしますか？", AlertKind::YesNo);
    AddAlertWindow(panel, "DeleteWnd", "この棋譜を削除しますか？", AlertKind::YesNo);
    if (saving) AddAlertWindow(panel, "SaveErrWnd", "保存できませんでした。", AlertKind::Ok);
    return panel;
}

}  // namespace Scenes
