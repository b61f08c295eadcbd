#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "joseki/BookTree.h"
#include "joseki/JosekiError.h"
#include "joseki/LocalBoard.h"

namespace igo::joseki {

// A book move from a position: the point in the window, its colour, and its rank
// among the position's continuations (0 = main line).
struct Continuation {
    uint8_t point;
    uint8_t colour;
    uint8_t rank;
};

// Every position of the book's lines, keyed by the window's contents, with the moves
// the book plays from it. Lines that reach one position by different orders share it.
class BookIndex {
  public:
    // Replays every line of the tree. Fails on an illegal move.
    JosekiError Build(const BookNode& root);

    // The continuations of the position whose window holds exactly these cells, or
    // nullptr when the book does not know it.
    const std::vector<Continuation>* Find(const LocalBoard::Cells& cells) const;

    // Positions reached by at least one book move.
    int PositionCount() const { return m_positions.empty() ? 0 : static_cast<int>(m_positions.size()) - 1; }

  private:
    JosekiError AddSubtree(const BookNode& node, const LocalBoard& board);
    void AddContinuation(const LocalBoard::Cells& cells, Continuation move);

    static std::string Key(const LocalBoard::Cells& cells);

    std::unordered_map<std::string, std::vector<Continuation>> m_positions;
};

}  // namespace igo::joseki
