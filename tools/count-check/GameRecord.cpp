/*
 * Turns the text of game blocks into GameRecord values and converts between GTP vertex names and
 * board coordinates. ReadGames splits the stream into blocks and hands their lines to ApplyLine,
 * which fills the one record being built. The parsing helpers throw on bad input and ReadGames
 * catches it, so a bad line costs its block and not the whole file. Within a block the size line
 * has to come before the lines with stones, because their vertices are checked against game.size.
 */
#include "GameRecord.h"

#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace countcheck {

namespace {

// GTP skips the letter I, so H is column 7 and J is column 8.
constexpr char kLetters[] = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Rounds instead of truncating, so that a product just below a whole number keeps its tenth: "6.5"
// gives 65. Trailing characters, as in "6.5x", throw.
int ParseTenths(const std::string& text) {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size()) throw std::invalid_argument(text);
    return int(std::lround(value * 10));
}

std::vector<Vertex> ParseVertices(const std::vector<std::string>& words, int size) {
    std::vector<Vertex> out;
    // Starts at 1 because words[0] is the key. A pass is refused since these lists name stones.
    for (size_t i = 1; i < words.size(); ++i) {
        const auto v = ParseVertex(words[i], size);
        if (!v || v->IsPass()) throw std::invalid_argument(words[i]);
        out.push_back(*v);
    }
    return out;
}

Move ParseMove(const std::string& word, int size) {
    if (word.size() < 3 || word[1] != ':' || (word[0] != 'B' && word[0] != 'W'))
        throw std::invalid_argument(word);
    const auto v = ParseVertex(word.substr(2), size);
    if (!v) throw std::invalid_argument(word);
    return Move{word[0] == 'B' ? Colour::kBlack : Colour::kWhite, *v};
}

// Fills `game` from one "key values..." line.
void ApplyLine(const std::vector<std::string>& words, GameRecord& game) {
    const std::string& key = words[0];
    if (key == "size") {
        game.size = std::stoi(words.at(1));
        if (game.size < 2 || game.size > 19) throw std::invalid_argument("size");
    } else if (key == "komi") {
        game.komiTenths = ParseTenths(words.at(1));
    } else if (key == "level") {
        game.level = std::stoi(words.at(1));
        // "level 5 8" sets Black to 5 and White to 8; "level 5" sets both to 5.
        game.whiteLevel = words.size() > 2 ? std::stoi(words[2]) : game.level;
    } else if (key == "handicap") {
        game.handicap = ParseVertices(words, game.size);
    } else if (key == "moves") {
        // Moves are appended, so they may be spread over several lines; a repeated vertex list
        // replaces the earlier one.
        for (size_t i = 1; i < words.size(); ++i) game.moves.push_back(ParseMove(words[i], game.size));
    } else if (key == "score") {
        game.score = words.at(1);
    } else if (key == "dead") {
        game.dead = ParseVertices(words, game.size);
    } else if (key == "seki") {
        game.seki = ParseVertices(words, game.size);
    } else if (key == "semeai") {
        game.semeai = ParseVertices(words, game.size);
    } else {
        throw std::invalid_argument(key);
    }
}

}  // namespace

std::optional<Vertex> ParseVertex(const std::string& text, int size) {
    std::string t;
    for (char c : text) t += char(std::toupper(static_cast<unsigned char>(c)));
    if (t == "PASS") return Vertex{};
    if (t.size() < 2) return std::nullopt;
    int x = -1;
    for (int i = 0; i < size; ++i) {
        if (kLetters[i] == t[0]) x = i;
    }
    int row = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
        row = row * 10 + (t[i] - '0');
        // Leaving inside the loop also keeps a long run of digits from overflowing `row`.
        if (row > size) return std::nullopt;
    }
    if (x < 0 || row < 1) return std::nullopt;
    // GTP counts rows from the bottom, y runs from the top: C7 on 9 lines is x 2, y 2.
    return Vertex{x, size - row};
}

std::string VertexName(Vertex v, int size) {
    if (v.IsPass()) return "pass";
    return std::string(1, kLetters[v.x]) + std::to_string(size - v.y);
}

std::optional<int> ParseScore(const std::string& score) {
    if (score == "0") return 0;
    if (score.size() < 3 || score[1] != '+' || (score[0] != 'B' && score[0] != 'W')) return std::nullopt;
    try {
        const int tenths = ParseTenths(score.substr(2));
        // "W+5.5" gives 55 and "B+12.5" gives -125.
        return score[0] == 'W' ? tenths : -tenths;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<GameRecord> ReadGames(std::istream& in, std::ostream& errors) {
    std::vector<GameRecord> games;
    GameRecord game;
    bool inGame = false;
    bool broken = false;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "game") {
            // Starting afresh here drops a block that never reached its "end".
            game = GameRecord{};
            game.id = words.size() > 1 ? words[1] : "?";
            inGame = true;
            broken = false;
        } else if (!inGame) {
            continue;
        } else if (words[0] == "end") {
            if (!broken) games.push_back(game);
            inGame = false;
        } else if (!broken) {
            try {
                ApplyLine(words, game);
            } catch (const std::exception& e) {
                errors << "game " << game.id << ": cannot read '" << line << "'\n";
                // The rest of the block is passed over without further reports.
                broken = true;
            }
        }
    }
    return games;
}

}  // namespace countcheck
