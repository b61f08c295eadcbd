#pragma once
// A GNU Go game ended by two passes as gnugo_selfplay.py writes it: the moves and GNU Go's
// own count.

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace countcheck {

enum class Colour { kBlack, kWhite };

struct Vertex {
    int x = -1;  // 0-based, to the right
    int y = -1;  // 0-based, downward; both -1 for a pass
    bool IsPass() const { return x < 0; }
    bool operator==(const Vertex&) const = default;
    auto operator<=>(const Vertex&) const = default;
};

struct Move {
    Colour colour = Colour::kBlack;
    Vertex vertex;
};

struct GameRecord {
    std::string id;
    int size = 0;
    int komiTenths = 0;
    int level = 0;                 // Black's GNU Go level
    int whiteLevel = 0;            // White's; the same as Black's in records of one level
    std::vector<Vertex> handicap;  // Black's stones before the first move; White moves first
    std::vector<Move> moves;
    std::string score;           // GNU Go's final_score, e.g. "W+5.5", "B+12.5", "0"
    std::vector<Vertex> dead;    // GNU Go's final_status_list dead
    std::vector<Vertex> seki;    // GNU Go's final_status_list seki
    std::vector<Vertex> semeai;  // dragons GNU Go finds in a capturing race at the end
};

// A GTP vertex ("C7", "pass") on a board of `size` lines; nothing when malformed.
std::optional<Vertex> ParseVertex(const std::string& text, int size);
std::string VertexName(Vertex v, int size);

// Margin in tenths of a point, positive when White wins; nothing when malformed.
std::optional<int> ParseScore(const std::string& score);

// Reads every game block; a malformed block is reported on `errors` and skipped.
std::vector<GameRecord> ReadGames(std::istream& in, std::ostream& errors);

}  // namespace countcheck
