/*
 * Runs playouts from one position and adds up, point by point, who owned it at the end and whether
 * its stone ended in seki. The constructor does all the work: it hands each final board to Add,
 * which finds that board's seki stones before updating the tallies. Seki detection joins chains
 * through shared one-point eyes, then marks the groups short of eyes beside an empty point both
 * colours touch.
 */
#include "territory/PlayoutOwnership.h"

#include "search/Playout.h"
#include "search/Rng.h"
#include "territory/Regions.h"

namespace igo {

namespace {

bool TouchesBothColours(const Board& final, Point p) {
    bool black = false;
    bool white = false;
    final.ForEachNeighbour(p, [&](Point n) {
        black = black || final[n] == kBlack;
        white = white || final[n] == kWhite;
    });
    return black && white;
}

// An empty point every neighbour of which is colour c: at the end of a playout, an eye of c.
bool IsEyeOf(const Board& final, Point p, Color c) {
    bool eye = true;
    final.ForEachNeighbour(p, [&](Point n) { eye = eye && (final[n] == c || final[n] == kBorder); });
    return eye;
}

// Groups of the final board: chains joined by the eyes they share, with their eye counts.
class EyeGroups {
  public:
    explicit EyeGroups(const Board& final) {
        for (int p = 0; p < kArea; ++p) parent_[p] = Point(p);
        for (int i = 0; i < final.EmptyCount(); ++i) {
            const Point eye = final.EmptyAt(i);
            for (const Color c : {kBlack, kWhite}) {
                if (!IsEyeOf(final, eye, c)) continue;
                Point group = kNoPoint;
                final.ForEachNeighbour(eye, [&](Point n) {
                    if (final[n] != c) return;
                    if (group == kNoPoint) group = Find(final.ChainOf(n));
                    // The first chain found stays the root, since Join hangs its second argument
                    // under the first; a chain met twice joins itself, which does nothing.
                    Join(group, final.ChainOf(n));
                });
                // Counted once, after all joins: an eye between two chains gives their common
                // group one eye, not two.
                eyes_[Find(group)] += 1;
            }
        }
    }
    int Eyes(Point chain) { return eyes_[Find(chain)]; }

    Point Find(Point p) {
        while (parent_[p] != p) p = parent_[p] = parent_[parent_[p]];
        return p;
    }
    void Join(Point a, Point b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return;
        parent_[b] = a;
        // The eye count moves to the surviving root; the old one at b is not read again, as
        // lookups go through Find.
        eyes_[a] += eyes_[b];
    }
    std::array<Point, kArea> parent_{};
    std::array<int, kArea> eyes_{};
};

// Stones of the final board in seki: in a group next to an empty point both colours touch,
// which neither could fill, with fewer than two eyes of its own.
PointMask StonesInSeki(const Board& final) {
    EyeGroups groups(final);
    PointMask sekiGroups;
    for (int i = 0; i < final.EmptyCount(); ++i) {
        const Point p = final.EmptyAt(i);
        if (!TouchesBothColours(final, p)) continue;
        final.ForEachNeighbour(p, [&](Point n) {
            if (final[n] != kBlack && final[n] != kWhite) return;
            const Point group = groups.Find(final.ChainOf(n));
            // Roots can serve as keys here and in the second pass because nothing is joined after
            // the constructor.
            if (groups.Eyes(group) < 2) sekiGroups.set(group);
        });
    }
    PointMask stones;
    if (sekiGroups.none()) return stones;
    for (int y = 0; y < final.Size(); ++y) {
        for (int x = 0; x < final.Size(); ++x) {
            const Point p = Board::At(x, y);
            if (final[p] != kEmpty && sekiGroups[groups.Find(final.ChainOf(p))]) stones.set(p);
        }
    }
    return stones;
}

}  // namespace

PlayoutOwnership::PlayoutOwnership(const Board& position, Color toMove, int playouts, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < playouts; ++i) {
        // The playout plays on its own copy, while the one generator runs on from playout to
        // playout.
        Board final = position;
        RunPlayout(final, toMove, kPass, rng);
        Add(position, final);
    }
}

void PlayoutOwnership::Add(const Board& position, const Board& final) {
    const PointMask sekiStones = StonesInSeki(final);
    for (int y = 0; y < final.Size(); ++y) {
        for (int x = 0; x < final.Size(); ++x) {
            const Point p = Board::At(x, y);
            const Color owner = FinalOwner(final, p);
            if (owner == kBlack) ++blackMinusWhite_[p];
            if (owner == kWhite) --blackMinusWhite_[p];
            const Color stone = position[p];
            if (stone != kEmpty && final[p] == stone && sekiStones[p]) ++seki_[p];
        }
    }
    ++playouts_;
}

double PlayoutOwnership::Owner(Color c, Point p) const {
    if (playouts_ == 0) return 0.0;
    // With 10 playouts, 7 owned by black, 2 by white and 1 by neither, the sum is 5: 0.5 for
    // black, -0.5 for white.
    const double black = double(blackMinusWhite_[p]) / playouts_;
    return c == kBlack ? black : -black;
}

}  // namespace igo
