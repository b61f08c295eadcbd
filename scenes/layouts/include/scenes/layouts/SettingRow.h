#pragma once
// One setting of a setup screen: a card with the setting's name and its current value shown as a
// picture, changed with arrows on either side or by tapping the picture.

#include <string>
#include <utility>
#include <vector>

#include "Lumo/Math.h"
#include "Lumo/Node.h"
#include "scenes/layouts/UiKit.h"

namespace Scenes::Ui {

// One value's picture: its text, with an optional sprite beside it and an optional small line
// under it that says what the value does.
struct ValuePicture {
    ValuePicture(std::string text, std::string icon = {}, Lumo::Color color = Palette::kInk,
                 std::string caption = {})
        : text(std::move(text)), icon(std::move(icon)), color(color), caption(std::move(caption)) {}
    std::string text;
    std::string icon;
    Lumo::Color color = Palette::kInk;
    std::string caption;
};

// A value box: a framed picture holder whose children "0", "1", … are the pictures of the values
// in order, all hidden until the screen shows one.
Lumo::Node* AddValueBox(Lumo::Node* parent, const std::string& name, Lumo::Vec2 position,
                        const std::vector<ValuePicture>& pictures);

enum class RowControl {
    Arrows,      // "LeftBtn" and "RightBtn" beside the value box
    TapTheValue  // the value box itself is the button
};

// A row "name" at `position` with the label "Title" and the value box `valueName`.
Lumo::Node* AddSettingRow(Lumo::Node* panel, const std::string& name, const std::string& title,
                          Lumo::Vec2 position, const std::string& valueName,
                          const std::vector<ValuePicture>& pictures, RowControl control = RowControl::Arrows);

// Where row `index` (0 topmost) of a setup screen sits, so that every setup screen spaces them alike.
float SettingRowY(int index);

}  // namespace Scenes::Ui
