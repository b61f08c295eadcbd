#pragma once

#include <array>
#include <cstdint>

#include "joseki/CornerFrame.h"
#include "joseki/Stone.h"

namespace igo::joseki {

// The corner window on which book lines are replayed. Its two inner sides are open:
// the rest of the board is taken as empty, so a chain reaching the last line of the
// window always has a liberty beyond it.
class LocalBoard {
  public:
    using Cells = std::array<uint8_t, kWindowPoints>;

    // Places a stone and removes the opposing chains it captures. Refuses, leaving the
    // board unchanged, a move onto a stone or a move whose chain has no liberty.
    bool Play(int point, uint8_t colour);

    const Cells& GetCells() const { return m_cells; }

  private:
    bool HasLiberty(int point) const;
    void RemoveChain(int point);

    Cells m_cells{};
};

}  // namespace igo::joseki
