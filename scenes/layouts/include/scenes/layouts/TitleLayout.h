#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The title screen: "ContinueBtn" (hidden), "GameBtn", "GalleryBtn", "KifuOpenBtn", "OptionBtn", "RateBtn",
// "InfoBtn", the one-line notice "UpdateNotice" (hidden) that the characters could not be updated, and the
// quit confirmation "AlertWnd" (hidden) with "Window/YesBtn" and "Window/NoBtn".
Lumo::Node* BuildTitlePanel(Lumo::Node* parent);
// Shows or hides "ContinueBtn" above the other buttons; the board picture makes room for it.
void ShowContinueButton(Lumo::Node* titlePanel, bool shown);

}  // namespace Scenes
