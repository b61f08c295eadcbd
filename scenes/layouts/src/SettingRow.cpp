/*
 * Builds the rows of the settings screens: a card with a title and a value box, operated by arrows
 * or by tapping the box. A box holds one child for each possible value, named "0", "1" and so on,
 * and all start hidden. Whoever uses the row activates the child that matches the current value.
 */
#include "scenes/layouts/SettingRow.h"

#include "Lumo/Button.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "scenes/Artwork.h"

namespace Scenes::Ui {
namespace {

constexpr Lumo::Vec2 kCardSize{640, 140};
constexpr Lumo::Vec2 kValueBoxSize{340, 84};
constexpr float kValueFontSize = 40;
constexpr float kCaptionedFontSize = 34;
constexpr float kCaptionFontSize = 19;
constexpr Lumo::Color kCaptionColor{0.42f, 0.36f, 0.30f, 1};
constexpr float kIconSize = kValueIconSide;
constexpr float kIconGap = 14;
constexpr float kControlsY = -16;
// Midway, within a unit, between the box's edge at 170 and the card's edge at 320.
constexpr float kArrowX = 244;

constexpr Lumo::Color kCardFill{1.0f, 0.98f, 0.93f, 1};
constexpr Lumo::Color kCardRim{0.80f, 0.68f, 0.50f, 1};
constexpr Lumo::Color kValueFill{1.0f, 1.0f, 0.98f, 1};

void AddPicture(Lumo::Node* box, int index, const ValuePicture& picture) {
    Lumo::Node* node = box->AddChild(std::to_string(index));
    float textX = 0;
    if (!picture.icon.empty()) {
        const float textWidth = EstimatedTextWidth(picture.text, kValueFontSize);
        // Icon, gap and text are centred as one group: the icon starts at the group's left edge
        // and the text ends at its right. The text width is an estimate, so the centring is
        // approximate.
        const float group = kIconSize + kIconGap + textWidth;
        AddImage(node, "Icon", picture.icon, {-group / 2 + kIconSize / 2, 0}, {kIconSize, kIconSize});
        textX = group / 2 - textWidth / 2;
    }
    if (picture.caption.empty()) {
        AddLabel(node, "Text", picture.text, kValueFontSize, {textX, 0}, picture.color);
    } else {
        // A caption makes the value smaller and moves it up by 12, so that both lines fit in a box
        // 84 high.
        AddLabel(node, "Text", picture.text, kCaptionedFontSize, {textX, 12}, picture.color);
        AddLabel(node, "Caption", picture.caption, kCaptionFontSize, {0, -21}, kCaptionColor);
    }
    node->SetActive(false);
}

}  // namespace

float SettingRowY(int index) {
    // Rows run downwards from 364 in steps of 156: 364, 208, 52, -104, -260. Cards are 140 high,
    // which leaves 16 between them.
    return 364 - 156.0f * index;
}

Lumo::Node* AddValueBox(Lumo::Node* parent, const std::string& name, Lumo::Vec2 position,
                        const std::vector<ValuePicture>& pictures) {
    Lumo::Node* box = parent->AddChild(name);
    box->SetLocalPosition(position.x, position.y);
    auto* frame = box->AddComponent<Lumo::Image>();
    frame->SetTexture(RoundedPanel(int(kValueBoxSize.x), int(kValueBoxSize.y), kValueFill, Palette::kWood));
    frame->SetSize(kValueBoxSize.x, kValueBoxSize.y);
    // The position in the list becomes the child's name, so reordering the list changes which
    // value each index shows.
    for (std::size_t i = 0; i < pictures.size(); ++i) AddPicture(box, int(i), pictures[i]);
    return box;
}

Lumo::Node* AddSettingRow(Lumo::Node* panel, const std::string& name, const std::string& title,
                          Lumo::Vec2 position, const std::string& valueName,
                          const std::vector<ValuePicture>& pictures, RowControl control) {
    Lumo::Node* row = panel->AddChild(name);
    row->SetLocalPosition(position.x, position.y);
    auto* card = row->AddComponent<Lumo::Image>();
    card->SetTexture(RoundedPanel(int(kCardSize.x), int(kCardSize.y), kCardFill, kCardRim));
    card->SetSize(kCardSize.x, kCardSize.y);
    AddLabel(row, "Title", title, 30, {0, 46}, Palette::kWood);

    // The box is made before the controls because the tap variant changes its texture and adds
    // components to it.
    Lumo::Node* box = AddValueBox(row, valueName, {0, kControlsY}, pictures);
    if (control == RowControl::Arrows) {
        AddArrowButton(row, "LeftBtn", false, {-kArrowX, kControlsY});
        AddArrowButton(row, "RightBtn", true, {kArrowX, kControlsY});
    } else {
        // Drawn as a button, so it reads as one.
        box->GetComponent<Lumo::Image>()->SetTexture(
            RoundedPanel(int(kValueBoxSize.x), int(kValueBoxSize.y), Palette::kButton, Palette::kWood));
        // Only the box takes the tap, not the whole card.
        box->AddComponent<Lumo::Collider>(kValueBoxSize.x, kValueBoxSize.y);
        box->AddComponent<Lumo::Button>();
    }
    return row;
}

}  // namespace Scenes::Ui
