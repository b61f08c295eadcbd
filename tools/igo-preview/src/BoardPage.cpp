/*
 * Builds a still picture of a game screen as nodes under a given root, with no rules or game state
 * behind it. BuildBoardPage prepares the marker templates and the board first; the Mark functions
 * then show stones and place copies of the templates at board points, while plates and toolbar
 * hang directly from the root. The opening from OpeningFor decides both the stones and whose turn
 * is shown, so the two agree. Names, prisoner counts, territory and joseki points are fixed sample
 * values.
 */
#include "BoardPage.h"

#include "scenes/Artwork.h"
#include "scenes/BoardViewLayout.h"

#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "Lumo/Node.h"

#include <string>
#include <vector>

namespace Preview {
namespace {

namespace N = Scenes::SpriteNames;

// A zero-based point, y counted from the top. The colour is not stored: it follows from the
// position in the list, even indexes being black.
struct Move {
    int x, y;
};

// An opening in the upper right and lower left, black first, scaled to the board.
std::vector<Move> OpeningFor(int lines) {
    // The lists have 8, 9 and 11 moves, so black is next on 9 lines and white on the other two.
    // MarkStones needs at least two moves in a list.
    if (lines == 9) return {{6, 2}, {2, 6}, {2, 2}, {6, 6}, {5, 6}, {5, 5}, {4, 6}, {3, 3}};
    if (lines == 13) return {{9, 3}, {3, 9}, {3, 3}, {9, 9}, {9, 5}, {7, 3}, {10, 7}, {6, 9}, {4, 5}};
    return {{15, 3}, {3, 15}, {15, 15}, {3, 3}, {16, 5}, {13, 2}, {16, 13}, {2, 5}, {9, 3}, {5, 2}, {13, 16}};
}

Lumo::Node* AddSprite(Lumo::Node& parent, const std::string& name, std::string_view sprite, float x,
                      float y) {
    Lumo::Node* node = parent.AddChild(name);
    node->SetLocalPosition(x, y);
    const Lumo::Vec2 size = Scenes::ArtworkSize(sprite);
    auto* image = node->AddComponent<Lumo::Image>();
    image->SetSprite(std::string(sprite));
    image->SetSize(size.x, size.y);
    return node;
}

Lumo::Label* AddLabel(Lumo::Node& parent, const std::string& text, float x, float y, float size,
                      Lumo::Color colour, Lumo::TextAlignment alignment = Lumo::TextAlignment::Center) {
    Lumo::Node* node = parent.AddChild("label");
    node->SetLocalPosition(x, y);
    auto* label = node->AddComponent<Lumo::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
    // Moves the anchor to the middle of the left edge, so x is where the text starts. The name and
    // the prisoner count on a plate thus line up at -220 whatever their length.
    if (alignment == Lumo::TextAlignment::Left) label->pivot = {0, 0.5f};
    return label;
}

void AddPlate(Lumo::Node& root, float y, std::string_view indicator, const std::string& name, int captured) {
    Lumo::Node* plate = root.AddChild("plate");
    // The children are placed relative to the plate, so y alone moves the whole of it. The
    // backdrop reaches from -350 to 350, which keeps the indicator at -290 inside.
    plate->SetLocalPosition(0, y);
    auto* backdrop = plate->AddComponent<Lumo::Image>();
    backdrop->SetSize(700, 120);
    backdrop->color = {0.05f, 0.04f, 0.03f, 0.55f};
    AddSprite(*plate, "indicator", indicator, -290, 0);
    const Lumo::Color light{0.96f, 0.92f, 0.84f, 1};
    AddLabel(*plate, name, -220, 18, 34, light, Lumo::TextAlignment::Left);
    AddLabel(*plate, "アゲハマ " + std::to_string(captured), -220, -26, 26, {0.85f, 0.78f, 0.66f, 1},
             Lumo::TextAlignment::Left);
}

void AddToolbar(Lumo::Node& root, float y) {
    const char* titles[] = {"メニュー", "パス", "待った", "ヒント"};
    for (int i = 0; i < 4; ++i) {
        // Gives x = -270, -90, 90 and 270, evenly spaced around the centre. A different number of
        // buttons needs a new starting x.
        Lumo::Node* button = AddSprite(root, titles[i], N::kRoundButton, -270.0f + 180 * i, y);
        AddLabel(*button, titles[i], 0, 3, 28, {1, 0.97f, 0.9f, 1});
    }
}

void MarkStones(const Scenes::BoardView& board, const Scenes::MarkerTemplates& markers) {
    const std::vector<Move> moves = OpeningFor(board.geometry.lines);
    for (std::size_t i = 0; i < moves.size(); ++i) board.ShowStone(moves[i].x, moves[i].y, i % 2 == 0);
    const Move last = moves.back();
    // Black plays first, so an odd number of moves means the last stone is black. The number then
    // takes the opposite colour to stay readable on it.
    const bool lastBlack = moves.size() % 2 == 1;
    Lumo::Node* number = Lumo::Node::Instantiate(*markers.number, board.Point(last.x, last.y));
    auto* label = number->GetComponent<Lumo::Label>();
    label->text = std::to_string(moves.size());
    label->color = lastBlack ? Lumo::Color::White() : Lumo::Color::Black();
    // The rectangle goes on the move before the last, because the last one already carries the
    // number.
    const Move previous = moves[moves.size() - 2];
    Lumo::Node::Instantiate(*markers.lastRect, board.Point(previous.x, previous.y));
}

void MarkTerritory(const Scenes::BoardView& board, const Scenes::MarkerTemplates& markers) {
    const int n = board.geometry.lines;
    // Covers the two bottom rows and the three left columns. The colour depends on the column
    // alone, not on the stones, so both territory sprites appear.
    for (int y = n - 2; y < n; ++y)
        for (int x = 0; x < 3; ++x) {
            Lumo::Node* mark = Lumo::Node::Instantiate(*markers.area, board.Point(x, y));
            mark->GetComponent<Lumo::Image>()->SetSprite(
                std::string(x == 2 ? N::kWhiteTerritory : N::kBlackTerritory));
        }
}

void MarkJoseki(const Scenes::BoardView& board, const Scenes::MarkerTemplates& markers, bool blackToMove) {
    // Without a joseki template there is nothing to copy. The points below reach x = 16 and are
    // written for the 19-line board.
    if (markers.joseki == nullptr) return;
    for (Move m : {Move{14, 2}, Move{16, 2}, Move{13, 3}}) {
        Lumo::Node* mark = Lumo::Node::Instantiate(*markers.joseki, board.Point(m.x, m.y));
        mark->GetComponent<Lumo::Image>()->SetSprite(
            std::string(blackToMove ? N::kBlackJoseki : N::kWhiteJoseki));
    }
}

}  // namespace

void BuildBoardPage(Lumo::Node& root, int lines) {
    const Scenes::MarkerTemplates markers = Scenes::BuildMarkerTemplates(root, lines);
    Lumo::Node* holder = root.AddChild("BoardHolder");
    holder->SetLocalPosition(0, 20);
    const Scenes::BoardView board =
        Scenes::BuildBoardView(*holder, lines, "Board" + std::to_string(lines) + "Obj");
    MarkStones(board, markers);
    MarkTerritory(board, markers);
    // An even number of moves means black is next. The upper plate is white's and the lower one
    // black's, so exactly one of them shows its "to move" sprite: after 11 moves on 19 lines it is
    // the upper.
    const bool blackToMove = OpeningFor(lines).size() % 2 == 0;
    MarkJoseki(board, markers, blackToMove);
    AddPlate(root, 500, blackToMove ? N::kWhiteWaiting : N::kWhiteToMove, "コンピュータ 初段", 2);
    AddPlate(root, -440, blackToMove ? N::kBlackToMove : N::kBlackWaiting, "あなた", 1);
    AddToolbar(root, -570);
}

}  // namespace Preview
