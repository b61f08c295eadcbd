/*
 * Turns an arbitrary board array into one the board can load, by copying only the stones on the
 * square and then flood-filling each chain to drop those without a liberty.
 */
#include "core/PositionArray.h"

#include <cstddef>
#include <vector>

namespace igo {
namespace {

int Index(int x, int y) {
    return x + kMaxSize * y;
}

// Flood-fills the chain at (x, y) of `stones`, marking it in `seen`; true when it touches an
// empty point.
bool ChainHasLiberty(const BoardArray& stones, int size, int x, int y, std::vector<int>& chain,
                     std::array<bool, kArraySize>& seen) {
    // chain is both the result and the work queue: it grows while the loop walks it, so it is read
    // by index, as push_back may move its storage. Finding a liberty does not end the fill,
    // because the whole chain must be marked in seen or its other stones would be examined again
    // as a partial chain.
    const uint8_t colour = stones[Index(x, y)];
    bool liberty = false;
    chain.assign(1, Index(x, y));
    seen[Index(x, y)] = true;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const int cx = chain[i] % kMaxSize;
        const int cy = chain[i] / kMaxSize;
        const int nx[4] = {cx - 1, cx + 1, cx, cx};
        const int ny[4] = {cy, cy, cy - 1, cy + 1};
        for (int d = 0; d < 4; ++d) {
            if (nx[d] < 0 || ny[d] < 0 || nx[d] >= size || ny[d] >= size) continue;
            const int n = Index(nx[d], ny[d]);
            if (stones[n] == kEmpty) {
                liberty = true;
            } else if (stones[n] == colour && !seen[n]) {
                seen[n] = true;
                chain.push_back(n);
            }
        }
    }
    return liberty;
}

}  // namespace

int ValidBoardSize(int requested) {
    return requested >= 2 && requested <= kMaxSize ? requested : kMaxSize;
}

BoardArray NormalizedPosition(const BoardArray& stones, int size) {
    BoardArray kept{};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t v = stones[Index(x, y)];
            if (v == kWhite || v == kBlack) kept[Index(x, y)] = v;
        }
    }
    // Removing every chain without a liberty at once is enough: the others keep theirs.
    BoardArray out = kept;
    std::array<bool, kArraySize> seen{};
    std::vector<int> chain;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (kept[Index(x, y)] == kEmpty || seen[Index(x, y)]) continue;
            // Judged on kept, never on out, so the scan order cannot matter. On a full 2 x 2 board
            // with a black row above a white one both chains go; judged on out, removing Black
            // first would have given White liberties.
            if (ChainHasLiberty(kept, size, x, y, chain, seen)) continue;
            for (int p : chain) out[p] = kEmpty;
        }
    }
    return out;
}

}  // namespace igo
