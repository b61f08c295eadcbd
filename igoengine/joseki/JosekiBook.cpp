/*
 * Turns a packed book into an index of corner positions and looks up the corners of a board in it.
 * Load decodes the bytes into a tree, builds the index from it and lets the tree go. Candidates
 * cuts a window for each frame and colour swap, and lays the moves it finds back on the board
 * through the same frame.
 */
#include "joseki/JosekiBook.h"

#include <algorithm>
#include <utility>

#include "joseki/BookCodec.h"
#include "joseki/CornerFrame.h"

namespace igo::joseki {
namespace {

LocalBoard::Cells Window(const uint8_t* board, const CornerFrame& frame, bool swapColours) {
    LocalBoard::Cells cells{};
    for (int i = 0; i < kWindowPoints; ++i) {
        const BoardPoint p = frame.ToBoard(i);
        const uint8_t stone = board[p.x + kBoardLines * p.y];
        const bool isStone = stone == kBlack || stone == kWhite;
        // Only stones are swapped: Opponent would turn an empty or unknown cell into black.
        cells[i] = swapColours && isStone ? Opponent(stone) : stone;
    }
    return cells;
}

void AddCandidate(std::vector<JosekiMove>& moves, JosekiMove candidate) {
    auto same = std::find_if(moves.begin(), moves.end(),
                             [&](const JosekiMove& m) { return m.move == candidate.move; });
    if (same == moves.end()) {
        moves.push_back(candidate);
    } else {
        // A corner that is its own reflection matches through both of its frames, so a point can
        // come twice; the better rank stays.
        same->rank = std::min(same->rank, candidate.rank);
    }
}

}  // namespace

JosekiError JosekiBook::Load(const uint8_t* data, size_t len) {
    BookNode root;
    BookIndex index;
    JosekiError error = DecodeBook(data, len, root);
    if (error == JosekiError::kNone) error = index.Build(root);
    if (error != JosekiError::kNone) {
        *this = JosekiBook{};
        return error;
    }
    m_index = std::move(index);
    m_nLines = root.children.empty() ? 0 : CountLines(root);
    return JosekiError::kNone;
}

std::vector<JosekiMove> JosekiBook::Candidates(const uint8_t* board, int colourToMove) const {
    std::vector<JosekiMove> moves;
    if (board == nullptr || (colourToMove != kBlack && colourToMove != kWhite)) return moves;
    for (const CornerFrame& frame : kCornerFrames) {
        for (bool swapColours : {false, true}) {
            const auto* continuations = m_index.Find(Window(board, frame, swapColours));
            if (continuations == nullptr) continue;
            // In a swapped window the player's stones have the other colour, so the moves wanted
            // do too.
            const uint8_t bookColour =
                swapColours ? Opponent(static_cast<uint8_t>(colourToMove)) : colourToMove;
            for (const Continuation& c : *continuations) {
                if (c.colour != bookColour) continue;
                const BoardPoint p = frame.ToBoard(c.point);
                AddCandidate(moves, {(p.y << 8) | p.x, c.rank});
            }
        }
    }
    // Sorting has to come before the cut, or main lines of the later corners could be lost.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const JosekiMove& l, const JosekiMove& r) { return l.rank < r.rank; });
    if (moves.size() > kMaxCandidates) moves.resize(kMaxCandidates);
    return moves;
}

}  // namespace igo::joseki
