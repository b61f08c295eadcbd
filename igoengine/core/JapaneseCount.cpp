#include "core/JapaneseCount.h"

#include <cstddef>

namespace igo {

namespace {

int ArrayIndex(Point p) {
    return Board::X(p) + kMaxSize * Board::Y(p);
}

bool CountsForNobody(uint8_t owner) {
    return owner != kWhite && owner != kBlack;
}

// A dead chain whose liberties all count for nobody stands in the eye of a chain in seki, or
// among dame: taken off, its points would join only points nobody scores.
bool LeavesItsPointsToNobody(const Board& position, Point chain, const BoardArray& area) {
    bool nobody = true;
    position.ForEachStone(chain, [&](Point s) {
        position.ForEachNeighbour(s, [&](Point n) {
            if (position[n] == kEmpty && !CountsForNobody(area[std::size_t(ArrayIndex(n))])) nobody = false;
        });
    });
    return nobody;
}

}  // namespace

CountResult JapaneseCount(const BoardArray& stones, const BoardArray& area, int size, int capturedByBlack,
                          int capturedByWhite, int komiTenths) {
    Board position;
    position.LoadArray(stones, size);
    int score[4] = {0, capturedByWhite, capturedByBlack, 0};  // indexed by colour
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Point p = Board::At(x, y);
            const uint8_t owner = area[std::size_t(ArrayIndex(p))];
            if (CountsForNobody(owner)) continue;
            if (position[p] == kEmpty) {
                score[owner] += 1;
            } else if (position[p] == Opponent(Color(owner))) {
                score[owner] += LeavesItsPointsToNobody(position, position.ChainOf(p), area) ? 1 : 2;
            }
        }
    }
    CountResult r;
    r.black = score[kBlack];
    r.white = score[kWhite];
    r.margin = (r.white * 10 + komiTenths) - r.black * 10;
    return r;
}

}  // namespace igo
