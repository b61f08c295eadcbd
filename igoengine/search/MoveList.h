#pragma once
// A fixed-capacity list of points for the hot path (no allocation).

#include <array>

#include "core/Board.h"
#include "search/Rng.h"

namespace igo {

template <int Capacity>
class MoveList {
  public:
    void Add(Point p) {
        if (count_ < Capacity) items_[count_++] = p;
    }
    void AddUnique(Point p) {
        for (int i = 0; i < count_; ++i)
            if (items_[i] == p) return;
        Add(p);
    }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    Point operator[](int i) const { return items_[i]; }
    const Point* Data() const { return items_.data(); }
    Point Pick(Rng& rng) const { return items_[rng.Below(uint32_t(count_))]; }
    void Clear() { count_ = 0; }

  private:
    // Left uninitialised: lists are made for every playout move and only `count_` items are read.
    std::array<Point, Capacity> items_;
    int count_ = 0;
};

}  // namespace igo
