/*
 * Keeps an owner for each board point and mirrors it as territory marks on the point views. The
 * owners arrive whole through SetArea, and DrawMarks turns them into marks. Edit and EditChain
 * then read the present state from the sprites on screen, not from the array, and setOwner writes
 * array and mark together. Marks must therefore be drawn before a correction, or an owned point is
 * taken for an unmarked one.
 */
#include "TerritoryView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Chain.h"
#include "HCommon.h"
#include "Lumo/Image.h"
#include "Lumo/Node.h"
#include "scenes/Artwork.h"

namespace board {

namespace {

// Rows are kBoardStride apart on every board size: (3, 2) is at 2 * kBoardStride + 3 even on a
// small board.
std::size_t BoardIndex(int x, int y) {
    return static_cast<std::size_t>(y * kBoardStride + x);
}

std::string_view TerritorySprite(int owner) {
    // Any owner but black gets white's sprite, so callers deal with SS_EMPTY beforehand.
    return owner == HCommon::SS_BLACK ? Scenes::SpriteNames::kBlackTerritory
                                      : Scenes::SpriteNames::kWhiteTerritory;
}

void ShowTerritoryMark(Lumo::Node* mark, int owner) {
    if (auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr)
        image->SetSprite(std::string(TerritorySprite(owner)));
}

// The colour of the stone a point view shows, from its sprite; SS_EMPTY when it shows none.
int ShownStoneColour(const Lumo::Image* stone) {
    // A hidden stone counts as none, whatever sprite it still carries.
    if (stone == nullptr || !stone->GetNode()->ActiveSelf()) return HCommon::SS_EMPTY;
    // Stone sprites are named by board size, so each size is tried; a sprite matching none reads
    // as no stone.
    for (int lines : {HCommon::SIZE19, HCommon::SIZE13, HCommon::SIZE9}) {
        if (stone->spriteName == Scenes::StoneSprite(lines, true)) return HCommon::SS_BLACK;
        if (stone->spriteName == Scenes::StoneSprite(lines, false)) return HCommon::SS_WHITE;
    }
    return HCommon::SS_EMPTY;
}

int Opponent(int colour) {
    return colour == HCommon::SS_BLACK ? HCommon::SS_WHITE : HCommon::SS_BLACK;
}

// The owner a territory mark shows; SS_EMPTY without a mark.
int MarkedOwner(const Lumo::Node* mark) {
    const auto* image = mark ? mark->GetComponent<Lumo::Image>() : nullptr;
    if (image == nullptr) return HCommon::SS_EMPTY;
    return image->spriteName == Scenes::SpriteNames::kBlackTerritory ? HCommon::SS_BLACK : HCommon::SS_WHITE;
}

}  // namespace

Lumo::Node* TerritoryView::FindMark(Lumo::Node* point, int lines) const {
    return m_board.FindMarker(Marker::Territory, point, lines);
}

Lumo::Node* TerritoryView::AddMark(Lumo::Node* point, int lines) const {
    return m_board.AddMarker(Marker::Territory, point, lines);
}

void TerritoryView::DrawMarks() const {
    const int size = m_board.m_nBoardSize();
    // Keeps x inside one row of the array, so an index cannot run into the next row; a size of 0
    // draws nothing.
    const int lines = std::clamp(size, 0, kBoardStride);
    for (int y = 0; y < lines; ++y)
        for (int x = 0; x < lines; ++x) {
            const int owner = m_area[BoardIndex(x, y)];
            // A black stone on black's point needs no mark. The same stone on white's point gets
            // white's mark, and so does an empty point white owns.
            if (owner == HCommon::SS_EMPTY || owner == m_board.byBoard()[BoardIndex(x, y)]) continue;
            ShowTerritoryMark(AddMark(m_board.PointView(x, y), size), owner);
        }
}

void TerritoryView::RemoveMarks() const {
    m_board.RemoveMarkers(Marker::Territory);
}

Lumo::Node* TerritoryView::pointAt(int x, int y) const {
    const int lines = m_board.m_nBoardSize();
    return (x >= 0 && y >= 0 && x < lines && y < lines) ? m_board.PointView(x, y) : nullptr;
}

void TerritoryView::Edit(int x, int y) {
    Lumo::Node* point = pointAt(x, y);
    if (point == nullptr) return;
    const int stone = ShownStoneColour(m_board.StoneImage(x, y));
    const int marked = MarkedOwner(FindMark(point, m_board.m_nBoardSize()));
    if (stone != HCommon::SS_EMPTY) {
        // An unmarked black stone becomes white's, that is, dead. A second edit finds the mark and
        // sets SS_EMPTY rather than black; DrawMarks shows no mark in either case.
        setOwner(*point, {x, y}, marked == HCommon::SS_EMPTY ? Opponent(stone) : HCommon::SS_EMPTY);
        return;
    }
    // nobody's, black's, white's, nobody's again
    const int next = marked == HCommon::SS_EMPTY   ? HCommon::SS_BLACK
                     : marked == HCommon::SS_BLACK ? HCommon::SS_WHITE
                                                   : HCommon::SS_EMPTY;
    setOwner(*point, {x, y}, next);
}

void TerritoryView::EditChain(int x, int y) {
    Lumo::Node* point = pointAt(x, y);
    if (point == nullptr) return;
    const int stone = ShownStoneColour(m_board.StoneImage(x, y));
    if (stone == HCommon::SS_EMPTY) {
        Edit(x, y);
        return;
    }
    const int lines = m_board.m_nBoardSize();
    // Decided once, from the stone pressed, so a chain with mixed marks ends up uniform: pressing
    // an unmarked black stone gives all its chain to white, including stones already marked.
    const int owner = FindMark(point, lines) == nullptr ? Opponent(stone) : HCommon::SS_EMPTY;
    for (const game::Point p : game::ChainAt(m_board.byBoard(), lines, {x, y}))
        setOwner(*m_board.PointView(p.x, p.y), p, owner);
}

void TerritoryView::setOwner(Lumo::Node& point, game::Point at, int owner) {
    m_area[BoardIndex(at.x, at.y)] = static_cast<std::uint8_t>(owner);
    // An existing mark is reused with a new sprite, so changing the owner from black to white does
    // not stack a second mark on the point.
    Lumo::Node* mark = FindMark(&point, m_board.m_nBoardSize());
    if (owner == HCommon::SS_EMPTY) {
        if (mark) Lumo::Node::Destroy(mark);
        return;
    }
    ShowTerritoryMark(mark ? mark : AddMark(&point, m_board.m_nBoardSize()), owner);
}

}  // namespace board
