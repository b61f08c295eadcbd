#pragma once

#include <span>
#include <string_view>

#include "Lumo/Node.h"

namespace Scenes {

// The rules setup screen "RulePanel":
//  - "TitleBg" with the title pictures "0" (a game against the computer) and "1" (two players);
//  - the row anchors "ItemPos/0" to "ItemPos/3", topmost first;
//  - the rows "TurnRow", "BoardRow", "HandiRow", "KomiRow", "LevelRow", each with "LeftBtn",
//    "RightBtn" and its value box "TurnObj", "BoardObj", "HandiObj", "KomiObj", "LevelObj", whose
//    children "0", "1", … picture the values in order (the level row uses `levelNames`);
//  - "GameBtn" (start the game) and "Header/BackBtn".
Lumo::Node* BuildRulePanel(Lumo::Node* parent, std::span<const std::string_view> levelNames);

}  // namespace Scenes
