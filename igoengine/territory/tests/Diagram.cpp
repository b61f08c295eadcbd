/*
 * Converts between rows of text and the board and owner arrays used by the tests. One character
 * carries both stone and owner: StoneOf and OwnerOf each read one half, and CharOf joins them
 * again for DiagramOf.
 */
#include "Diagram.h"

namespace igo::testing {

namespace {

Color StoneOf(char c) {
    if (c == 'X' || c == 'x') return kBlack;
    if (c == 'O' || c == 'o') return kWhite;
    return kEmpty;
}

Color OwnerOf(char c) {
    if (c == 'X' || c == 'o' || c == 'b') return kBlack;
    if (c == 'O' || c == 'x' || c == 'w') return kWhite;
    return kEmpty;
}

// A stone nobody owns prints as a capital, so it looks the same as one owned by its own colour.
char CharOf(Color stone, Color owner) {
    if (stone == kBlack) return owner == kWhite ? 'x' : 'X';
    if (stone == kWhite) return owner == kBlack ? 'o' : 'O';
    return owner == kBlack ? 'b' : owner == kWhite ? 'w' : '.';
}

}  // namespace

Board PositionOf(const Diagram& rows) {
    BoardArray stones{};
    for (size_t y = 0; y < rows.size(); ++y) {
        // The stride is kMaxSize whatever the diagram's size; the number of rows alone sets the
        // board size.
        for (size_t x = 0; x < rows[y].size(); ++x) stones[x + kMaxSize * y] = StoneOf(rows[y][x]);
    }
    Board board;
    board.LoadArray(stones, int(rows.size()));
    return board;
}

BoardArray OwnersOf(const Diagram& rows) {
    BoardArray owner{};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) owner[x + kMaxSize * y] = OwnerOf(rows[y][x]);
    }
    return owner;
}

Diagram DiagramOf(const Board& position, const BoardArray& owner) {
    Diagram rows(size_t(position.Size()));
    for (int y = 0; y < position.Size(); ++y) {
        for (int x = 0; x < position.Size(); ++x) {
            rows[size_t(y)] += CharOf(position[Board::At(x, y)], Color(owner[x + kMaxSize * y]));
        }
    }
    return rows;
}

}  // namespace igo::testing
