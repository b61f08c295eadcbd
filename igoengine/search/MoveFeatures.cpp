/*
 * Turns a legal move into one small number per feature group, which the learned model looks up as
 * strengths. ExtractFeatures drives it: shape and captures are read from the board as it stands,
 * then the liberty count after the move decides which of the escape, atari and self-atari checks
 * apply. Where a ladder or an escape must be read, the move is played on a copy, so the caller's
 * board stays untouched. CanonicalPattern stands apart and folds the eight symmetric forms of a
 * shape code into one.
 */
#include "search/MoveFeatures.h"

#include <algorithm>
#include <cstdlib>

#include "search/Ladder.h"
#include "search/Priors.h"
#include "search/Shape3x3.h"
#include "search/Tactics.h"

namespace igo {
namespace {

// Where each field of a pattern code moves under one of the eight symmetries.
struct Symmetry {
    std::array<int, 8> neighbour;  // new position of the neighbour field i
    std::array<int, 4> side;       // new position of the atari bit i
};

constexpr std::array<int, 8> kNeighbourDx = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr std::array<int, 8> kNeighbourDy = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::array<int, 4> kSideDx = {0, -1, 1, 0};  // N, W, E, S as kNeighbourOffsets
constexpr std::array<int, 4> kSideDy = {-1, 0, 0, 1};

// Mirrors first when bit 2 of t is set, then makes t & 3 quarter turns, so t from 0 to 7 covers
// the eight symmetries and 0 is the identity. With t = 1, north (0, -1) becomes (1, 0), east.
void Transform(int t, int& x, int& y) {
    if (t & 4) x = -x;
    for (int turn = 0; turn < (t & 3); ++turn) {
        const int rx = -y, ry = x;
        x = rx;
        y = ry;
    }
}

template <size_t N>
int IndexOf(const std::array<int, N>& dxs, const std::array<int, N>& dys, int x, int y) {
    for (size_t i = 0; i < N; ++i)
        if (dxs[i] == x && dys[i] == y) return int(i);
    return -1;
}

std::array<Symmetry, 8> MakeSymmetries() {
    std::array<Symmetry, 8> all{};
    for (int t = 0; t < 8; ++t) {
        for (int i = 0; i < 8; ++i) {
            int x = kNeighbourDx[i], y = kNeighbourDy[i];
            Transform(t, x, y);
            // The offsets map onto themselves under every symmetry, so IndexOf finds a match; for
            // t = 1 neighbour field 1 moves to 4 and atari bit 0 to 2.
            all[t].neighbour[i] = IndexOf(kNeighbourDx, kNeighbourDy, x, y);
        }
        for (int i = 0; i < 4; ++i) {
            int x = kSideDx[i], y = kSideDy[i];
            Transform(t, x, y);
            all[t].side[i] = IndexOf(kSideDx, kSideDy, x, y);
        }
    }
    return all;
}

uint32_t Apply(const Symmetry& s, uint32_t code) {
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i) out |= ((code >> (2 * i)) & 3u) << (2 * s.neighbour[i]);
    for (int i = 0; i < 4; ++i) out |= ((code >> (16 + i)) & 1u) << (16 + s.side[i]);
    return out;
}

// Board colour codes (1 white, 2 black) to own / opponent: white's are already 1 own,
// 2 opponent; black's swap.
uint16_t RelativeColours(uint16_t code, Color toMove) {
    if (toMove == kWhite) return code;
    const uint16_t low = code & 0x5555, high = (code >> 1) & 0x5555;
    const uint16_t oneStone = low ^ high;  // fields holding 1 or 2
    // Flipping both bits turns 01 into 10 and back; empty (00) and edge (11) have equal bits, stay
    // out of oneStone and are unchanged.
    return uint16_t(code ^ (oneStone | oneStone << 1));
}

uint32_t CaptureValue(const Board& board, Point p, Color c, const MoveContext& context) {
    const Color opp = Opponent(c);
    uint32_t value = kAbsent;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] != opp || !board.InAtari(q)) return;
        uint32_t here = kCapture;
        if (board.IsPoint(context.lastMove) && board[context.lastMove] == opp &&
            board.ChainOf(context.lastMove) == board.ChainOf(q)) {
            here = kCaptureLastMove;
        }
        // Taking this chain also relieves an own chain in atari that touches it anywhere, not just
        // near p, and this outranks taking the last move.
        board.ForEachStone(q, [&](Point s) {
            board.ForEachNeighbour(s, [&](Point r) {
                if (board[r] == c && board.InAtari(r)) here = kCaptureSavesChain;
            });
        });
        // One move can capture several chains; the enum's ascending order lets max keep the
        // highest-ranked kind.
        value = std::max(value, here);
    });
    return value;
}

uint32_t EscapeValue(const Board& board, Point p, Color c, int libs) {
    bool savesChain = false;
    board.ForEachNeighbour(p, [&](Point q) {
        if (board[q] == c && board.InAtari(q)) savesChain = true;
    });
    if (!savesChain) return kAbsent;
    if (libs >= 3) return kEscapeToThree;
    if (libs <= 1) return kEscapeStillAtari;
    // Exactly two liberties are left here, the case a ladder decides.
    Board after = board;
    after.PlayLegal(p, c);
    return LadderCaptures(after, p) ? kEscapeLadderCaught : kEscapeLadderFails;
}

uint32_t AtariValue(const Board& board, Point p, Color c) {
    const Color opp = Opponent(c);
    bool ataris = false;
    board.ForEachNeighbour(p, [&](Point q) {
        // Counting up to 3 is enough to tell two liberties from more; p fills one of the two.
        if (board[q] == opp && board.Liberties(q, 3) == 2) ataris = true;
    });
    if (!ataris) return kAbsent;
    Board after = board;
    after.PlayLegal(p, c);
    bool captures = false;
    after.ForEachNeighbour(p, [&](Point q) {
        // Atari is tested again after the move, since stones it captures can give this chain new
        // liberties. One chain without an escape is enough for kAtariCaptures.
        if (after[q] == opp && after.InAtari(q) && !EscapesAtari(after, q)) captures = true;
    });
    return captures ? kAtariCaptures : kAtariEscapable;
}

}  // namespace

const char* FeatureGroupName(int group) {
    // Same order as FeatureGroup. The weight parser matches these names, so renaming one makes
    // existing weight text fail to parse.
    static constexpr std::array<const char*, kFeatureGroupCount> kNames = {
        "pattern", "capture", "escape", "atari", "self-atari", "line", "last-distance", "previous-distance",
    };
    return group >= 0 && group < kFeatureGroupCount ? kNames[size_t(group)] : "";
}

uint32_t PatternCode(const Board& board, Point p, Color toMove) {
    uint32_t code = RelativeColours(NeighbourhoodCode(board, p), toMove);
    for (int i = 0; i < 4; ++i) {
        const Point q = p + kNeighbourOffsets[size_t(i)];
        const Color c = board[q];
        // Set after the colour swap, which works on the low 16 bits only. An opponent stone in
        // atari to the north gives 2 << 2 plus 1 << 16, so 0x10008.
        if ((c == kBlack || c == kWhite) && board.InAtari(q)) code |= 1u << (16 + i);
    }
    return code;
}

// An opponent stone in atari to the east is 0x40200; its smallest turned form is 0x10008, the
// northern one.
uint32_t CanonicalPattern(uint32_t code) {
    static const std::array<Symmetry, 8> kSymmetries = MakeSymmetries();
    uint32_t best = code;
    for (const Symmetry& s : kSymmetries) best = std::min(best, Apply(s, code));
    return best;
}

uint32_t LineValue(int line, bool open) {
    return 1 + 2 * uint32_t(std::min(line, 4)) + (open ? 1 : 0);
}

uint32_t DistanceValue(Point from, Point to) {
    if (to <= kPass) return kAbsent;
    const int dx = std::abs(Board::X(from) - Board::X(to));
    const int dy = std::abs(Board::Y(from) - Board::Y(to));
    // A knight's move apart gives 2 + 1 + 2 = 5; 10 and 4 apart gives 24, cut to 17 to stay inside
    // the table.
    return uint32_t(std::min(dx + dy + std::max(dx, dy), kDistanceValues - 1));
}

MoveFeatures ExtractFeatures(const Board& board, Point p, Color toMove, const MoveContext& context) {
    MoveFeatures f;
    f.value[kPatternGroup] = PatternCode(board, p, toMove);
    f.value[kCaptureGroup] = CaptureValue(board, p, toMove, context);
    const int libs = LibertiesAfter(board, p, toMove, 3);
    f.value[kEscapeGroup] = EscapeValue(board, p, toMove, libs);
    if (libs >= 2) f.value[kAtariGroup] = AtariValue(board, p, toMove);
    // Reads the capture value, so that group must be filled first: a capturing move is not counted
    // as self-atari even when left with one liberty.
    if (libs <= 1 && f.value[kCaptureGroup] == kAbsent) {
        f.value[kSelfAtariGroup] = ChainSizeAfter(board, p, toMove) >= 2 ? kSelfAtariChain : kSelfAtariOne;
    }
    f.value[kLineGroup] = LineValue(LineOf(board, p), !StonesWithin(board, p, 2));
    f.value[kLastDistanceGroup] = DistanceValue(p, context.lastMove);
    f.value[kPreviousDistanceGroup] = DistanceValue(p, context.previousMove);
    return f;
}

}  // namespace igo
