#include "joseki/LocalBoard.h"

#include <cstddef>
#include <vector>

namespace igo::joseki {
namespace {

// Calls visit(neighbour) for each neighbour inside the window; returns whether the
// point lies on an open side of the window.
template <typename Visit>
bool ForEachNeighbour(int point, Visit visit) {
    const int a = point % kWindow;
    const int b = point / kWindow;
    if (a > 0) visit(point - 1);
    if (b > 0) visit(point - kWindow);
    if (a < kWindow - 1) visit(point + 1);
    if (b < kWindow - 1) visit(point + kWindow);
    return a == kWindow - 1 || b == kWindow - 1;
}

// The points of the chain through start.
std::vector<int> Chain(const LocalBoard::Cells& cells, int start) {
    std::array<bool, kWindowPoints> seen{};
    std::vector<int> chain{start};
    seen[start] = true;
    for (size_t i = 0; i < chain.size(); ++i) {
        ForEachNeighbour(chain[i], [&](int n) {
            if (!seen[n] && cells[n] == cells[start]) {
                seen[n] = true;
                chain.push_back(n);
            }
        });
    }
    return chain;
}

}  // namespace

bool LocalBoard::HasLiberty(int point) const {
    for (int p : Chain(m_cells, point)) {
        bool liberty = false;
        const bool open = ForEachNeighbour(p, [&](int n) { liberty = liberty || m_cells[n] == kEmpty; });
        if (liberty || open) return true;
    }
    return false;
}

void LocalBoard::RemoveChain(int point) {
    for (int p : Chain(m_cells, point)) m_cells[p] = kEmpty;
}

bool LocalBoard::Play(int point, uint8_t colour) {
    if (point < 0 || point >= kWindowPoints || m_cells[point] != kEmpty) return false;
    m_cells[point] = colour;
    ForEachNeighbour(point, [&](int n) {
        if (m_cells[n] == Opponent(colour) && !HasLiberty(n)) RemoveChain(n);
    });
    if (HasLiberty(point)) return true;
    m_cells[point] = kEmpty;  // nothing was captured, or it would have a liberty now
    return false;
}

}  // namespace igo::joseki
