/*
 * Stores moves in a fixed array beside a separate length, which Entry(0) reports as the head's
 * number, whatever the stored head says.
 */
#include "core/MoveRecord.h"

#include <algorithm>

namespace igo {

RecordEntry RecordEntry::FromArray(const int32_t* m) {
    return RecordEntry{m[IGO_MV_STONE_NUM], m[IGO_MV_STONE_COLOR], m[IGO_MV_X],
                       m[IGO_MV_Y],         m[IGO_MV_TIME],        m[IGO_MV_DEAD_COUNT]};
}

void RecordEntry::ToArray(int32_t* m) const {
    m[IGO_MV_STONE_NUM] = stoneNum;
    m[IGO_MV_STONE_COLOR] = color;
    m[IGO_MV_X] = x;
    m[IGO_MV_Y] = y;
    m[IGO_MV_TIME] = time;
    m[IGO_MV_DEAD_COUNT] = deadCount;
}

RecordEntry MoveRecord::Entry(int n) const {
    RecordEntry e = entries_[n];
    if (n == 0) e.stoneNum = length_;
    return e;
}

void MoveRecord::Write(int n, const RecordEntry& entry) {
    entries_[n] = entry;
    if (n == 0) length_ = std::clamp(entry.stoneNum, 0, kCapacity);
}

void MoveRecord::Append(const RecordEntry& move) {
    entries_[++length_] = move;
}

void MoveRecord::CutAfter(int n) {
    n = std::clamp(n, 0, kCapacity);
    // The head entry survives the cut. With n at kCapacity the range is empty, so nothing is
    // cleared.
    std::fill(entries_.begin() + n + 1, entries_.end(), RecordEntry{});
    // A cut beyond the last move must not lengthen the record: length 5 cut after 8 stays 5.
    length_ = std::min(length_, n);
}

void MoveRecord::Clear() {
    entries_.fill(RecordEntry{});
    length_ = 0;
}

}  // namespace igo
