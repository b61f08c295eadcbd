#include "search/Shape3x3.h"

#include <array>
#include <string_view>

namespace igo {
namespace {

// Shapes for the player to move, rows top to bottom, the centre is the move.
// X own stone, O opponent stone, . empty, x not own (empty or opponent), o not opponent
// (empty or own), # off the board, ? anything.
constexpr std::array<std::string_view, 11> kShapes = {
    "XOX"
    "..."
    "???",  // hane enclosing a stone
    "XO."
    "..."
    "?.?",  // hane that does not cut
    "XO?"
    "X.."
    "x.?",  // bend around (magari)
    "XOO"
    "..."
    "?.?",  // thin hane
    "XO?"
    "O.o"
    "?o?",  // cut that nothing protects
    "XO?"
    "O.X"
    "???",  // cut after a peep
    "?X?"
    "O.O"
    "ooo",  // push between two stones
    "X.?"
    "O.?"
    "###",  // chase along the edge
    "OX?"
    "X.O"
    "###",  // block a cut on the edge
    "?X?"
    "x.O"
    "###",  // block a connection on the edge
    "?OX"
    "X.O"
    "###",  // cut on the edge
};

// Which board colours a pattern letter accepts, for black to move (bit per colour code).
uint8_t Accepts(char letter) {
    constexpr uint8_t empty = 1 << kEmpty, own = 1 << kBlack, opp = 1 << kWhite, edge = 1 << kBorder;
    switch (letter) {
        case '.':
            return empty;
        case 'X':
            return own;
        case 'O':
            return opp;
        case 'x':
            return empty | opp;
        case 'o':
            return empty | own;
        case '#':
            return edge;
        default:
            return empty | own | opp | edge;
    }
}

using Grid = std::array<char, 9>;

Grid Rotate(const Grid& g) {  // quarter turn: (x, y) -> (2 - y, x)
    Grid r{};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) r[y * 3 + (2 - x)] = g[x * 3 + y];
    return r;
}

Grid Mirror(const Grid& g) {
    Grid r{};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) r[y * 3 + x] = g[y * 3 + (2 - x)];
    return r;
}

// Grid cells in the bit order of NeighbourhoodCode (the centre, cell 4, is left out).
constexpr std::array<int, 8> kCellOfBit = {0, 1, 2, 3, 5, 6, 7, 8};

void AddAllCodes(const Grid& g, int bit, uint16_t code, ShapeTable& table) {
    if (bit == 8) {
        table[code] = true;
        return;
    }
    const uint8_t accepted = Accepts(g[kCellOfBit[bit]]);
    for (int colour = 0; colour < 4; ++colour) {
        if (accepted & (1 << colour)) AddAllCodes(g, bit + 1, uint16_t(code | colour << (2 * bit)), table);
    }
}

uint16_t SwapColours(uint16_t code) {
    uint16_t out = 0;
    for (int i = 0; i < 8; ++i) {
        int c = (code >> (2 * i)) & 3;
        if (c == kWhite || c == kBlack) c = 3 - c;
        out |= uint16_t(c << (2 * i));
    }
    return out;
}

struct ShapeTables {
    ShapeTable forBlack;
    ShapeTable forWhite;

    ShapeTables() {
        for (std::string_view shape : kShapes) {
            Grid g{};
            for (int i = 0; i < 9; ++i) g[i] = shape[i];
            for (int flip = 0; flip < 2; ++flip) {
                for (int turn = 0; turn < 4; ++turn) {
                    AddAllCodes(g, 0, 0, forBlack);
                    g = Rotate(g);
                }
                g = Mirror(g);
            }
        }
        for (int code = 0; code < 65536; ++code) {
            if (forBlack[code]) forWhite[SwapColours(uint16_t(code))] = true;
        }
    }
};

const ShapeTables& Tables() {
    static const ShapeTables tables;
    return tables;
}

}  // namespace

const ShapeTable& GoodShapes(Color toMove) {
    const ShapeTables& t = Tables();
    return toMove == kBlack ? t.forBlack : t.forWhite;
}

}  // namespace igo
