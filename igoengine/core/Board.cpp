#include "core/Board.h"

#include <bitset>
#include <cassert>

#include "core/Zobrist.h"

namespace igo {

Board::Board(int size) { Clear(size); }

void Board::Clear(int size) {
    assert(size >= 2 && size <= kMaxSize);
    size_ = size;
    color_.fill(kBorder);
    chainId_.fill(0);
    next_.fill(0);
    chains_.fill(Chain{});
    emptyIndex_.fill(-1);
    emptyCount_ = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            color_[At(x, y)] = kEmpty;
            AddEmpty(At(x, y));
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
}

void Board::RemoveEmpty(Point p) {
    const int i = emptyIndex_[p];
    const Point last = empty_[--emptyCount_];
    empty_[i] = last;
    emptyIndex_[last] = i;
    emptyIndex_[p] = -1;
}

void Board::AddPseudoLiberty(Point chain, Point lib) {
    Chain& ch = chains_[chain];
    ch.pseudoLibs += 1;
    ch.libSum += lib;
    ch.libSumSq += lib * lib;
}

void Board::RemovePseudoLiberty(Point chain, Point lib) {
    Chain& ch = chains_[chain];
    ch.pseudoLibs -= 1;
    ch.libSum -= lib;
    ch.libSumSq -= lib * lib;
}

bool Board::InAtari(Point p) const {
    const Chain& ch = chains_[chainId_[p]];
    // All pseudo-liberties are the same point exactly when n * sum(l^2) == sum(l)^2.
    return ch.pseudoLibs > 0 &&
           int64_t(ch.pseudoLibs) * ch.libSumSq == int64_t(ch.libSum) * ch.libSum;
}

Point Board::AtariLiberty(Point p) const {
    const Chain& ch = chains_[chainId_[p]];
    return ch.pseudoLibs > 0 ? ch.libSum / ch.pseudoLibs : kNoPoint;
}

int Board::Liberties(Point p, int limit) const {
    std::bitset<kArea> seen;
    int count = 0;
    Point s = chainId_[p];
    const Point start = s;
    do {
        for (int d : kNeighbourOffsets) {
            const Point n = s + d;
            if (color_[n] == kEmpty && !seen[n]) {
                seen[n] = true;
                if (++count >= limit) return count;
            }
        }
        s = next_[s];
    } while (s != start);
    return count;
}

void Board::MergeChains(Point into, Point from) {
    Chain& a = chains_[into];
    const Chain& b = chains_[from];
    a.size += b.size;
    a.pseudoLibs += b.pseudoLibs;
    a.libSum += b.libSum;
    a.libSumSq += b.libSumSq;
    Point s = from;
    do {
        chainId_[s] = into;
        s = next_[s];
    } while (s != from);
    std::swap(next_[into], next_[from]);
}

void Board::AddStone(Point p, Color c) {
    color_[p] = c;
    RemoveEmpty(p);
    hash_ ^= ZobristKey(p, c);
    stones_[c] += 1;
    chainId_[p] = p;
    next_[p] = p;
    chains_[p] = Chain{1, 0, 0, 0};
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        if (color_[n] == kEmpty) {
            AddPseudoLiberty(p, n);
        } else if (color_[n] == kWhite || color_[n] == kBlack) {
            RemovePseudoLiberty(chainId_[n], p);
        }
    }
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        if (color_[n] != c) continue;
        const Point mine = chainId_[p];
        const Point theirs = chainId_[n];
        if (mine == theirs) continue;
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
        for (int d : kNeighbourOffsets) {
            const Point n = s + d;
            if (color_[n] == kWhite || color_[n] == kBlack) AddPseudoLiberty(chainId_[n], s);
        }
        chainId_[s] = 0;
        next_[s] = 0;
        s = following;
    } while (s != chain);
}

bool Board::WouldCaptureOrLive(Point p, Color c) const {
    const Color opp = Opponent(c);
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        const Color nc = Color(color_[n]);
        if (nc == kEmpty) return true;
        if (nc == c && !InAtari(n)) return true;
        if (nc == opp && InAtari(n)) return true;
    }
    return false;
}

PlayResult Board::Check(Point p, Color c) const {
    if (!IsPoint(p)) return PlayResult::kOffBoard;
    if (color_[p] != kEmpty) return PlayResult::kOccupied;
    if (p == ko_) return PlayResult::kKo;
    if (!WouldCaptureOrLive(p, c)) return PlayResult::kSuicide;
    return PlayResult::kOk;
}

PlayResult Board::Play(Point p, Color c) {
    const PlayResult r = Check(p, c);
    if (r == PlayResult::kOk) PlayLegal(p, c);
    return r;
}

void Board::PlayLegal(Point p, Color c) {
    const Color opp = Opponent(c);
    AddStone(p, c);
    lastCaptures_ = 0;
    Point capturedPoint = kNoPoint;
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        if (color_[n] == opp && chains_[chainId_[n]].pseudoLibs == 0) {
            lastCaptures_ += chains_[chainId_[n]].size;
            capturedPoint = n;
            RemoveChain(chainId_[n]);
        }
    }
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
    const std::array<int, 4> captured = captured_;
    LoadArray(stones, size_);
    captured_ = captured;
}

void Board::LoadArray(const BoardArray& stones, int size) {
    Clear(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t v = stones[x + kMaxSize * y];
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

bool Board::IsEyeLike(Point p, Color c) const {
    if (color_[p] != kEmpty) return false;
    for (int d : kNeighbourOffsets) {
        const uint8_t n = color_[p + d];
        if (n != c && n != kBorder) return false;
    }
    return true;
}

bool Board::IsTrueEye(Point p, Color c) const {
    if (!IsEyeLike(p, c)) return false;
    int spoilt = 0;
    bool edge = false;
    for (int d : kDiagonalOffsets) {
        const uint8_t n = color_[p + d];
        if (n == kBorder) {
            edge = true;
        } else if (n == Opponent(c)) {
            ++spoilt;
        }
    }
    return spoilt < (edge ? 1 : 2);
}

}  // namespace igo
