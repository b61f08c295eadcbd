#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The panel that covers everything while the character pack loads: a message and the busy
// animation "Busy" (an image the controller steps through the busy frames). Hidden.
Lumo::Node* BuildLoadingPanel(Lumo::Node* parent);

}  // namespace Scenes
