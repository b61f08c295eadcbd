#pragma once
// Positions written as rows of text: 'X' black, 'O' white, '.' empty.

#include <string>
#include <vector>

#include "core/Board.h"

namespace igo::testing {

inline Board FromRows(const std::vector<std::string>& rows) {
    BoardArray stones{};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            stones[x + kMaxSize * y] = c == 'X' ? kBlack : c == 'O' ? kWhite : kEmpty;
        }
    }
    Board b;
    b.LoadArray(stones, int(rows.size()));
    return b;
}

}  // namespace igo::testing
