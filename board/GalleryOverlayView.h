#pragma once
// The gallery overlay of the current board ("bg/Gallery": the opponent's picture under its cover)
// and the gallery info panel ("GalInfoObj"), which takes the player panels' place while it shows.
// The uncovering itself is GalleryProgress's.

#include "BoardView.h"
#include "GalleryProgress.h"
#include "scenes/layouts/BoardScreenNodes.h"

namespace board {

class GalleryOverlayView {
  public:
    explicit GalleryOverlayView(const BoardView& board) : m_board(board) {}

    void Bind(const Scenes::BoardGalleryInfoNodes& info) { m_info = info; }

    bool Shown() const;
    // The picture with the info panel.
    void Show();
    // The picture only (the territory preview in play).
    void ShowPicture();
    void Hide();

    // The layers GalleryProgress paints.
    GalleryOverlay Layers() const;

    Lumo::Node* GalInfoObj() const { return m_info.panel; }

  private:
    const BoardView& m_board;
    Scenes::BoardGalleryInfoNodes m_info;
};

}  // namespace board
