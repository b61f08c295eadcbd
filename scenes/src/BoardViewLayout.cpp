/*
 * Builds the node tree of a board and the templates for its markers. The view clips a background
 * that carries the board picture, and under it a grid of rows holds a point node for each
 * crossing, with a hidden stone inside. Points are found again by child index, so rows and points
 * must be added in order, with no other child before them.
 */
#include "scenes/BoardViewLayout.h"

#include "scenes/Artwork.h"

#include "Lumo/ClipPanel.h"
#include "Lumo/Collider.h"
#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

namespace Scenes {
namespace {

Lumo::Image* AddImage(Lumo::Node& node, std::string_view sprite, float width, float height) {
    auto* image = node.AddComponent<Lumo::Image>();
    if (!sprite.empty()) image->SetSprite(std::string(sprite));
    image->SetSize(width, height);
    return image;
}

// Rows keep their default position, so the point carries the whole offset, x and y. Its name
// counts from 1, while lookups use an index from 0.
void AddPoint(Lumo::Node& row, int x, int y, const BoardGeometry& geometry) {
    Lumo::Node* point = row.AddChild(std::to_string(x + 1));
    const Lumo::Vec2 at = geometry.PointOffset(x, y);
    point->SetLocalPosition(at.x, at.y);
    const float w = geometry.spacing;
    point->AddComponent<Lumo::Collider>(w, w, "stone");
    AddImage(*point, {}, w, w)->color = Lumo::Color::Clear();
    Lumo::Node* stone = point->AddChild("stone");
    // A placeholder: ShowStone puts in the sprite for the board size and colour before it
    // activates the stone.
    AddImage(*stone, SpriteNames::kBlackStone19, w, w);
    stone->SetActive(false);
}

void AddGalleryOverlay(Lumo::Node& bg) {
    Lumo::Node* gallery = bg.AddChild("Gallery");
    for (const char* layer : {"GalleryCha02", "GalleryCha01_Mask"})
        AddImage(*gallery->AddChild(layer), {}, kBoardSide, kBoardSide);
    gallery->SetActive(false);
}

std::string_view BoardSpriteFor(int lines) {
    switch (lines) {
        case 9:
            return SpriteNames::kBoard9;
        case 13:
            return SpriteNames::kBoard13;
        default:
            return SpriteNames::kBoard19;
    }
}

}  // namespace

// (3, 0) gives the fourth child of the first row, the node named "4" in the row named "1". A
// missing row gives null, which Stone passes on and ShowStone ignores.
Lumo::Node* BoardView::Point(int x, int y) const {
    Lumo::Node* row = grid->GetChild(static_cast<std::size_t>(y));
    return row ? row->GetChild(static_cast<std::size_t>(x)) : nullptr;
}

Lumo::Node* BoardView::Stone(int x, int y) const {
    Lumo::Node* point = Point(x, y);
    return point ? point->FindChild("stone") : nullptr;
}

void BoardView::ShowStone(int x, int y, bool black) const {
    Lumo::Node* stone = Stone(x, y);
    if (stone == nullptr) return;
    stone->GetComponent<Lumo::Image>()->SetSprite(std::string(StoneSprite(geometry.lines, black)));
    stone->SetActive(true);
}

BoardView BuildBoardView(Lumo::Node& parent, int lines, const std::string& name) {
    BoardView board;
    board.geometry = BoardGeometry::For(lines);
    board.view = parent.AddChild(name);
    board.view->AddComponent<Lumo::ClipPanel>()->clipRect = {-kBoardSide / 2, -kBoardSide / 2, kBoardSide,
                                                             kBoardSide};
    board.bg = board.view->AddChild("bg");
    AddImage(*board.bg, BoardSpriteFor(board.geometry.lines), kBoardSide, kBoardSide);
    board.grid = board.bg->AddChild("Grid");
    // Reads the count from the geometry, not the argument: BoardGeometry::For turns an unsupported
    // count into 19, and picture, rows and spacing have to agree.
    for (int y = 0; y < board.geometry.lines; ++y) {
        Lumo::Node* row = board.grid->AddChild(std::to_string(y + 1));
        for (int x = 0; x < board.geometry.lines; ++x) AddPoint(*row, x, y, board.geometry);
    }
    AddGalleryOverlay(*board.bg);
    return board;
}

// The templates sit under an inactive holder and so stay out of sight. Their sizes are shares of
// the line spacing. joseki is filled in for 19 lines only, so code for other sizes must not count
// on it.
MarkerTemplates BuildMarkerTemplates(Lumo::Node& parent, int lines) {
    const BoardGeometry geometry = BoardGeometry::For(lines);
    const std::string size = std::to_string(geometry.lines);
    const float w = geometry.spacing;
    Lumo::Node* holder = parent.AddChild("Markers" + size);
    holder->SetActive(false);
    MarkerTemplates templates;
    templates.number = holder->AddChild("Number" + size);
    auto* label = templates.number->AddComponent<Lumo::Label>();
    label->fontSize = w * 0.5f;
    label->width = w;
    label->height = w;
    templates.lastRect = holder->AddChild("LastRect" + size);
    AddImage(*templates.lastRect, SpriteNames::kLastMoveRect, w * 0.36f, w * 0.36f);
    templates.area = holder->AddChild("area_stone" + size);
    AddImage(*templates.area, SpriteNames::kBlackTerritory, w * 0.62f, w * 0.62f);
    if (geometry.lines == 19) {
        templates.joseki = holder->AddChild("Jongsok19");
        AddImage(*templates.joseki, SpriteNames::kBlackJoseki, w, w);
    }
    return templates;
}

}  // namespace Scenes
