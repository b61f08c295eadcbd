/*
 * Converts between 0-based points and SGF letter pairs, with one bounds check, OnBoard, shared by
 * both directions.
 */
#include "SgfPoint.h"

namespace sgf {
namespace {

// 26 small letters and then 26 capitals: index 25 is 'z', 26 is 'A', 51 is 'Z'.
constexpr std::int32_t MAX_LINES = 52;

// Only for 0 to 51; PointName checks the point with OnBoard first.
char Letter(std::int32_t i) {
    return char(i < 26 ? 'a' + i : 'A' + (i - 26));
}

std::optional<std::int32_t> Coordinate(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return 26 + (c - 'A');
    return std::nullopt;
}

bool OnBoard(Point p, std::int32_t boardSize) {
    return boardSize <= MAX_LINES && p.x >= 0 && p.y >= 0 && p.x < boardSize && p.y < boardSize;
}

}  // namespace

std::optional<std::string> PointName(Point p, std::int32_t boardSize) {
    if (!OnBoard(p, boardSize)) return std::nullopt;
    return std::string{Letter(p.x), Letter(p.y)};
}

std::optional<Point> PointNamed(std::string_view name, std::int32_t boardSize) {
    if (name.size() != 2) return std::nullopt;
    const std::optional<std::int32_t> x = Coordinate(name[0]);
    const std::optional<std::int32_t> y = Coordinate(name[1]);
    if (!x || !y || !OnBoard({*x, *y}, boardSize)) return std::nullopt;
    return Point{*x, *y};
}

// "tt" is column 19, row 19: off a 19-line board, but a real point on a larger one.
bool IsPassValue(std::string_view value, std::int32_t boardSize) {
    return value.empty() || (value == "tt" && boardSize <= 19);
}

}  // namespace sgf
