#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The title screen: "GameBtn", "GalleryBtn", "KifuOpenBtn", "OptionBtn", "RateBtn", "InfoBtn",
// and the quit confirmation "AlertWnd" (hidden) with "Window/YesBtn" and "Window/NoBtn".
Lumo::Node* BuildTitlePanel(Lumo::Node* parent);

}  // namespace Scenes
