#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The inside of the download bar "Progress/Bar": "Fill" is as wide as the share received.
inline constexpr float kLoadingBarWidth = 480;
inline constexpr float kLoadingBarHeight = 24;

// The panel that covers everything while the character pack loads: the busy animation "Busy" (an
// image the controller steps through the busy frames), the line "Message" that says what is
// being done and, while an archive downloads, "Progress" (hidden) with the bar "Bar/Fill" and the
// amount "Amount" under it. Hidden.
Lumo::Node* BuildLoadingPanel(Lumo::Node* parent);

}  // namespace Scenes
