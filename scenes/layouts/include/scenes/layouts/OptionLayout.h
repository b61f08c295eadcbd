#pragma once

#include "Lumo/Node.h"

namespace Scenes {

// The options screen "OptionPanel": rows "SoundEffRow", "LastMoveRow", "JosekiRow", "ZoomRow" with
// "LeftBtn" and "RightBtn", the row "ControlRow" whose value box is itself the button, and
// "Header/BackBtn". The value boxes "SoundEffObj" (off, on), "LastMoveObj" (none, move number, frame),
// "JosekiObj" (off, on), "ZoomObj" (none, auto, manual) and "ControlObj" (touch, cursor, manual)
// hold one picture per value, children "0", "1", … in that order.
Lumo::Node* BuildOptionPanel(Lumo::Node* parent);

}  // namespace Scenes
