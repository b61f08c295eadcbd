/*
 * Turns the book tree into a lookup table from window contents to the moves that follow. A
 * depth-first walk replays each line on board copies, and different move orders that reach the
 * same cells merge into one entry.
 */
#include "joseki/BookIndex.h"

#include <algorithm>

namespace igo::joseki {

std::string BookIndex::Key(const LocalBoard::Cells& cells) {
    return std::string(cells.begin(), cells.end());
}

JosekiError BookIndex::Build(const BookNode& root) {
    m_positions.clear();
    return AddSubtree(root, LocalBoard{});
}

// Stops at the first illegal move, leaving the entries added so far in the table.
JosekiError BookIndex::AddSubtree(const BookNode& node, const LocalBoard& board) {
    m_positions.try_emplace(Key(board.GetCells()));  // a leaf is a position too, with nothing to follow
    for (size_t rank = 0; rank < node.children.size(); ++rank) {
        const BookNode& child = node.children[rank];
        AddContinuation(board.GetCells(), {child.point, child.colour, static_cast<uint8_t>(rank)});
        // A copy for each child, so siblings all start from this node's position.
        LocalBoard next = board;
        if (!next.Play(child.point, child.colour)) return JosekiError::kIllegalMove;
        if (JosekiError e = AddSubtree(child, next); e != JosekiError::kNone) return e;
    }
    return JosekiError::kNone;
}

void BookIndex::AddContinuation(const LocalBoard::Cells& cells, Continuation move) {
    auto& continuations = m_positions[Key(cells)];
    auto same = std::find_if(continuations.begin(), continuations.end(), [&](const Continuation& c) {
        return c.point == move.point && c.colour == move.colour;
    });
    if (same == continuations.end()) {
        continuations.push_back(move);
    } else {
        // A move met again keeps its best rank: 2 and then 0 gives 0. After merging, different
        // moves can share a rank.
        same->rank = std::min(same->rank, move.rank);
    }
}

const std::vector<Continuation>* BookIndex::Find(const LocalBoard::Cells& cells) const {
    auto it = m_positions.find(Key(cells));
    return it == m_positions.end() ? nullptr : &it->second;
}

}  // namespace igo::joseki
