#pragma once
// The building blocks every screen layout is made of, so the screens share one look:
// a paper-coloured panel with a wooden header, rounded buttons with Japanese labels, and
// confirmation windows.

#include <string>

#include "Lumo/Math.h"
#include "Lumo/Node.h"
#include "Lumo/Texture.h"

namespace Scenes::Ui {

namespace Palette {
inline constexpr Lumo::Color kInk{0.20f, 0.13f, 0.08f, 1};
inline constexpr Lumo::Color kPaperTop{0.98f, 0.95f, 0.88f, 1};
inline constexpr Lumo::Color kPaperBottom{0.91f, 0.84f, 0.71f, 1};
inline constexpr Lumo::Color kWood{0.42f, 0.26f, 0.14f, 1};
inline constexpr Lumo::Color kCream{1.00f, 0.97f, 0.90f, 1};
inline constexpr Lumo::Color kButton{0.96f, 0.90f, 0.78f, 1};
inline constexpr Lumo::Color kAccent{0.72f, 0.20f, 0.16f, 1};
inline constexpr Lumo::Color kShade{0, 0, 0, 0.55f};
}  // namespace Palette

// Canvas layout: the banner advertisement takes the bottom strip.
inline constexpr float kBannerHeight = 100;
inline constexpr float kHeaderHeight = 120;

// Roughly how wide a line of text is set in the game's font: full-width for Japanese, about half
// for Latin and digits.
float EstimatedTextWidth(const std::string& text, float fontSize);
// The preferred size, or smaller so that the line fits in `width`.
float FittedFontSize(const std::string& text, float preferred, float width);

// A top-to-bottom colour ramp, stretched over an image.
Lumo::TexturePtr VerticalGradient(Lumo::Color top, Lumo::Color bottom);
// A filled rounded rectangle of w x h pixels with a darker rim, drawn once per size and colours.
Lumo::TexturePtr RoundedPanel(int w, int h, Lumo::Color fill, Lumo::Color rim);

// A full-canvas screen: CanvasGroup (for its fade), a background image "bg", hidden.
Lumo::Node* AddPanel(Lumo::Node* parent, const std::string& name);
// A wooden bar across the top of a panel with the screen's title.
Lumo::Node* AddHeader(Lumo::Node* panel, const std::string& title);
// The header with, at its left end, "BackBtn" ("戻る"): the same place on every screen that has one.
Lumo::Node* AddHeaderWithBack(Lumo::Node* panel, const std::string& title);

Lumo::Node* AddLabel(Lumo::Node* parent, const std::string& name, const std::string& text, float fontSize,
                     Lumo::Vec2 position, Lumo::Color color = Palette::kInk);
Lumo::Node* AddImage(Lumo::Node* parent, const std::string& name, const std::string& sprite,
                     Lumo::Vec2 position, Lumo::Vec2 size);
// Room a button's label keeps from each side: the rim and a little air.
inline constexpr float kButtonTextInset = 12;
// A rounded button with a centred label child "Text", smaller where the text would not fit. Its
// controller binds the Button's onClick.
Lumo::Node* AddButton(Lumo::Node* parent, const std::string& name, const std::string& text,
                      Lumo::Vec2 position, Lumo::Vec2 size);
// A triangular arrow button pointing left or right.
Lumo::Node* AddArrowButton(Lumo::Node* parent, const std::string& name, bool pointsRight,
                           Lumo::Vec2 position);

// A list window of `size` centred at `position`: the node `name` clips its subtree to the window
// and scrolls its child `contentName`, a one-column GridLayout of lines `lineHeight` apart, by drag
// (DragScroll.h). Rows added to the content are placed by the grid, the first at the window's top.
Lumo::Node* AddScrollList(Lumo::Node* parent, const std::string& name, const std::string& contentName,
                          Lumo::Vec2 position, Lumo::Vec2 size, float lineHeight);

enum class AlertKind { YesNo, Ok };
// A modal window (hidden) over a dimmed screen: "Window/Message", and "Window/YesBtn" ("はい") with
// "Window/NoBtn" ("いいえ"), or a single "Window/OkBtn" ("OK").
Lumo::Node* AddAlertWindow(Lumo::Node* parent, const std::string& name, const std::string& message,
                           AlertKind kind);

}  // namespace Scenes::Ui
