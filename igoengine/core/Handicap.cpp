/*
 * Lays out handicap stones from three line numbers, the near, far and middle one, adding corners,
 * side points and the centre as the count grows.
 */
#include "core/Handicap.h"

#include <algorithm>
#include <array>

namespace igo {

int MaxFixedHandicap(int size) {
    if (size < 7) return 0;
    return size % 2 == 1 ? 9 : 4;
}

std::vector<BoardXY> FixedHandicapPoints(int size, int count) {
    count = std::min(count, MaxFixedHandicap(size));
    if (count < 2) return {};
    const int near = size <= 11 ? 2 : 3;  // the 3-3 points on small boards, else the 4-4
    const int far = size - 1 - near;
    // Exact only on odd sizes; even boards stop at four stones, so no point on this line is used
    // there. Size 19 gives near 3, far 15, mid 9.
    const int mid = (size - 1) / 2;
    // Corners first (lower-left, upper-right, upper-left, lower-right), then the sides.
    const std::array<BoardXY, 4> corners = {{{near, far}, {far, near}, {near, near}, {far, far}}};
    const BoardXY centre{mid, mid};
    const std::array<BoardXY, 2> leftRight = {{{near, mid}, {far, mid}}};
    const std::array<BoardXY, 2> topBottom = {{{mid, far}, {mid, near}}};

    std::vector<BoardXY> points(corners.begin(), corners.begin() + std::min(count, 4));
    if (count >= 6) points.insert(points.end(), leftRight.begin(), leftRight.end());
    if (count >= 8) points.insert(points.end(), topBottom.begin(), topBottom.end());
    // Five stones are the corners and the centre, six replace the centre with left and right, and
    // seven have both.
    if (count % 2 == 1 && count >= 5) points.push_back(centre);
    return points;
}

}  // namespace igo
