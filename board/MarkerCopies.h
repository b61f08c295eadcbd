#pragma once
// Marker copies under a point view: made from the template of the board size and found again by
// the copy's name among the point view's own children.

#include "HCommon.h"
#include "Lumo/Node.h"

namespace board {

// The marker template of a board size, or nothing for another size.
inline Lumo::Node* TemplateFor(int boardSize, Lumo::Node* for9, Lumo::Node* for13, Lumo::Node* for19) {
    switch (boardSize) {
        case HCommon::SIZE9:
            return for9;
        case HCommon::SIZE13:
            return for13;
        case HCommon::SIZE19:
            return for19;
        default:
            return nullptr;
    }
}

inline Lumo::Node* AddCopy(Lumo::Node* stone, Lumo::Node* templ) {
    return stone && templ ? Lumo::Node::Instantiate(*templ, stone) : nullptr;
}

inline Lumo::Node* FindCopy(Lumo::Node* stone, Lumo::Node* templ) {
    return stone && templ ? stone->FindChild(templ->Name() + "(Clone)") : nullptr;
}

}  // namespace board
