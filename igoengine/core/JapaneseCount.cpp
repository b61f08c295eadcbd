#include "core/JapaneseCount.h"

namespace igo {

CountResult JapaneseCount(const BoardArray& stones, const BoardArray& area, int size, int capturedByBlack,
                          int capturedByWhite, int komiTenths) {
    int score[4] = {0, capturedByWhite, capturedByBlack, 0};  // indexed by colour
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = x + kMaxSize * y;
            const uint8_t owner = area[i];
            if (owner != kWhite && owner != kBlack) continue;
            if (stones[i] == kEmpty) {
                score[owner] += 1;
            } else if (stones[i] == Opponent(Color(owner))) {
                score[owner] += 2;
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
