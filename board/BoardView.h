#pragma once
// The board itself: the view of the current size among the three ("Board9Obj", "Board13Obj",
// "Board19Obj"), its point views and stones drawn from one snapshot of the position, and the
// per-point markers copied from the templates of its size.

#include <array>

#include "BoardArray.h"
#include "GameSnapshot.h"
#include "IgoGameEnums.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

using game::BoardArray;
using game::kBoardStride;

// The kinds of marker a point view can carry, one copy of each at most.
enum class Marker { Number, LastRect, Territory, Joseki };

class BoardView {
  public:
    void Bind(const std::array<Scenes::BoardSizeNodes, 3>& boards);

    // Shows the board of `lines` lines and hides the others; for another size the previous board
    // stays shown.
    void Select(int lines);
    // Every point's stone as the snapshot has it; the snapshot's position becomes byBoard.
    void DrawStones(const game::GameSnapshot& game);
    // The marker of the last move of a game in play or in replay (its number or a square), the
    // previous one gone.
    void DrawLastMove(const game::GameSnapshot& game, IgoGame::LASTMOVE_ID style);
    void ClearPosition() { m_byBoard.fill(0); }

    // A marker copied under a point view from the template of `lines` lines; nullptr without one.
    Lumo::Node* AddMarker(Marker kind, Lumo::Node* point, int lines) const;
    Lumo::Node* FindMarker(Marker kind, Lumo::Node* point, int lines) const;
    // Every marker of that kind on the current board.
    void RemoveMarkers(Marker kind) const;

    // Point view (x, y) of the current board; nullptr off it.
    Lumo::Node* PointView(int x, int y) const;
    // The "stone" sprite of point (x, y).
    Lumo::Image* StoneImage(int x, int y) const;

    int m_nBoardSize() const { return m_lines; }
    const BoardArray& byBoard() const { return m_byBoard; }
    Lumo::Node* CurrentBoardObj() const { return current().view.view; }
    Lumo::Node* Board9Obj() const { return m_boards[0].view.view; }
    Lumo::Node* Board13Obj() const { return m_boards[1].view.view; }
    Lumo::Node* Board19Obj() const { return m_boards[2].view.view; }
    // "bg" of the current board, the node the zoom scales.
    Lumo::Node* ZoomedNode() const { return current().view.bg; }
    // "bg/Gallery" of the current board.
    Lumo::Node* GalleryOverlay() const { return current().gallery; }

  private:
    const Scenes::BoardSizeNodes& current() const { return m_boards[m_current]; }
    Lumo::Node* templateOf(Marker kind, int lines) const;

    std::array<Scenes::BoardSizeNodes, 3> m_boards{};
    std::size_t m_current = 2;
    int m_lines = 19;
    BoardArray m_byBoard{};
};

}  // namespace board
