#pragma once

#include <optional>

#include "GameGalleryData.h"

namespace gallery {

// The save slot of a character's progress: 600 + its index in the installed pack. Nothing for
// an index outside it, which must never pick a slot (slots below 600 hold records and settings).
inline constexpr int kFirstGallerySlot = 600;
std::optional<int> GallerySlotOf(int character);

// Whether the slot's file exists and passes its digest check.
bool IsExistGalleryData(int slot);

// Replaces `record` with the record stored in the slot; false, with `record` unchanged, when the
// slot is missing, damaged or too short for a record.
bool LoadGalleryData(int slot, GameGalleryData& record);

// Adds the set cells of an N x N board (x + k * N) to the slot's record and stores it. Cells are
// only ever set; a missing or damaged record starts afresh. False when the record could not be
// stored (the slot then keeps its previous record).
bool SaveGalleryData(int slot, int boardSize, const GameGalleryData::CellArray& board);

}  // namespace gallery
