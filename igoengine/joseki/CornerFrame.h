#pragma once

#include <array>
#include <cstdint>

namespace igo::joseki {

constexpr int kBoardLines = 19;
constexpr int kBoardPoints = kBoardLines * kBoardLines;

// A corner is matched on the window of the kWindow lines nearest both of its edges.
// Local coordinates (a, b) count from the corner: a along one edge, b along the other,
// both 0 on the first line.
constexpr int kWindow = 10;
constexpr int kWindowPoints = kWindow * kWindow;

constexpr int LocalIndex(int a, int b) {
    return a + kWindow * b;
}

struct BoardPoint {
    int x;
    int y;
};

// One of the eight ways to lay the local window onto the board: which corner, and
// whether the local axes are swapped (the reflection through the corner's diagonal).
class CornerFrame {
  public:
    constexpr CornerFrame(bool mirrorX, bool mirrorY, bool transpose)
        : m_bMirrorX(mirrorX), m_bMirrorY(mirrorY), m_bTranspose(transpose) {}

    constexpr BoardPoint ToBoard(int a, int b) const {
        const int u = m_bTranspose ? b : a;
        const int v = m_bTranspose ? a : b;
        return {m_bMirrorX ? kBoardLines - 1 - u : u, m_bMirrorY ? kBoardLines - 1 - v : v};
    }

    constexpr BoardPoint ToBoard(int localIndex) const {
        return ToBoard(localIndex % kWindow, localIndex / kWindow);
    }

  private:
    bool m_bMirrorX;
    bool m_bMirrorY;
    bool m_bTranspose;
};

// All eight symmetries of the board, two per corner.
constexpr std::array<CornerFrame, 8> kCornerFrames = {
    CornerFrame(false, false, false), CornerFrame(false, false, true), CornerFrame(true, false, false),
    CornerFrame(true, false, true),   CornerFrame(false, true, false), CornerFrame(false, true, true),
    CornerFrame(true, true, false),   CornerFrame(true, true, true),
};

}  // namespace igo::joseki
