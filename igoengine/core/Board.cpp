/*
 * Updates a Go position move by move instead of recounting it. The stones of a chain form a ring
 * through next_, and chainId_ leads from each stone to the one record that holds the chain's size
 * and liberties. Play checks a move and hands it to PlayLegal, which adds the stone, joins it to
 * its own chains, lifts opposing chains left without liberties and then works out the ko. Colours,
 * the list of empty points, neighbourhood codes and hash describe the same stones, so they must
 * change together. LoadArray and SetStone rebuild everything from an array.
 */
#include "core/Board.h"

#include <bitset>
#include <cassert>
#include <utility>

#include "core/Zobrist.h"

namespace igo {
namespace {

// Adds `id` to the short list unless it is there; true when added.
bool AddDistinct(Point* list, int& count, Point id) {
    // Callers pass room for four entries and offer one for each of four neighbours, so the list
    // cannot overflow.
    for (int i = 0; i < count; ++i)
        if (list[i] == id) return false;
    list[count++] = id;
    return true;
}

}  // namespace

Board::Board(int size) {
    Clear(size);
}

void Board::Clear(int size) {
    assert(size >= 2 && size <= kMaxSize);
    size_ = size;
    color_.fill(kBorder);
    chainId_.fill(0);
    next_.fill(0);
    chains_.fill(Chain{});
    emptyIndex_.fill(-1);
    emptyNeighbours_.fill(0);
    emptyCount_ = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            color_[At(x, y)] = kEmpty;
            AddEmpty(At(x, y));
        }
    }
    neighbourhood_.fill(0);
    // A second pass, because a code needs the final colours of all eight neighbours. At corner (0,
    // 0) fields 0 to 3 and 5 are frame, which gives 255 + 3072 = 3327.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint16_t code = 0;
            for (int i = 0; i < 8; ++i)
                code |= uint16_t(color_[At(x, y) + kNeighbourhoodOffsets[i]] << (2 * i));
            neighbourhood_[At(x, y)] = code;
        }
    }
    captured_.fill(0);
    stones_.fill(0);
    ko_ = kNoPoint;
    lastCaptures_ = 0;
    hash_ = 0;
}

void Board::AddEmpty(Point p) {
    emptyIndex_[p] = emptyCount_;
    empty_[emptyCount_++] = p;
    for (int d : kNeighbourOffsets) emptyNeighbours_[p + d] += 1;
}

// Fills the gap with the last entry, so removal takes constant time but changes the order. The -1
// is written last because p may itself be that last entry.
void Board::RemoveEmpty(Point p) {
    const int i = emptyIndex_[p];
    const Point last = empty_[--emptyCount_];
    empty_[i] = last;
    emptyIndex_[last] = i;
    emptyIndex_[p] = -1;
    for (int d : kNeighbourOffsets) emptyNeighbours_[p + d] -= 1;
}

// p now holds c (a stone, or kEmpty): each of its eight neighbours sees it in the field facing p.
// Unrolled, so every shift is a constant.
namespace {
// For I = 4, the offset +1, the point p - 1 has p to its east: bits 8 and 9 of its code are
// cleared and set to c.
template <size_t... I>
void UpdateFields(std::array<uint16_t, kArea>& codes, Point p, unsigned c, std::index_sequence<I...>) {
    ((codes[size_t(p - kNeighbourhoodOffsets[I])] =
          uint16_t((codes[size_t(p - kNeighbourhoodOffsets[I])] & ~(3u << (2 * I))) | c << (2 * I))),
     ...);
}
}  // namespace

void Board::NoteColour(Point p, Color c) {
    UpdateFields(neighbourhood_, p, unsigned(c), std::make_index_sequence<8>{});
}

// Empty and frame points have chain id 0, which no chain uses, so they never match.
bool Board::Touches(Point q, Point chain) const {
    for (int d : kNeighbourOffsets)
        if (chainId_[q + d] == chain) return true;
    return false;
}

// Adds to `into` the liberties of chain `from` that chain `other` does not share.
void Board::AddLibertiesNotOf(Point from, Point other, Chain& into) const {
    if (chains_[from].size == 1) {  // the usual case, a new stone: its liberties are distinct
        for (int d : kNeighbourOffsets) {
            const Point n = from + d;
            if (color_[n] == kEmpty && !Touches(n, other)) into.AddLiberty(n);
        }
        return;
    }
    // Two stones of one chain can share a liberty; without this set it would be counted twice in
    // both libs and libSum.
    std::bitset<kArea> seen;
    Point s = from;
    do {
        for (int d : kNeighbourOffsets) {
            const Point n = s + d;
            if (color_[n] != kEmpty || seen[n]) continue;
            seen[n] = true;
            if (!Touches(n, other)) into.AddLiberty(n);
        }
        s = next_[s];
    } while (s != from);
}

void Board::MergeChains(Point into, Point from) {
    Chain& a = chains_[into];
    // Must come before the relabelling below: once the stones of `from` carry the id `into`, each
    // of their liberties would seem shared and none would be added.
    AddLibertiesNotOf(from, into, a);
    a.size += chains_[from].size;
    Point s = from;
    do {
        chainId_[s] = into;
        s = next_[s];
    } while (s != from);
    // Swapping one link of each ring makes them one: a-b-a and c-c become a-c-b-a.
    std::swap(next_[into], next_[from]);
}

void Board::AddStone(Point p, Color c) {
    color_[p] = c;
    NoteColour(p, c);
    RemoveEmpty(p);
    hash_ ^= ZobristKey(p, c);
    stones_[c] += 1;
    chainId_[p] = p;
    next_[p] = p;
    chains_[p] = Chain{1, 0, 0};
    Point touched[4];
    int touchedCount = 0;
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        if (color_[n] == kEmpty) {
            chains_[p].AddLiberty(n);
        } else if (color_[n] == kWhite || color_[n] == kBlack) {
            const Point id = chainId_[n];
            // A chain that touches p on two sides loses this liberty once. Chains of both colours
            // lose it, so p is already gone from the friendly ones when they are merged.
            if (AddDistinct(touched, touchedCount, id)) chains_[id].RemoveLiberty(p);
        }
    }
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        if (color_[n] != c) continue;
        // Read anew for each neighbour, since a merge may have given p another id.
        const Point mine = chainId_[p];
        const Point theirs = chainId_[n];
        if (mine == theirs) continue;
        // The smaller chain is relabelled, which keeps the walk in MergeChains short.
        if (chains_[mine].size >= chains_[theirs].size) {
            MergeChains(mine, theirs);
        } else {
            MergeChains(theirs, mine);
        }
    }
}

void Board::RemoveChain(Point chain) {
    const Color c = Color(color_[chain]);
    Point s = chain;
    do {
        color_[s] = kEmpty;
        NoteColour(s, kEmpty);
        AddEmpty(s);
        hash_ ^= ZobristKey(s, c);
        stones_[c] -= 1;
        captured_[c] += 1;
        s = next_[s];
    } while (s != chain);
    // Second pass: only now are all removed points empty, so no removed stone gains a liberty.
    s = chain;
    do {
        const Point following = next_[s];
        Point gained[4];
        int gainedCount = 0;
        for (int d : kNeighbourOffsets) {
            const Point n = s + d;
            if (color_[n] != kWhite && color_[n] != kBlack) continue;
            const Point id = chainId_[n];
            if (AddDistinct(gained, gainedCount, id)) chains_[id].AddLiberty(s);
        }
        // Back to 0, or Touches would still find the removed chain here.
        chainId_[s] = 0;
        next_[s] = 0;
        s = following;
    } while (s != chain);
}

PlayResult Board::Play(Point p, Color c) {
    const PlayResult r = Check(p, c);
    if (r == PlayResult::kOk) PlayLegal(p, c);
    return r;
}

// Does not test for suicide or ko; the caller must have done so.
void Board::PlayLegal(Point p, Color c) {
    const Color opp = Opponent(c);
    AddStone(p, c);
    lastCaptures_ = 0;
    Point capturedPoint = kNoPoint;
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        // Once a chain is lifted its points are empty, so a second neighbour from the same chain
        // is not counted again.
        if (color_[n] == opp && chains_[chainId_[n]].libs == 0) {
            lastCaptures_ += chains_[chainId_[n]].size;
            capturedPoint = n;
            RemoveChain(chainId_[n]);
        }
    }
    // Ko needs one stone taken by a lone stone whose only liberty is the point just emptied. If
    // the capturing stone joined a chain or has another liberty, no point is barred.
    const bool single = lastCaptures_ == 1 && chains_[chainId_[p]].size == 1 && InAtari(p);
    ko_ = single ? capturedPoint : kNoPoint;
}

void Board::Pass() {
    ko_ = kNoPoint;
    lastCaptures_ = 0;
}

void Board::SetStone(Point p, Color c) {
    if (!IsPoint(p)) return;
    BoardArray stones = ToArray();
    stones[X(p) + kMaxSize * Y(p)] = c;
    // LoadArray clears the capture counts, so they are carried over; the ko point and last capture
    // count are not.
    const std::array<int, 4> captured = captured_;
    LoadArray(stones, size_);
    captured_ = captured;
}

void Board::LoadArray(const BoardArray& stones, int size) {
    Clear(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t v = stones[x + kMaxSize * y];
            // Any other value, such as 255, leaves the point empty. Nothing is captured here, so a
            // chain may stand without liberties.
            if (v == kWhite || v == kBlack) AddStone(At(x, y), Color(v));
        }
    }
}

BoardArray Board::ToArray() const {
    BoardArray out{};
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) out[x + kMaxSize * y] = color_[At(x, y)];
    }
    return out;
}

}  // namespace igo
