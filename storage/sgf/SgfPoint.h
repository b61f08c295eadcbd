#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Points as SGF names them: two letters, column then row, "aa" at the upper left.
namespace sgf {

struct Point {
    std::int32_t x = 0;  // to the right, 0-based
    std::int32_t y = 0;  // downward, 0-based
    bool operator==(const Point&) const = default;
};

// The two letters of a point of a board of `boardSize` lines; nothing off the board.
std::optional<std::string> PointName(Point p, std::int32_t boardSize);

// The point two letters name on a board of `boardSize` lines; nothing for another text or a
// point off the board.
std::optional<Point> PointNamed(std::string_view name, std::int32_t boardSize);

// Whether a move's value is a pass: empty, or "tt" on boards of at most 19 lines.
bool IsPassValue(std::string_view value, std::int32_t boardSize);

}  // namespace sgf
