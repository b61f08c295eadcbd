#pragma once
// Copying the C API's 361-byte boards in and out.

#include <algorithm>
#include <cstdint>

#include "core/Board.h"

namespace igo::api {

inline BoardArray ReadBoardArray(const uint8_t* board361) {
    BoardArray out{};
    std::copy_n(board361, kArraySize, out.begin());
    return out;
}

inline void WriteBoardArray(const BoardArray& board, uint8_t* board361) {
    std::copy(board.begin(), board.end(), board361);
}

}  // namespace igo::api
