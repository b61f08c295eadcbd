#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The gallery detail screen: the picture layer "ChaImg" under the cover layer "ChaImgMask", the
// name plate "ChaName", the percentage label "ChaPercentage", the picture switch "NextBtn" and
// "Header/BackBtn".
Lumo::Node* BuildGalleryDetailPanel(Lumo::Node* parent);

}  // namespace Scenes
