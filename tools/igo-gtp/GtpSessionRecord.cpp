// Handicap placement and the game record as an SGF file.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "FreeHandicap.h"
#include "GtpArgs.h"
#include "GtpSession.h"
#include "Sgf.h"

namespace igo::gtp {
namespace {

// 4 MiB, that is 4194304 bytes.
constexpr std::uintmax_t kLargestRecord = 4 << 20;

// The same rule as in FixedHandicap, so the two must change together. 0 tells PlaceFreeHandicap to
// use no fixed points.
int FixedHandicapMost(int size) {
    return size < 7 ? 0 : (size % 2 == 1 ? 9 : 4);
}

std::string VertexList(const std::vector<Vertex>& stones, int size) {
    std::string text;
    for (const Vertex& v : stones) text += FormatVertex(v, size) + " ";
    if (!text.empty()) text.pop_back();
    return text;
}

// The file's text when it is a readable regular file of a record's size.
std::optional<std::string> ReadRecordFile(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path(name);
    // With the error_code overloads a bad path yields a refusal instead of an exception.
    // Directories and devices stop here.
    if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before reading, so a huge file is never pulled into memory.
    if (error || size > kLargestRecord) return std::nullopt;
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void GtpSession::RegisterRecordCommands() {
    handlers_["loadsgf"] = [this](const Args& a) { return LoadSgf(a); };
    handlers_["printsgf"] = [this](const Args& a) { return PrintSgf(a); };
}

// Fixed points come first and SpreadStones adds what is missing: 12 stones on 19 lines are 9 fixed
// and 3 spread. On 5 lines there are no fixed points and all are spread.
GtpSession::Reply GtpSession::PlaceFreeHandicap(const Args& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<int> stones = ParseInt(args[0]);
    if (!stones) return Fail("syntax error");
    if (!BoardEmpty()) return Fail("board not empty");
    const int size = engine_.BoardSize();
    // At least one point must stay free, which SpreadStones asks for too: 9 lines allow 2 to 80
    // stones.
    if (*stones < 2 || *stones >= size * size) return Fail("invalid number of stones");
    std::vector<Vertex> placed;
    if (FixedHandicapMost(size) >= 2)
        placed = engine_.PlaceHandicap(std::min(*stones, FixedHandicapMost(size)));
    placed = SpreadStones(placed, *stones, size);
    // Hands over the full list, the fixed stones included.
    engine_.SetFreeHandicap(placed);
    return Ok(VertexList(placed, size));
}

// The whole list is checked before the engine is touched, so a bad vertex anywhere leaves the
// board as it was.
GtpSession::Reply GtpSession::SetFreeHandicap(const Args& args) {
    const int size = engine_.BoardSize();
    if (!BoardEmpty()) return Fail("board not empty");
    if (args.size() < 2 || int(args.size()) >= size * size) return Fail("bad vertex list");
    std::vector<Vertex> stones;
    std::set<std::pair<int, int>> seen;
    for (const std::string& word : args) {
        const std::optional<Vertex> v = ParseVertex(word, size);
        // insert reports false for a point already seen, so a duplicate fails like a pass or an
        // unreadable vertex.
        if (!v || v->pass || !seen.insert({v->x, v->y}).second) return Fail("bad vertex list");
        stones.push_back(*v);
    }
    engine_.SetFreeHandicap(stones);
    return Ok();
}

GtpSession::Reply GtpSession::LoadSgf(const Args& args) {
    if (args.empty() || args.size() > 2) return Fail("syntax error");
    std::optional<int> moveNumber;
    if (args.size() == 2) {
        moveNumber = ParseInt(args[1]);
        // Move numbers start at 1, which loads no moves and leaves the set-up position; 0 would
        // wrap round when turned into a size below.
        if (!moveNumber || *moveNumber < 1) return Fail("syntax error");
    }
    const std::optional<std::string> text = ReadRecordFile(args[0]);
    if (!text) return Fail("cannot load file");
    const SgfResult parsed = ParseSgf(*text);
    // The file is parsed in full before the engine is asked to load it, so a malformed record does
    // not disturb the current game.
    if (!parsed.record) return Fail("cannot load file: " + parsed.error);
    // The position before move `moveNumber`: its first moveNumber - 1 moves.
    const size_t moves = moveNumber ? size_t(*moveNumber - 1) : parsed.record->moves.size();
    if (!engine_.Load(*parsed.record, moves)) return Fail("cannot load file: an illegal move");
    // The answer names the side to move in the loaded position.
    return Ok(engine_.Turn() == IGO_SS_BLACK ? "black" : "white");
}

GtpSession::Reply GtpSession::PrintSgf(const Args& args) {
    if (!args.empty()) return Fail("syntax error");
    return Ok(WriteSgf(engine_.Record()));
}

}  // namespace igo::gtp
