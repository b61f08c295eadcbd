#pragma once

#include "scenes/BoardGeometry.h"

#include <string>

namespace Lumo {
class Node;
}

namespace Scenes {

// One board view as the board screen addresses it:
//   view            clip panel the size of the board
//   view/bg         the board picture; the zoom scales this node about the centre point
//   bg/Grid         N row nodes "1".."N", each with N point nodes "1".."N"
//   point           collider tagged "stone" (the touch target), a clear image as wide as
//                   the spacing, and a child "stone" (the stone sprite, hidden while empty)
//   bg/Gallery      hidden overlay with GalleryCha02 (picture) and GalleryCha01_Mask (cover)
struct BoardView {
    Lumo::Node* view = nullptr;
    Lumo::Node* bg = nullptr;
    Lumo::Node* grid = nullptr;
    BoardGeometry geometry;

    // Point (x, y): child x of child y of "bg/Grid".
    Lumo::Node* Point(int x, int y) const;
    Lumo::Node* Stone(int x, int y) const;
    // Shows the stone of (x, y) with this board size's sprite of that colour.
    void ShowStone(int x, int y, bool black) const;
};

// Builds a board view named `name` as the last child of `parent`, centred on it.
BoardView BuildBoardView(Lumo::Node& parent, int lines, const std::string& name);

// The per-point marker templates of one board size, hidden under `parent`;
// copies go under a point view at the template's local position.
struct MarkerTemplates {
    Lumo::Node* number = nullptr;    // "Number<N>": the move number label
    Lumo::Node* lastRect = nullptr;  // "LastRect<N>": the last-move square
    Lumo::Node* area = nullptr;      // "area_stone<N>": a territory mark (sprite set per colour)
    Lumo::Node* joseki = nullptr;    // "Jongsok19": 19 lines only, else nullptr
};
MarkerTemplates BuildMarkerTemplates(Lumo::Node& parent, int lines);

}  // namespace Scenes
