#pragma once
// A game's move record: entry 0 is the head (its number is the record's length), entries
// 1..length the moves. Entries are kept as written; the game checks them when it replays.

#include <array>
#include <cstdint>

#include "IgoEngine.h"

namespace igo {

struct RecordEntry {
    int32_t stoneNum = 0;
    int32_t color = 0;
    int32_t x = 0;  // -1 for a pass
    int32_t y = 0;
    int32_t time = 0;
    int32_t deadCount = 0;  // stones the move captured

    bool IsPass() const { return x == -1; }
    static RecordEntry FromArray(const int32_t* move6);
    void ToArray(int32_t* move6) const;
    bool operator==(const RecordEntry&) const = default;
};

class MoveRecord {
  public:
    static constexpr int kCapacity = IGO_KIFU_CAPACITY;

    static bool IsEntry(int n) { return n >= 0 && n <= kCapacity; }

    int Length() const { return length_; }
    bool Full() const { return length_ >= kCapacity; }

    // Entry n (0..kCapacity); entry 0 carries the length as its number.
    RecordEntry Entry(int n) const;
    // Move n (1..kCapacity) for the game to update in place.
    RecordEntry& Move(int n) { return entries_[n]; }
    const RecordEntry& Move(int n) const { return entries_[n]; }

    // Writes entry n as given; the head entry sets the length (clamped to 0..kCapacity).
    void Write(int n, const RecordEntry& entry);
    // Adds a move after the last one; the record must not be full.
    void Append(const RecordEntry& move);
    // Keeps moves 1..n and empties the rest.
    void CutAfter(int n);
    // Empties the record, the head entry included.
    void Clear();

  private:
    std::array<RecordEntry, kCapacity + 1> entries_{};
    int length_ = 0;
};

}  // namespace igo
