/*
 * Turns SGF text into a GameRecord and back. ParseSgf first has Reader split the text into nodes,
 * each a map from property name to its values, then takes size, komi and handicap from the first
 * node, and then walks the nodes for stones, side to move and moves. The size has to be known
 * before any point is converted, because it decides which points are on the board. A failure at
 * any stage ends the parse with an error text and no record. WriteSgf goes the other way and puts
 * the set-up into a single root node with one node per move after it.
 */
#include "Sgf.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "IgoEngine.h"

namespace igo::gtp {
namespace {

using Properties = std::map<std::string, std::vector<std::string>>;

// Reads the nodes of the first variation: every property with its values, node by node.
class Reader {
  public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::vector<Properties>> MainLine() {
        SkipSpace();
        if (!Take('(')) return Fail("no game tree");
        std::vector<Properties> nodes;
        int depth = 1;
        bool inFirstVariation = true;
        // The first ')' ends the collecting but not the reading: in "(;a(;b)(;c))" the nodes a and
        // b are kept, while c is still parsed and can fail the whole record. Reading stops at the
        // ')' that brings the depth to 0, so text after it is not looked at.
        while (depth > 0) {
            SkipSpace();
            if (pos_ >= text_.size()) return Fail("the game tree is not closed");
            const char c = text_[pos_++];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
                inFirstVariation = false;  // later variations are skipped
            } else if (c == ';') {
                Properties node;
                if (!ReadNode(node)) return std::nullopt;
                if (inFirstVariation) nodes.push_back(std::move(node));
            } else {
                return Fail("unexpected character");
            }
        }
        if (nodes.empty()) return Fail("no node");
        return nodes;
    }

    const std::string& Error() const { return error_; }

  private:
    // Returns nullopt so that a caller can store the reason and leave in one statement.
    std::nullopt_t Fail(std::string why) {
        error_ = std::move(why);
        return std::nullopt;
    }
    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool Take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool ReadNode(Properties& node) {
        for (;;) {
            SkipSpace();
            std::string name;
            while (pos_ < text_.size() && std::isupper(static_cast<unsigned char>(text_[pos_])))
                name += text_[pos_++];
            // No capital letter here means the node is over; the character stays unread for
            // MainLine, which accepts ';', '(' or ')' and refuses the rest.
            if (name.empty()) return true;
            SkipSpace();
            // A name repeated within a node adds its values to the earlier ones.
            std::vector<std::string>& values = node[name];
            while (Take('[')) {
                std::optional<std::string> value = ReadValue();
                if (!value) {
                    Fail("a value is not closed");
                    return false;
                }
                values.push_back(std::move(*value));
                SkipSpace();
            }
            // Guarantees at least one value per property, which lets the code below use second[0]
            // without a check.
            if (values.empty()) {
                Fail("property " + name + " without a value");
                return false;
            }
        }
    }
    std::optional<std::string> ReadValue() {
        std::string value;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == ']') return value;
            // A backslash makes the next character literal, so "a\]b" reads as "a]b" and does not
            // end at the first bracket.
            if (c == '\\' && pos_ < text_.size()) {
                value += text_[pos_++];
            } else {
                value += c;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "19" passes, while "19x" and an empty value do not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Vertex> SgfPoint(const std::string& value, int size) {
    // On up to 19 lines "tt" lies off the board, as 't' - 'a' is 19, so it can stand for a pass;
    // on a larger board it is an ordinary point.
    if (value.empty() || (value == "tt" && size <= 19)) return Vertex{true, -1, -1};
    if (value.size() != 2) return std::nullopt;
    const int x = value[0] - 'a', y = value[1] - 'a';
    if (x < 0 || y < 0 || x >= size || y >= size) return std::nullopt;
    return Vertex{false, x, y};
}

// AB / AW values: points or FF[4] rectangles "aa:cc".
bool AddStones(const std::vector<std::string>& values, int size, std::vector<Vertex>& stones) {
    for (const std::string& value : values) {
        const size_t colon = value.find(':');
        // Without a colon, substr(0, npos) is the whole value and both corners are the same point.
        const auto from = SgfPoint(value.substr(0, colon), size);
        const auto to = colon == std::string::npos ? from : SgfPoint(value.substr(colon + 1), size);
        // A pass has coordinates of -1 and must not reach the loops below.
        if (!from || !to || from->pass || to->pass) return false;
        // The corners may come in either order: "cc:aa" gives the same 9 stones as "aa:cc".
        for (int y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y)
            for (int x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x)
                stones.push_back({false, x, y});
    }
    return true;
}

SgfResult Failed(std::string why) {
    return {std::nullopt, std::move(why)};
}

std::optional<double> ToReal(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; a NaN would get past the komi range test, since
    // comparing it with 1000 is false.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Fills the caller's record in place; the copy in the result tells success from failure.
// Properties that are absent leave the record's defaults alone.
SgfResult ReadRoot(const Properties& root, GameRecord& record) {
    if (auto gm = root.find("GM"); gm != root.end() && gm->second[0] != "1")
        return Failed("not a game of Go");
    if (auto sz = root.find("SZ"); sz != root.end()) {
        const auto size = ToInt(sz->second[0]);
        if (!size || *size < 2 || *size > IGO_BOARD_STRIDE) return Failed("unacceptable board size");
        record.boardSize = *size;
    }
    if (auto km = root.find("KM"); km != root.end()) {
        const auto komi = ToReal(km->second[0]);
        if (!komi || std::abs(*komi) > 1000) return Failed("bad komi");
        // Komi is held in whole tenths, rounded to the nearest: 6.5 becomes 65. The limit of 1000
        // checked above keeps this well inside an int.
        record.komiTenths = int(std::lround(*komi * 10));
    }
    if (auto ha = root.find("HA"); ha != root.end()) {
        const auto handicap = ToInt(ha->second[0]);
        if (!handicap || *handicap < 0) return Failed("bad handicap");
        record.handicap = *handicap;
    }
    return {record, {}};
}

}  // namespace

SgfResult ParseSgf(std::string_view text) {
    Reader reader(text);
    const auto nodes = reader.MainLine();
    if (!nodes) return Failed(reader.Error());
    GameRecord record;
    if (SgfResult root = ReadRoot(nodes->front(), record); !root.record) return root;
    for (const Properties& node : *nodes) {
        const bool setUp = node.count("AB") || node.count("AW") || node.count("AE");
        // The record keeps set-up stones apart from the moves, so it could not tell that stones
        // were added halfway through the game.
        if (setUp && !record.moves.empty()) return Failed("set-up stones after the first move");
        if (node.count("AE")) return Failed("stones taken off by set-up");
        if (auto ab = node.find("AB");
            ab != node.end() && !AddStones(ab->second, record.boardSize, record.black))
            return Failed("bad point");
        if (auto aw = node.find("AW");
            aw != node.end() && !AddStones(aw->second, record.boardSize, record.white))
            return Failed("bad point");
        // Once a move has been recorded, PL is ignored without an error.
        if (auto pl = node.find("PL"); pl != node.end() && record.moves.empty()) {
            const std::optional<int> colour = ParseColour(pl->second[0]);
            if (!colour) return Failed("bad player");
            record.toMove = colour;
        }
        // Should one node hold both B and W, Black's move is recorded first, whatever their order
        // in the text.
        for (const auto& [name, colour] :
             {std::pair{"B", int(IGO_SS_BLACK)}, std::pair{"W", int(IGO_SS_WHITE)}}) {
            const auto move = node.find(name);
            if (move == node.end()) continue;
            const std::optional<Vertex> vertex = SgfPoint(move->second[0], record.boardSize);
            if (!vertex) return Failed("bad move");
            record.moves.push_back({colour, *vertex});
        }
    }
    return {record, {}};
}

namespace {

std::string Point(const Vertex& v) {
    // An empty value is a pass on any board size, and SgfPoint reads it back as one.
    if (v.pass) return "";
    return {char('a' + v.x), char('a' + v.y)};
}

std::string Komi(int tenths) {
    // The sign is written separately because -5 / 10 is 0 and would lose it: -5 gives "-0.5", 65
    // gives "6.5" and 70 gives "7".
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(std::abs(tenths) / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::abs(tenths) % 10);
    return text;
}

void AddList(std::string& out, const char* name, const std::vector<Vertex>& stones) {
    // A name with no value after it would be refused by ReadNode.
    if (stones.empty()) return;
    out += name;
    for (const Vertex& v : stones) out += "[" + Point(v) + "]";
}

}  // namespace

std::string WriteSgf(const GameRecord& record) {
    std::string out = "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(record.boardSize) + "]KM[" +
                      Komi(record.komiTenths) + "]";
    if (record.handicap > 0) out += "HA[" + std::to_string(record.handicap) + "]";
    AddList(out, "AB", record.black);
    AddList(out, "AW", record.white);
    // Without a side to move no PL is written, so reading the text back leaves it unset too.
    if (record.toMove) out += *record.toMove == IGO_SS_WHITE ? "PL[W]" : "PL[B]";
    for (const RecordedMove& m : record.moves) {
        out += m.colour == IGO_SS_BLACK ? "\n;B[" : "\n;W[";
        out += Point(m.vertex) + "]";
    }
    return out + ")\n";
}

}  // namespace igo::gtp
