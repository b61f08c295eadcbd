/*
 * Converts between the text of vertices and colours and the engine's values, ignoring case on
 * input and answering nothing for text that does not fit the board.
 */
#include "Vertex.h"

#include <cctype>
#include <charconv>

#include "IgoEngine.h"

namespace igo::gtp {
namespace {

constexpr std::string_view kColumns = "ABCDEFGHJKLMNOPQRST";

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Vertex> ParseVertex(std::string_view text, int boardSize) {
    const std::string word = Lower(text);
    if (word == "pass") return Vertex{true, -1, -1};
    if (word.size() < 2 || word.size() > 3) return std::nullopt;
    const size_t column = kColumns.find(char(std::toupper(static_cast<unsigned char>(word[0]))));
    if (column == std::string_view::npos || int(column) >= boardSize) return std::nullopt;
    int row = 0;
    const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), row);
    if (error != std::errc() || end != word.data() + word.size() || row < 1 || row > boardSize)
        return std::nullopt;
    // Row 1 is the bottom line, which is y = boardSize - 1: on 9 lines "D4" becomes x 3, y 5, and
    // FormatVertex reverses this with 9 - 5 = 4.
    return Vertex{false, int(column), boardSize - row};
}

std::string FormatVertex(const Vertex& v, int boardSize) {
    if (v.pass) return "pass";
    return std::string(1, kColumns[size_t(v.x)]) + std::to_string(boardSize - v.y);
}

std::optional<int> ParseColour(std::string_view text) {
    const std::string word = Lower(text);
    if (word == "b" || word == "black") return IGO_SS_BLACK;
    if (word == "w" || word == "white") return IGO_SS_WHITE;
    return std::nullopt;
}

}  // namespace igo::gtp
