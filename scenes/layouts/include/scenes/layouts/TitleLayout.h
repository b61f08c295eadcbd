#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The title screen: "GameBtn", "GalleryBtn", "KifuOpenBtn", "OptionBtn", "RateBtn", "InfoBtn",
// the one-line notice "UpdateNotice" (hidden) that the characters could not be updated, and the
// quit confirmation "AlertWnd" (hidden) with "Window/YesBtn" and "Window/NoBtn".
Lumo::Node* BuildTitlePanel(Lumo::Node* parent);

}  // namespace Scenes
