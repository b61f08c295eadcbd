#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "joseki/BookTree.h"
#include "joseki/JosekiError.h"

namespace igo::joseki {

// The packed book ("Joseki" resource), little-endian:
//   "IGJB"  u8 version  u32 node count  node*  u32 CRC-32 of everything before it
// Nodes in preorder, the root (no move) first, two bytes each:
//   u8 point (local index)  u8 colour | child count << 2
constexpr uint8_t kBookVersion = 1;
constexpr int kMaxChildren = 63;
constexpr uint32_t kMaxNodes = 1u << 16;

// Packs the tree. Fails with kTooLarge when it does not fit the format.
JosekiError EncodeBook(const BookNode& root, std::vector<uint8_t>& out);

// Unpacks a tree, checking the header, the checksum, the structure and every field.
JosekiError DecodeBook(const uint8_t* data, size_t len, BookNode& root);

}  // namespace igo::joseki
