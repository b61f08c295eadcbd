/*
 * Lists the points to play in order to take dead opponent stones off the board. CleanupMoves scans
 * for opponent chains, FloodChain collects the liberties of each and tells whether it is dead, and
 * the liberties of the dead ones are returned in order of urgency.
 */
#include "Cleanup.h"

#include <algorithm>
#include <set>
#include <utility>

namespace igo::gtp {
namespace {

struct Chain {
    // Ordered by row, then column, which fixes the order of the moves within a chain.
    std::set<std::pair<int, int>> liberties;  // (y, x)
    bool dead = false;
};

// The chain at (x, y), marking its stones in `seen`.
Chain FloodChain(const Board361& stones, const Board361& area, int size, int x, int y, int colour,
                 std::vector<bool>& seen) {
    Chain chain;
    const uint8_t stone = stones[Cell(x, y)];
    std::vector<std::pair<int, int>> todo{{x, y}};
    seen[Cell(x, y)] = true;
    while (!todo.empty()) {
        const auto [cx, cy] = todo.back();
        todo.pop_back();
        // One stone on a point that `area` gives to `colour` marks the whole chain dead.
        if (area[Cell(cx, cy)] == colour) chain.dead = true;
        const std::pair<int, int> next[] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
            const uint8_t there = stones[Cell(nx, ny)];
            if (there == IGO_SS_EMPTY) chain.liberties.insert({ny, nx});
            if (there != stone || seen[Cell(nx, ny)]) continue;
            // Marked when queued, not when visited, so a stone with two neighbours in the chain is
            // queued once.
            seen[Cell(nx, ny)] = true;
            todo.push_back({nx, ny});
        }
    }
    return chain;
}

}  // namespace

std::vector<Vertex> CleanupMoves(const Board361& stones, const Board361& area, int boardSize, int colour) {
    const int opponent = colour == IGO_SS_BLACK ? IGO_SS_WHITE : IGO_SS_BLACK;
    std::vector<bool> seen(IGO_BOARD_CELLS, false);
    std::vector<Chain> dead;
    for (int y = 0; y < boardSize; ++y)
        for (int x = 0; x < boardSize; ++x) {
            if (stones[Cell(x, y)] != opponent || seen[Cell(x, y)]) continue;
            Chain chain = FloodChain(stones, area, boardSize, x, y, colour, seen);
            if (chain.dead) dead.push_back(std::move(chain));
        }
    // A chain in atari comes before one with three liberties; chains with equally many keep their
    // scan order, top row first.
    std::stable_sort(dead.begin(), dead.end(),
                     [](const Chain& a, const Chain& b) { return a.liberties.size() < b.liberties.size(); });
    std::vector<Vertex> moves;
    for (const Chain& chain : dead)
        for (const auto& [y, x] : chain.liberties) moves.push_back({false, x, y});
    return moves;
}

}  // namespace igo::gtp
