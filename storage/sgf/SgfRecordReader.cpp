/*
 * Turns the main line of an SGF text into a game record, stopping at the first fault. The root
 * node gives the settings and start stones, then each node gives at most one move. The order
 * matters: the board size has to be known before any point can be read, and the resignation flag
 * depends on the handicap and the last move. The helpers return a Fault, which is empty on success
 * and otherwise holds the message for the caller.
 */
#include "SgfRecordReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "IgoEngine.h"
#include "SgfPoint.h"
#include "SgfTree.h"

namespace sgf {
namespace {

using Fault = std::optional<std::string>;

// In tenths, so the whole part of a komi may be at most 1000 points.
constexpr std::int32_t MAX_KOMI_TENTHS = 10000;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A whole number from low to high, with white space around it allowed. The text must be used up to
// its end, so "19x" and "19:19" give nothing, as do an empty text and a number too large for 32
// bits.
std::optional<std::int32_t> Number(std::string_view text, std::int32_t low, std::int32_t high) {
    text = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// "6.5", "7", "-0.5", "6.50": komi in tenths; nothing for finer or larger values.
std::optional<std::int32_t> KomiTenths(std::string_view text) {
    text = Trimmed(text);
    // The sign is taken off first, because the whole part of "-0.5" is 0 and could not carry it.
    // The rest gives 0 * 10 + 5 = 5, and the sign makes it -5.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // ".5" has no whole part and counts as 0; "7." has no fraction and gives 70. A lone "." or an
    // empty text was refused above.
    const std::optional<std::int32_t> points = whole.empty() ? 0 : Number(whole, 0, MAX_KOMI_TENTHS / 10);
    // Number alone would let through a second sign or a space after the sign, as in "--0" or "-
    // 5"; only digits may stand here.
    if (!points || whole.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    if (fraction.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Digits after the first decimal must be zeros: "6.50" is 65 tenths, while "6.25" has no exact
    // value in tenths.
    if (fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string_view::npos)
        return std::nullopt;
    const std::int32_t tenths = *points * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
    return negative ? -tenths : tenths;
}

// nullptr means either no such property or one with several values. A caller that must tell these
// apart also asks Find, as MoveOf does.
const std::string* SingleValue(const Node& node, std::string_view ident) {
    const Property* p = Find(node, ident);
    return p && p->values.size() == 1 ? &p->values.front() : nullptr;
}

// A property the root may lack; a present one must have one value that `read` accepts.
template <class Read>
Fault ReadOptional(const Node& root, std::string_view ident, Read read) {
    // An absent property is no fault and `read` is not called, so the field keeps the value it had
    // before.
    const Property* p = Find(root, ident);
    if (!p) return std::nullopt;
    if (p->values.size() != 1 || !read(p->values.front())) return std::string(ident) + " is not understood";
    return std::nullopt;
}

// "cc" or the rectangle "aa:cc" of FF[4].
Fault AddStones(std::string_view value, std::int32_t size, std::int32_t colour, GameKifuData& record) {
    // Without a colon, substr takes the whole value and both corners are the same point, so a
    // single stone is a rectangle of one. "aa:cc" covers 3 by 3 points.
    const std::size_t colon = value.find(':');
    const std::optional<Point> from = PointNamed(value.substr(0, colon), size);
    const std::optional<Point> to =
        colon == std::string_view::npos ? from : PointNamed(value.substr(colon + 1), size);
    if (!from || !to) return "a start stone [" + std::string(value) + "] is off the board";
    // min and max let the two corners come in either order.
    for (std::int32_t y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y)
        for (std::int32_t x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x) {
            std::uint8_t& point = record.byIniBoard[std::size_t(x + IGO_BOARD_STRIDE * y)];
            // This also refuses a point listed twice in one colour, or covered by two rectangles
            // that overlap.
            if (point != IGO_SS_EMPTY) return std::string("a start point holds two stones");
            point = std::uint8_t(colour);
        }
    return std::nullopt;
}

// Both colours go onto the same board, so a point in both AB and AW is caught while the white
// stones are added. The board size must already be set.
Fault ReadStartStones(const Node& root, GameKifuData& record) {
    for (const auto& [ident, colour] : {std::pair{"AB", IGO_SS_BLACK}, std::pair{"AW", IGO_SS_WHITE}}) {
        const Property* p = Find(root, ident);
        if (!p) continue;
        for (const std::string& value : p->values)
            if (Fault fault = AddStones(value, record.playset.nBoardSize, colour, record)) return fault;
    }
    return std::nullopt;
}

// Fills in the settings the root names. The lambdas write to `p` only once a value has been
// accepted, and the messages for GM and FF replace the general one of ReadOptional.
Fault ReadSettings(const Node& root, PLAY_SETTING& p) {
    if (Fault f = ReadOptional(root, "GM", [](const std::string& v) { return Number(v, 1, 1).has_value(); }))
        return std::string("not a game of Go (GM)");
    if (Fault f = ReadOptional(root, "FF", [](const std::string& v) { return Number(v, 1, 4).has_value(); }))
        return std::string("an unknown file format (FF)");
    // Set before SZ is read, so that it stands when the property is absent.
    p.nBoardSize = 19;
    if (Fault f = ReadOptional(root, "SZ", [&](const std::string& v) {
            // The range is wider than the sizes accepted below, so that SZ[15] is reported as a
            // board of 15 lines and not as a value that is not understood.
            const std::optional<std::int32_t> size = Number(v, 1, 52);
            if (size) p.nBoardSize = *size;
            return size.has_value();
        }))
        return f;
    if (p.nBoardSize != 9 && p.nBoardSize != 13 && p.nBoardSize != 19)
        return "a board of " + std::to_string(p.nBoardSize) + " lines";
    if (Fault f = ReadOptional(root, "KM", [&](const std::string& v) {
            const std::optional<std::int32_t> komi = KomiTenths(v);
            if (komi) p.nGomi = *komi;
            return komi.has_value();
        }))
        return f;
    return ReadOptional(root, "HA", [&](const std::string& v) {
        const std::optional<std::int32_t> stones = Number(v, 0, IGO_BOARD_CELLS);
        // One stone is no handicap: Black still moves first.
        if (stones) p.nHandicap = *stones >= 2 ? *stones : 0;
        return stones.has_value();
    });
}

// Both players are people; the computer fields are the ones a new game gets, so that hints work.
void SetPlayers(PLAY_SETTING& p) {
    p.nBlackPlayer = IGO_SS_MAN;
    p.nWhitePlayer = IGO_SS_MAN;
    p.nComLevel = std::int32_t(IGO_MAX_LEVEL);
    p.nMasterEngine = std::int32_t(IGO_SS_ENGINE5_1) + std::int32_t(IGO_MAX_LEVEL);
    p.nRule = IGO_SS_RULE_JAPAN;
}

// Has three outcomes: a move, no move with `fault` left empty (a node with only a comment, say),
// or no move with `fault` set. The caller must look at `fault` before it takes an empty result for
// a node without a move.
std::optional<MOVE> MoveOf(const Node& node, std::int32_t size, std::string& fault) {
    const std::string* black = SingleValue(node, "B");
    const std::string* white = SingleValue(node, "W");
    // A property that Find sees but SingleValue does not return has several values, as in
    // B[aa][bb].
    if ((Find(node, "B") && !black) || (Find(node, "W") && !white) || (black && white)) {
        fault = "a node with more than one move";
        return std::nullopt;
    }
    if (!black && !white) return std::nullopt;
    const std::string& value = black ? *black : *white;
    MOVE move;
    move.nStoneColor = std::int16_t(black ? IGO_SS_BLACK : IGO_SS_WHITE);
    // Has to come before PointNamed, which finds no point for an empty value or for "tt" on these
    // boards and would make the pass a fault.
    if (IsPassValue(value, size)) {
        move.x = move.y = -1;
        return move;
    }
    const std::optional<Point> point = PointNamed(value, size);
    if (!point) {
        fault = "a move [" + value + "] off the board";
        return std::nullopt;
    }
    move.x = std::int16_t(point->x);
    move.y = std::int16_t(point->y);
    return move;
}

Fault ReadMoves(const std::vector<Node>& nodes, GameKifuData& record) {
    // Entry 0 is a head and not a move, so move n stands at index n.
    record.Kifu.assign(1, MOVE());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The root is exempt, since its stones are the start position that ReadStartStones has
        // read. A move in the root is still taken.
        if (i > 0 && (Find(nodes[i], "AB") || Find(nodes[i], "AW") || Find(nodes[i], "AE")))
            return std::string("stones set up after the start");
        std::string fault;
        std::optional<MOVE> move = MoveOf(nodes[i], record.playset.nBoardSize, fault);
        if (!fault.empty()) return fault;
        if (!move) continue;
        // The size counts the head too, so a size above the capacity means that the full number of
        // moves is already stored and this one would be one too many.
        if (record.Kifu.size() > std::size_t(IGO_KIFU_CAPACITY))
            return std::string("more moves than a record holds");
        move->nStoneNum = std::int16_t(record.Kifu.size());
        record.Kifu.push_back(*move);
    }
    // The head holds the number of moves, while kifuSize counts the head as well: after three
    // moves they are 3 and 4.
    const std::size_t moves = record.Kifu.size() - 1;
    record.Kifu.front().nStoneNum = std::int16_t(moves);
    record.Kifu.front().nTime = 1;
    record.kifuSize = std::int32_t(record.Kifu.size());
    return std::nullopt;
}

// The side to move once every move is played: the resigning side in the engine's terms.
std::int32_t ColourToMoveAtEnd(const GameKifuData& record) {
    // Goes by the colour of the last move, a pass included, and not by the number of moves, since
    // a file may give one side two moves in a row.
    if (record.Kifu.size() > 1)
        return record.Kifu.back().nStoneColor == IGO_SS_BLACK ? IGO_SS_WHITE : IGO_SS_BLACK;
    // With no moves, White begins a handicap game and Black any other.
    return record.playset.nHandicap >= 2 ? IGO_SS_WHITE : IGO_SS_BLACK;
}

// RE[W+R] (or W+Resign): Black resigned, which the record can say when Black is to move.
bool ResignedAtEnd(const Node& root, const GameKifuData& record) {
    const std::string* result = SingleValue(root, "RE");
    if (!result) return false;
    const std::string_view text = Trimmed(*result);
    // Only these exact spellings count; a result by points, such as "B+2.5", sets no flag.
    if (text != "B+R" && text != "W+R" && text != "B+Resign" && text != "W+Resign") return false;
    const std::int32_t loser = text.front() == 'B' ? IGO_SS_WHITE : IGO_SS_BLACK;
    // W+R after a last move by Black gives false: Black lost, but White is to move, and the flag
    // could only be read as White resigning.
    return loser == ColourToMoveAtEnd(record);
}

}  // namespace

std::variant<GameKifuData, std::string> ReadGameRecord(std::string_view text) {
    std::variant<std::vector<Node>, std::string> parsed = ParseMainLine(text);
    if (std::string* fault = std::get_if<std::string>(&parsed)) return *fault;
    // The calls of front() below rely on ParseMainLine refusing a tree without nodes.
    const std::vector<Node>& nodes = std::get<std::vector<Node>>(parsed);
    GameKifuData record;
    if (Fault f = ReadSettings(nodes.front(), record.playset)) return *f;
    SetPlayers(record.playset);
    if (Fault f = ReadStartStones(nodes.front(), record)) return *f;
    if (Fault f = ReadMoves(nodes, record)) return *f;
    // Needs the handicap and the complete move list, so it follows ReadSettings and ReadMoves.
    record.toryo = ResignedAtEnd(nodes.front(), record) ? 1 : 0;
    record.gameStatus = IGO_SS_ST_REPLAY;
    record.SetName(std::string(TWO_PLAYER_TITLE));
    return record;
}

}  // namespace sgf
