/*
 * Helpers for growing and measuring the book tree.
 */
#include "joseki/BookTree.h"

#include <algorithm>

namespace igo::joseki {

BookNode& ChildFor(BookNode& parent, uint8_t point, uint8_t colour) {
    auto same = std::find_if(parent.children.begin(), parent.children.end(),
                             [&](const BookNode& n) { return n.point == point && n.colour == colour; });
    if (same != parent.children.end()) return *same;
    // Appending keeps insertion order, which BookIndex reads as rank. It may also invalidate
    // references returned earlier for this parent's children.
    parent.children.push_back(BookNode{point, colour, {}});
    return parent.children.back();
}

int CountLines(const BookNode& node) {
    // Each leaf ends one line, so a lone root counts as 1.
    if (node.children.empty()) return 1;
    int lines = 0;
    for (const BookNode& child : node.children) lines += CountLines(child);
    return lines;
}

}  // namespace igo::joseki
