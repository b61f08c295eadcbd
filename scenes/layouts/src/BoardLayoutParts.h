#pragma once
// The pieces the game board screen is assembled from (BoardLayout.cpp).

#include "Lumo/Math.h"
#include "Lumo/Node.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace Scenes::BoardParts {

inline constexpr float kTopRowY = 560;
inline constexpr float kBottomRowY = -330;
inline constexpr float kToolbarY = -468;
inline constexpr Lumo::Vec2 kPlayerPanelSize{320, 120};

// The busy overlay, the result and score windows, the two menus and the alert window.
void AddBoardWindows(Lumo::Node* scaleObj, BoardScreenNodes& nodes);
// The hidden pictures the controller shows on the player panels and the busy overlay.
void AddBoardPictures(Lumo::Node* scaleObj, BoardPlayerNodes& nodes, BoardBusyNodes& busy);

}  // namespace Scenes::BoardParts
