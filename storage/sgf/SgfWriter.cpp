/*
 * Writes a game record as SGF text: one root node with the settings and start stones, then one
 * node for each move in stored order. WriteObstacle has to be asked first, because WriteSgf takes
 * the points and colours as valid and has no way to report a failure.
 */
#include "SgfWriter.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "IgoEngine.h"
#include "SgfPoint.h"

namespace sgf {
namespace {

constexpr std::int32_t MIN_SIZE = 2;
// Up to 19 lines, "tt" is never a point of the board, so no stone can be mistaken for a pass when
// the text is read back.
constexpr std::int32_t MAX_SIZE = 19;

bool HasColour(const MOVE& m) {
    return m.nStoneColor == IGO_SS_BLACK || m.nStoneColor == IGO_SS_WHITE;
}

// SimpleText: ']' and '\' escaped.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        // An unescaped ']' would end the value early, and a single '\' would swallow the character
        // after it: "a]b" becomes "a\]b".
        if (c == ']' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Komi in tenths of a point: 65 -> "6.5", -5 -> "-0.5".
std::string KomiText(std::int32_t tenths) {
    // The sign is handled apart, since -5 / 10 is 0 without a sign and -5 % 10 is negative.
    const std::int32_t magnitude = std::abs(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

// "yyyy-MM-dd HH:mm:ss" gives the SGF date "yyyy-MM-dd"; anything else gives none.
std::optional<std::string> SgfDate(const std::string& stored) {
    // 'd' stands for a digit and '-' for itself. Only the form is compared, not whether the month
    // or day exists.
    constexpr std::string_view shape = "dddd-dd-dd";
    // Keeps the loop from indexing past the end of a shorter text, an empty one included.
    if (stored.size() < shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(stored[i])) != 0;
        if (shape[i] == 'd' ? !digit : stored[i] != shape[i]) return std::nullopt;
    }
    return stored.substr(0, shape.size());
}

// Gives the values row by row, such as "[cg][gc]", or an empty string when there are none; the
// caller then leaves the property out, as a property needs at least one value. Every x and y is
// below the board size, so PointName has a result to dereference.
std::string StartStones(const GameKifuData& k, std::int32_t colour) {
    const std::int32_t size = k.playset.nBoardSize;
    std::string values;
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x)
            if (k.byIniBoard[std::size_t(x + IGO_BOARD_STRIDE * y)] == colour)
                values += "[" + *PointName({x, y}, size) + "]";
    return values;
}

// A pass is tested first because it has no point to name. Any colour but black is written as W, so
// the colours must have been checked before.
std::string MoveNode(const MOVE& m, std::int32_t size) {
    const std::string colour = m.nStoneColor == IGO_SS_BLACK ? "B" : "W";
    return ";" + colour + "[" + (m.isPass() ? std::string() : *PointName({m.x, m.y}, size)) + "]";
}

}  // namespace

std::optional<std::string> WriteObstacle(const GameKifuData& record) {
    const std::int32_t size = record.playset.nBoardSize;
    // Checked first, since the points of the moves are judged against this size.
    if (size < MIN_SIZE || size > MAX_SIZE)
        return "board size " + std::to_string(size) + " has no SGF form here";
    // Starts at 1 because entry 0 is the head, which is not a move.
    for (std::size_t i = 1; i < record.Kifu.size(); ++i) {
        const MOVE& m = record.Kifu[i];
        if (!HasColour(m)) return "move " + std::to_string(i) + " has no stone colour";
        if (!m.isPass() && !PointName({m.x, m.y}, size))
            return "move " + std::to_string(i) + " lies off the board";
    }
    return std::nullopt;
}

std::string WriteSgf(const GameKifuData& record, const GameInfo& info) {
    const PLAY_SETTING& p = record.playset;
    std::string sgf = "(;GM[1]FF[4]CA[UTF-8]AP[igo-slot:1]SZ[" + std::to_string(p.nBoardSize) + "]KM[" +
                      KomiText(p.nGomi) + "]";
    // Left out for an even game.
    if (p.nHandicap > 0) sgf += "HA[" + std::to_string(p.nHandicap) + "]";
    if (std::string black = StartStones(record, IGO_SS_BLACK); !black.empty()) sgf += "AB" + black;
    if (std::string white = StartStones(record, IGO_SS_WHITE); !white.empty()) sgf += "AW" + white;
    sgf += "PB[" + Escaped(info.black) + "]PW[" + Escaped(info.white) + "]";
    if (std::optional<std::string> date = SgfDate(record.date)) sgf += "DT[" + *date + "]";
    sgf += "RU[Japanese]";
    if (info.result) sgf += "RE[" + Escaped(*info.result) + "]";
    if (!info.title.empty()) sgf += "GN[" + Escaped(info.title) + "]";
    sgf += "\n";
    for (std::size_t i = 1; i < record.Kifu.size(); ++i) sgf += MoveNode(record.Kifu[i], p.nBoardSize);
    sgf += ")\n";
    return sgf;
}

}  // namespace sgf
