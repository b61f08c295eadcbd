#pragma once
// GTP vertices ("D4", "pass") and colours ("b", "white") against the engine's coordinates:
// columns A..T without I from the left, rows numbered from the bottom; the engine counts
// rows from the top.

#include <optional>
#include <string>
#include <string_view>

namespace igo::gtp {

struct Vertex {
    bool pass = false;
    int x = -1;  // 0-based, to the right
    int y = -1;  // 0-based, downward
};

std::optional<Vertex> ParseVertex(std::string_view text, int boardSize);
std::string FormatVertex(const Vertex& v, int boardSize);

// The engine's colour code (1 white, 2 black) or nothing.
std::optional<int> ParseColour(std::string_view text);

}  // namespace igo::gtp
