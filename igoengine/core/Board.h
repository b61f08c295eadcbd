#pragma once
// A Go position on a padded board: incremental chains with exact liberty counts, captures,
// simple ko, suicide refused, a Zobrist hash. Used by the rules, the search and the playouts,
// so everything on the hot path is inline and allocation-free, and the board is small to copy.

#include <array>
#include <cstdint>

namespace igo {

// Colour codes match the engine contract: 0 empty, 1 white, 2 black; 3 is the frame.
enum Color : uint8_t { kEmpty = 0, kWhite = 1, kBlack = 2, kBorder = 3 };
constexpr Color Opponent(Color c) {
    return Color(3 - c);
}

using Point = int;

constexpr int kMaxSize = 19;
constexpr int kStride = kMaxSize + 2;
constexpr int kArea = kStride * (kMaxSize + 2);
constexpr Point kPass = 0;      // the frame corner, never a playable point
constexpr Point kNoPoint = -1;  // no ko, no point
constexpr std::array<int, 4> kNeighbourOffsets = {-kStride, -1, 1, kStride};
constexpr std::array<int, 4> kDiagonalOffsets = {-kStride - 1, -kStride + 1, kStride - 1, kStride + 1};
// The eight neighbours in the order of Board::Neighbourhood's fields: NW, N, NE, W, E, SW, S, SE.
constexpr std::array<int, 8> kNeighbourhoodOffsets = {-kStride - 1, -kStride, -kStride + 1, -1, 1,
                                                      kStride - 1,  kStride,  kStride + 1};

// Board arrays exchanged with the game are 361 bytes, index x + 19 * y.
constexpr int kArraySize = kMaxSize * kMaxSize;
using BoardArray = std::array<uint8_t, kArraySize>;

enum class PlayResult { kOk, kOccupied, kKo, kSuicide, kOffBoard };

class Board {
  public:
    explicit Board(int size = kMaxSize);

    // Empties the board and sets its size (2..19).
    void Clear(int size);
    int Size() const { return size_; }

    static constexpr Point At(int x, int y) { return (y + 1) * kStride + x + 1; }
    static constexpr int X(Point p) { return p % kStride - 1; }
    static constexpr int Y(Point p) { return p / kStride - 1; }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }
    bool IsPoint(Point p) const { return p > 0 && p < kArea && color_[p] != kBorder; }

    Color ColorAt(Point p) const { return Color(color_[p]); }
    Color operator[](Point p) const { return Color(color_[p]); }

    // Legal for colour c: on the board, empty, not the ko point, not suicide.
    PlayResult Check(Point p, Color c) const;
    bool IsLegal(Point p, Color c) const { return Check(p, c) == PlayResult::kOk; }

    // Plays a legal move (captures, ko, hash); an illegal one leaves the board unchanged.
    PlayResult Play(Point p, Color c);
    // Plays a move already known to be legal (playouts).
    void PlayLegal(Point p, Color c);
    // A pass clears the ko point.
    void Pass();

    // Puts or removes a stone without captures (start positions). Chains are rebuilt.
    void SetStone(Point p, Color c);
    void LoadArray(const BoardArray& stones, int size);
    BoardArray ToArray() const;

    Point KoPoint() const { return ko_; }
    int LastCaptureCount() const { return lastCaptures_; }
    // Stones of colour c that have been captured on this board so far.
    int CapturedStones(Color c) const { return captured_[c]; }
    uint64_t Hash() const { return hash_; }
    int StoneCount(Color c) const { return stones_[c]; }

    // Chains: a representative point, stone count, exact liberties.
    Point ChainOf(Point p) const { return Point(chainId_[p]); }
    int ChainSize(Point p) const { return chains_[chainId_[p]].size; }
    bool InAtari(Point p) const { return chains_[chainId_[p]].libs == 1; }
    // Exact number of liberties, counting at most `limit`.
    int Liberties(Point p, int limit = kArea) const {
        const int libs = chains_[chainId_[p]].libs;
        return libs < limit ? libs : limit;
    }
    // The only liberty of a chain in atari.
    Point AtariLiberty(Point p) const {
        const Chain& ch = chains_[chainId_[p]];
        return ch.libs == 1 ? ch.libSum : kNoPoint;
    }
    // For a chain with exactly two liberties, one of them `known`: the other one.
    Point OtherLiberty(Point p, Point known) const { return chains_[chainId_[p]].libSum - known; }
    Point NextInChain(Point p) const { return Point(next_[p]); }

    // The colours of p's eight neighbours, two bits each in the order of kNeighbourhoodOffsets
    // (the frame is kBorder), kept up to date move by move for the 3x3 shape look-ups.
    uint16_t Neighbourhood(Point p) const { return neighbourhood_[p]; }

    // An empty point whose neighbours are all colour c (or frame) and whose diagonals
    // do not spoil it: the point a playout must not fill.
    bool IsEyeLike(Point p, Color c) const;
    bool IsTrueEye(Point p, Color c) const;

    // Empty points in no particular order (for playouts).
    int EmptyCount() const { return emptyCount_; }
    Point EmptyAt(int i) const { return Point(empty_[i]); }
    // How many of p's four neighbours are empty.
    int EmptyNeighbours(Point p) const { return emptyNeighbours_[p]; }

    template <class F>
    void ForEachNeighbour(Point p, F&& f) const {
        for (int d : kNeighbourOffsets) f(p + d);
    }
    template <class F>
    void ForEachStone(Point chain, F&& f) const {
        Point s = chain;
        do {
            f(s);
            s = next_[s];
        } while (s != chain);
    }

  private:
    // Points fit in 16 bits; narrow arrays keep the board copy (one per simulation) short.
    using Index = int16_t;

    struct Chain {
        Index size = 0;
        Index libs = 0;  // distinct liberties
        int libSum = 0;  // of those liberties' points: names the last one or two
        void AddLiberty(Point q) { libs += 1, libSum += q; }
        void RemoveLiberty(Point q) { libs -= 1, libSum -= q; }
    };

    void AddStone(Point p, Color c);
    void RemoveChain(Point chain);
    void MergeChains(Point into, Point from);
    void AddLibertiesNotOf(Point from, Point other, Chain& into) const;
    bool Touches(Point q, Point chain) const;
    void AddEmpty(Point p);
    void RemoveEmpty(Point p);
    void NoteColour(Point p, Color c);
    bool WouldCaptureOrLive(Point p, Color c) const;

    int size_ = kMaxSize;
    std::array<uint8_t, kArea> color_{};
    std::array<Index, kArea> chainId_{};
    std::array<Index, kArea> next_{};
    std::array<Chain, kArea> chains_{};
    std::array<Index, kArea> empty_{};
    std::array<Index, kArea> emptyIndex_{};
    std::array<uint8_t, kArea> emptyNeighbours_{};
    std::array<uint16_t, kArea> neighbourhood_{};
    int emptyCount_ = 0;
    std::array<int, 4> captured_{};
    std::array<int, 4> stones_{};
    Point ko_ = kNoPoint;
    int lastCaptures_ = 0;
    uint64_t hash_ = 0;
};

// The queries below run for every candidate move of every playout, so they live here, inline.

inline bool Board::WouldCaptureOrLive(Point p, Color c) const {
    if (emptyNeighbours_[p] > 0) return true;
    const Color opp = Opponent(c);
    for (int d : kNeighbourOffsets) {
        const Point n = p + d;
        const Color nc = Color(color_[n]);
        if (nc == c && !InAtari(n)) return true;
        if (nc == opp && InAtari(n)) return true;
    }
    return false;
}

inline PlayResult Board::Check(Point p, Color c) const {
    if (!IsPoint(p)) return PlayResult::kOffBoard;
    if (color_[p] != kEmpty) return PlayResult::kOccupied;
    if (p == ko_) return PlayResult::kKo;
    if (!WouldCaptureOrLive(p, c)) return PlayResult::kSuicide;
    return PlayResult::kOk;
}

inline bool Board::IsEyeLike(Point p, Color c) const {
    if (color_[p] != kEmpty || emptyNeighbours_[p] > 0) return false;
    for (int d : kNeighbourOffsets) {
        const uint8_t n = color_[p + d];
        if (n != c && n != kBorder) return false;
    }
    return true;
}

// Read from the neighbourhood code: the four sides must be c or frame (each field has c's bit),
// and the diagonals may hold at most one opposing stone in the open, none on the edge.
inline bool Board::IsTrueEye(Point p, Color c) const {
    if (color_[p] != kEmpty) return false;
    constexpr uint32_t kSideFields = 3u << 2 | 3u << 6 | 3u << 8 | 3u << 12;  // N, W, E, S
    constexpr uint32_t kDiagonalFields = 3u << 0 | 3u << 4 | 3u << 10 | 3u << 14;
    constexpr uint32_t kLowBits = 0x5555;
    const uint32_t code = neighbourhood_[p];
    const uint32_t own = kSideFields & (c == kWhite ? kLowBits : kLowBits << 1);
    if ((code & own) != own) return false;
    const uint32_t low = code & kDiagonalFields & kLowBits, high = (code & kDiagonalFields) >> 1 & kLowBits;
    const bool edge = (low & high) != 0;
    const uint32_t opponent = c == kWhite ? high & ~low : low & ~high;  // black is 2, white 1
    return __builtin_popcount(opponent) < (edge ? 1 : 2);
}

}  // namespace igo
