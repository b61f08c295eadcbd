/*
 * Draws the stones and the markers on whichever of the three board views is selected. Select sets
 * the size and the view, DrawStones copies the position and updates the stone images, and
 * DrawLastMove then marks the last move using that copy, so the calls belong in this order.
 * Markers are not kept in a list: they are clones of templates placed under the point nodes and
 * are looked up by name when needed.
 */
#include "BoardView.h"

#include <algorithm>
#include <string>

#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"
#include "MBridge.h"
#include "MOVE.h"
#include "scenes/Artwork.h"

namespace board {

using IgoGame::LASTMOVE_ID;

namespace {

// The index of a board size among the three views; -1 for another size.
int SizeIndex(int lines) {
    switch (lines) {
        case HCommon::SIZE9:
            return 0;
        case HCommon::SIZE13:
            return 1;
        case HCommon::SIZE19:
            return 2;
        default:
            return -1;
    }
}

// A marker is a copy of its template under the point view, found again by the copy's name.
Lumo::Node* AddCopy(Lumo::Node* point, Lumo::Node* templ) {
    return point && templ ? Lumo::Node::Instantiate(*templ, point) : nullptr;
}

// Relies on Instantiate naming a copy after its template with "(Clone)" added; a renamed copy
// would no longer be found or removed.
Lumo::Node* FindCopy(Lumo::Node* point, Lumo::Node* templ) {
    return point && templ ? point->FindChild(templ->Name() + "(Clone)") : nullptr;
}

}  // namespace

void BoardView::Bind(const std::array<Scenes::BoardSizeNodes, 3>& boards) {
    m_boards = boards;
}

// For a size other than 9, 13 or 19 m_current stays unchanged, so the previous view is shown
// again, while m_lines takes the new value and no marker template is found for it.
void BoardView::Select(int lines) {
    m_lines = lines;
    for (const Scenes::BoardSizeNodes& board : m_boards) board.view.view->SetActive(false);
    if (const int index = SizeIndex(lines); index >= 0) m_current = static_cast<std::size_t>(index);
    CurrentBoardObj()->SetActive(true);
}

Lumo::Node* BoardView::PointView(int x, int y) const {
    return current().view.Point(x, y);
}

Lumo::Image* BoardView::StoneImage(int x, int y) const {
    Lumo::Node* stone = current().view.Stone(x, y);
    return stone ? stone->GetComponent<Lumo::Image>() : nullptr;
}

void BoardView::DrawStones(const game::GameSnapshot& game) {
    m_byBoard = game.board;
    for (int y = 0; y < m_lines; ++y) {
        for (int x = 0; x < m_lines; ++x) {
            Lumo::Image* stone = StoneImage(x, y);
            if (stone == nullptr) continue;
            // Rows are kBoardStride apart whatever the board size: on a 9-line board, x = 3 and y
            // = 2 is entry 2 * kBoardStride + 3, not 2 * 9 + 3.
            const int colour = m_byBoard[static_cast<std::size_t>(y * kBoardStride + x)];
            stone->GetNode()->SetActive(colour != HCommon::SS_EMPTY);
            if (colour == HCommon::SS_BLACK || colour == HCommon::SS_WHITE)
                stone->SetSprite(std::string(Scenes::StoneSprite(m_lines, colour == HCommon::SS_BLACK)));
        }
    }
}

void BoardView::DrawLastMove(const game::GameSnapshot& game, LASTMOVE_ID style) {
    // Old markers go before any of the early returns, so they also disappear when the style is
    // off, the status has changed or there is no last move.
    RemoveMarkers(Marker::LastRect);
    RemoveMarkers(Marker::Number);
    if (game.status != MBridge::SS_ST_PLAY && game.status != MBridge::SS_ST_REPLAY) return;
    if (style == LASTMOVE_ID::LASTMOVE_NONE) return;
    const MOVE& last = game.lastMove;
    // A move with a negative coordinate has no point on the board to carry a marker.
    if (!game.HasLastMove() || last.x < 0 || last.y < 0) return;
    Lumo::Node* point = PointView(last.x, last.y);
    // Every remaining style except the number is drawn as the rectangle.
    if (style != LASTMOVE_ID::LASTMOVE_NUMBER) {
        AddMarker(Marker::LastRect, point, m_lines);
        return;
    }
    Lumo::Node* marker = AddMarker(Marker::Number, point, m_lines);
    if (marker == nullptr) return;
    auto* label = marker->GetComponent<Lumo::Label>();
    label->text = std::to_string(game.currentNum);
    // Reads the colour from the copy made by DrawStones, so that call must come first with the
    // same snapshot. White digits go on a black stone and black digits on anything else.
    const bool onBlack =
        m_byBoard[static_cast<std::size_t>(last.y * kBoardStride + last.x)] == HCommon::SS_BLACK;
    label->color = onBlack ? Lumo::Color::White() : Lumo::Color::Black();
}

// ---- markers -------------------------------------------------------------------------------------

Lumo::Node* BoardView::templateOf(Marker kind, int lines) const {
    // The template belongs to the size asked for, which need not be the selected one; another size
    // gives null, and AddMarker and FindMarker then return null too.
    const int index = SizeIndex(lines);
    if (index < 0) return nullptr;
    const Scenes::MarkerTemplates& templates = m_boards[static_cast<std::size_t>(index)].markers;
    switch (kind) {
        case Marker::Number:
            return templates.number;
        case Marker::LastRect:
            return templates.lastRect;
        case Marker::Territory:
            return templates.area;
        case Marker::Joseki:
            return templates.joseki;
    }
    return nullptr;
}

Lumo::Node* BoardView::AddMarker(Marker kind, Lumo::Node* point, int lines) const {
    return AddCopy(point, templateOf(kind, lines));
}

Lumo::Node* BoardView::FindMarker(Marker kind, Lumo::Node* point, int lines) const {
    return FindCopy(point, templateOf(kind, lines));
}

// Clears the selected view only, and takes at most one copy of the kind from each point. Points
// without a marker pass null to Destroy.
void BoardView::RemoveMarkers(Marker kind) const {
    Lumo::Node* templ = templateOf(kind, m_lines);
    if (templ == nullptr) return;
    // Keeps the loops within the stride of the board array.
    const int lines = std::clamp(m_lines, 0, kBoardStride);
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < lines; ++x) Lumo::Node::Destroy(FindCopy(PointView(x, y), templ));
}

}  // namespace board
