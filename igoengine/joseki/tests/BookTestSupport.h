#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "joseki/BookTree.h"
#include "joseki/CornerFrame.h"

namespace igo::joseki::test {

// The book as its SGF sources hold it (tests run in their source folder).
BookNode ReadSourceBook();

// The source book packed as the build packs it.
std::vector<uint8_t> PackedSourceBook();

// Calls visit with the moves from the root to every node of the tree (the root's
// path is empty), and the node itself.
void ForEachNode(
    const BookNode& root,
    const std::function<void(const std::vector<const BookNode*>& path, const BookNode& node)>& visit);

// Calls visit with the moves of every complete line.
void ForEachLine(const BookNode& root,
                 const std::function<void(const std::vector<const BookNode*>& line)>& visit);

// The frame in which the book is written (the upper-right corner).
inline constexpr CornerFrame kBookFrame = CornerFrame(true, false, false);

// (y << 8) | x of a local point laid out by frame.
int EncodedMove(const CornerFrame& frame, int localPoint);

// An SGF point of the upper-right corner ("pd") as (y << 8) | x.
int EncodedSgfMove(const std::string& sgfPoint);

}  // namespace igo::joseki::test
