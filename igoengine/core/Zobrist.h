#pragma once
// Fixed pseudo-random keys for position hashing; the same on every run so hashes can be compared.

#include <cstdint>

#include "core/Board.h"

namespace igo {

uint64_t ZobristKey(Point p, Color c);
uint64_t ZobristKoKey(Point p);
uint64_t ZobristToMoveKey();

}  // namespace igo
