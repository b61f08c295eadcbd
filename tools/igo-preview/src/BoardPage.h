#pragma once

namespace Lumo {
class Node;
}

namespace Preview {

// A board screen of `lines` lines with a short game on it, a last-move
// number, territory and joseki marks, turn indicators, player plates and a toolbar.
void BuildBoardPage(Lumo::Node& root, int lines);

}  // namespace Preview
