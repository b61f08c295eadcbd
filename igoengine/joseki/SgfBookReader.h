#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "joseki/BookTree.h"

namespace igo::joseki {

struct SgfError {
    int line;
    std::string message;
};

// Reads an SGF collection of book lines, written on a 19x19 board in the upper-right
// corner, and adds its lines under root (the first variation of a node stays its main
// line). Only moves are read; setup stones, passes and moves outside the corner window
// are errors. Other properties are skipped.
std::optional<SgfError> ReadSgfBook(std::string_view text, BookNode& root);

// The local index of an upper-right SGF point ("pd"), if it lies in the corner window.
std::optional<uint8_t> LocalPointOfSgf(std::string_view sgfPoint);

}  // namespace igo::joseki
