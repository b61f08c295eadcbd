#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "joseki/BookIndex.h"
#include "joseki/JosekiError.h"

namespace igo::joseki {

// A book continuation on the board.
struct JosekiMove {
    int move;  // (y << 8) | x
    int rank;  // 0 for the book's main line, higher for its variations
};

// The joseki book and its lookup. A corner matches a book position when the stones in
// its window (the kWindow lines nearest both edges) are exactly the position's stones,
// under any of the eight symmetries and with the colours swapped if need be; the book's
// moves from that position for the colour to move are its candidates.
class JosekiBook {
  public:
    static constexpr int kMaxCandidates = 80;

    // Reads a packed book. On failure the book is left empty and the error says why.
    JosekiError Load(const uint8_t* data, size_t len);

    // The continuations in all four corners for colourToMove (kBlack or kWhite) on a
    // 19x19 board of kBoardPoints cells at x + 19 * y; main lines first, at most
    // kMaxCandidates, each point once. The points are empty on the board; ko and the
    // stones outside the window are the caller's to check.
    std::vector<JosekiMove> Candidates(const uint8_t* board, int colourToMove) const;

    int LineCount() const { return m_nLines; }
    int PositionCount() const { return m_index.PositionCount(); }

  private:
    BookIndex m_index;
    int m_nLines = 0;
};

}  // namespace igo::joseki
