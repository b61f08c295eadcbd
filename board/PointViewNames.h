#pragma once
// Point views and the cursor's drag targets are named by their 1-based column, under a row node
// named by its 1-based row.

#include <charconv>
#include <string_view>

#include "Lumo/Node.h"

namespace board {

// The 1-based number a point's or row's name carries; 0 for any other name.
inline int NumberFromName(std::string_view name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    return error == std::errc{} && end == name.data() + name.size() ? value : 0;
}

// 0-based column and row of a point view or drag target; -1 where a name carries no number.
struct PointOfView {
    int x = -1;
    int y = -1;
};

inline PointOfView PointOf(const Lumo::Node& view) {
    const Lumo::Node* row = view.Parent();
    return {NumberFromName(view.Name()) - 1, row ? NumberFromName(row->Name()) - 1 : -1};
}

}  // namespace board
