#pragma once

#include <cstdint>
#include <vector>

#include "joseki/Stone.h"

namespace igo::joseki {

// Longest line a book may hold; bounds the replay depth of untrusted data.
constexpr int kMaxLineLength = 120;

// One move of the book. The children are the continuations in book order: the first
// child is the main line, later ones are the variations.
struct BookNode {
    uint8_t point = 0;  // local index in the corner window
    uint8_t colour = kEmpty;
    std::vector<BookNode> children;
};

// The child of parent that plays this move, added at the end if there is none yet.
BookNode& ChildFor(BookNode& parent, uint8_t point, uint8_t colour);

// Number of lines (leaves) below a node.
int CountLines(const BookNode& node);

}  // namespace igo::joseki
