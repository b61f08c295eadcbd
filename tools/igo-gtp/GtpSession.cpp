/*
 * Maps GTP command names to member functions and carries out those that concern the game itself.
 * Run parses a line and looks its name up in two tables: a handler returns one Reply, which Run
 * formats, while a streamer writes its own output as it goes. The handlers share one engine, which
 * holds the position and the record, and one clock, which is read before a search and charged
 * after it. Serve feeds Run from a queue, Handle from a single string.
 */
#include "GtpSession.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Cleanup.h"
#include "GtpArgs.h"

namespace igo::gtp {
namespace {

constexpr const char* kName = "IgoEngine";
constexpr const char* kVersion = "1.0";
// The engine's record has room for IGO_KIFU_CAPACITY moves; the game cannot go on past it.
const std::string kRecordFull =
    "game too long: the record holds " + std::to_string(IGO_KIFU_CAPACITY) + " moves";

// The sign names the winner, positive for White, and the digits are put together from integers, so
// no rounding creeps in: 65 gives "W+6.5", -30 gives "B+3", 0 gives "0".
std::string FormatMargin(int marginTenths) {
    if (marginTenths == 0) return "0";
    const int tenths = std::abs(marginTenths);
    std::string text = marginTenths > 0 ? "W+" : "B+";
    text += std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

char StoneChar(uint8_t c) {
    return c == IGO_SS_BLACK ? 'X' : c == IGO_SS_WHITE ? 'O' : '.';
}

}  // namespace

// The handlers registered here capture `this`. That holds because the session can be neither
// copied nor moved: it owns a unique_ptr and declares its destructor.
GtpSession::GtpSession(int level, const std::vector<uint8_t>& book, SearchBudget limit)
    : book_(book), engine_(level, book), limit_(limit) {
    Register();
}

GtpSession::~GtpSession() = default;

void GtpSession::Register() {
    handlers_["protocol_version"] = [](const Args&) { return Ok("2"); };
    handlers_["name"] = [](const Args&) { return Ok(kName); };
    handlers_["version"] = [](const Args&) { return Ok(kVersion); };
    handlers_["known_command"] = [this](const Args& a) {
        if (a.size() != 1) return Fail("syntax error");
        // Looked up when the command runs, so commands registered after this one are found too.
        return Ok(handlers_.count(a[0]) || streamers_.count(a[0]) ? "true" : "false");
    };
    handlers_["list_commands"] = [this](const Args&) {
        std::string text;
        // The newline after the last name is dropped by FormatResponse.
        for (const std::string& name : CommandNames()) text += name + "\n";
        return Ok(text);
    };
    handlers_["quit"] = [this](const Args&) {
        // Only sets a flag: Serve reads it after the reply has been written, so the controller
        // still gets its answer.
        quit_ = true;
        return Ok();
    };
    RegisterGameCommands();
    RegisterRecordCommands();
    RegisterClockCommands();
    RegisterAnalysisCommands();
}

void GtpSession::RegisterGameCommands() {
    handlers_["boardsize"] = [this](const Args& a) { return BoardSize(a); };
    handlers_["clear_board"] = [this](const Args&) {
        engine_.NewGame(engine_.BoardSize());
        return Ok();
    };
    handlers_["komi"] = [this](const Args& a) { return Komi(a); };
    handlers_["fixed_handicap"] = [this](const Args& a) { return FixedHandicap(a); };
    handlers_["place_free_handicap"] = [this](const Args& a) { return PlaceFreeHandicap(a); };
    handlers_["set_free_handicap"] = [this](const Args& a) { return SetFreeHandicap(a); };
    handlers_["play"] = [this](const Args& a) { return Play(a); };
    handlers_["genmove"] = [this](const Args& a) { return GenMove(a, false); };
    handlers_["kgs-genmove_cleanup"] = [this](const Args& a) { return GenMove(a, true); };
    handlers_["undo"] = [this](const Args&) { return engine_.Undo() ? Ok() : Fail("cannot undo"); };
    handlers_["showboard"] = [this](const Args&) { return ShowBoard(); };
    handlers_["final_score"] = [this](const Args&) { return FinalScore(); };
    handlers_["final_status_list"] = [this](const Args& a) { return FinalStatusList(a); };
    handlers_["igo-level"] = [this](const Args& a) { return Level(a); };
}

std::vector<std::string> GtpSession::CommandNames() const {
    std::vector<std::string> names;
    for (const auto& entry : handlers_) names.push_back(entry.first);
    for (const auto& entry : streamers_) names.push_back(entry.first);
    // Each map is sorted by itself, but the two lists joined are not.
    std::sort(names.begin(), names.end());
    return names;
}

// A line without a command gets no answer at all. Any other line gets a response that carries its
// id, also when the name is unknown.
void GtpSession::Run(std::string_view line, const Output& output) {
    const std::optional<Command> command = ParseCommand(line);
    if (!command) return;
    // Streamers come first and get the whole Command, since they write the response head, id
    // included, themselves.
    if (const auto streamer = streamers_.find(command->name); streamer != streamers_.end()) {
        streamer->second(*command, output);
        return;
    }
    const auto handler = handlers_.find(command->name);
    if (handler == handlers_.end()) {
        output.write(FormatResponse(command->id, false, "unknown command"));
        return;
    }
    const Reply reply = handler->second(command->args);
    output.write(FormatResponse(command->id, reply.success, reply.text));
}

std::string GtpSession::Handle(std::string_view line) {
    std::string answer;
    // Saying at once that the next command has come ends an analysis after its first round; with
    // false it would never return.
    Run(line, Output{[&](std::string_view text) { answer += text; },
                     [](std::chrono::steady_clock::time_point) { return true; }});
    return answer;
}

void Serve(GtpSession& session, LineQueue& input, const std::function<void(std::string_view)>& write) {
    // Lets a running analysis watch the same queue: the wait only tells it to stop, and the loop
    // below then pops the line and runs it.
    const Output output{
        write, [&](std::chrono::steady_clock::time_point until) { return input.WaitForLine(until); }};
    while (!session.QuitRequested()) {
        const std::optional<std::string> line = input.Pop();
        // The queue has closed, so the session ends without a quit.
        if (!line) return;
        session.Run(*line, output);
    }
}

GtpSession::Reply GtpSession::BoardSize(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<int> size = ParseInt(args[0]);
    if (!size) return Fail("syntax error");
    // The upper bound is the stride of the engine's board arrays; a wider board would not fit its
    // rows.
    if (*size < 2 || *size > IGO_BOARD_STRIDE) return Fail("unacceptable size");
    engine_.NewGame(*size);
    return Ok();
}

GtpSession::Reply GtpSession::Komi(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<double> komi = ParseFloat(args[0]);
    // The bound keeps the tenths within ±10000, far inside an int.
    if (!komi || std::abs(*komi) > 1000) return Fail("syntax error");
    // Komi is kept in whole tenths: 7.5 becomes 75, -0.5 becomes -5. Rounding matters because a
    // product such as 6.999… would otherwise be cut to 6.
    engine_.SetKomiTenths(int(std::lround(*komi * 10)));
    return Ok();
}

GtpSession::Reply GtpSession::FixedHandicap(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<int> stones = ParseInt(args[0]);
    if (!stones) return Fail("syntax error");
    if (engine_.MoveCount() > 0) return Fail("board not empty");
    const int size = engine_.BoardSize();
    // Zero on boards under 7 lines makes the next test refuse every count, as 2 is already too
    // many. Even sizes have no middle line and stop at 4 stones.
    const int most = size < 7 ? 0 : (size % 2 == 1 ? 9 : 4);
    if (*stones < 2 || *stones > most) return Fail("invalid number of stones");
    std::string text;
    // The engine chooses the points; the controller learns them from this answer and must set up
    // the same stones.
    for (const Vertex& v : engine_.PlaceHandicap(*stones)) text += FormatVertex(v, size) + " ";
    if (!text.empty()) text.pop_back();
    return Ok(text);
}

GtpSession::Reply GtpSession::Play(const std::vector<std::string>& args) {
    if (args.size() != 2) return Fail("syntax error");
    const std::optional<int> colour = ParseColour(args[0]);
    const std::optional<Vertex> vertex = ParseVertex(args[1], engine_.BoardSize());
    if (!colour || !vertex) return Fail("syntax error");
    // Asked before the move is tried, so that a full record is not reported as an illegal move.
    if (engine_.RecordFull()) return Fail(kRecordFull);
    if (engine_.Play(*colour, *vertex) < 0) return Fail("illegal move");
    return Ok();
}

// Both tests are needed: set-up stones stand on the board without being moves, and a pass is a
// move that leaves no stone.
bool GtpSession::BoardEmpty() const {
    const Board361 stones = engine_.Position();
    return engine_.MoveCount() == 0 &&
           std::all_of(stones.begin(), stones.end(), [](uint8_t c) { return c == IGO_SS_EMPTY; });
}

// The tighter of the session's own limit and the clock wins. A limit of 0 means none, so it must
// not enter the minimum: 500 with a clock of 2000 gives 500, 0 with 2000 gives 2000.
SearchBudget GtpSession::BudgetFor(int colour) const {
    SearchBudget budget = limit_;
    const Board361 stones = engine_.Position();
    const int size = engine_.BoardSize();
    // Counts stones over the whole array, which relies on cells beyond a smaller board being
    // empty.
    const int empty = size * size - int(std::count_if(stones.begin(), stones.end(),
                                                      [](uint8_t c) { return c != IGO_SS_EMPTY; }));
    if (const std::optional<int> clock = clock_.MoveMillis(colour, empty))
        budget.millis = budget.millis > 0 ? std::min(budget.millis, *clock) : *clock;
    return budget;
}

// The budget is worked out from the clock as it stood before the search, and the time the search
// really took is charged afterwards. Outside cleanup the list of moves to play instead of a pass
// is empty.
GtpSession::Reply GtpSession::GenMove(const Args& args, bool cleanup) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<int> colour = ParseColour(args[0]);
    if (!colour) return Fail("syntax error");
    // In cleanup the opponent's dead stones come off before the game may end.
    const std::vector<Vertex> insteadOfPass =
        cleanup ? CleanupMoves(engine_.Position(), engine_.Territory(), engine_.BoardSize(), *colour)
                : std::vector<Vertex>{};
    // A steady clock, so a change of the system time cannot distort what the side is charged.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Vertex> move = engine_.GenMove(*colour, BudgetFor(*colour), insteadOfPass);
    // Charged before the result is looked at, so a search that brings no move costs its time as
    // well.
    clock_.Spent(*colour, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!move) return Fail(kRecordFull);
    return Ok(FormatVertex(*move, engine_.BoardSize()));
}

// Row y = 0 is the top of the board and carries the highest number: on 19 lines it is labelled 19,
// and y = 18 is labelled 1.
GtpSession::Reply GtpSession::ShowBoard() {
    const int size = engine_.BoardSize();
    const Board361 b = engine_.Position();
    std::ostringstream out;
    // Starts the board on a line of its own, below the "=".
    out << "\n";
    for (int y = 0; y < size; ++y) {
        const int row = size - y;
        // Pads one-digit numbers to two places; with the space after them the label is three wide,
        // as is the indent of the letters below.
        out << (row < 10 ? " " : "") << row << ' ';
        for (int x = 0; x < size; ++x) out << ' ' << StoneChar(b[Cell(x, y)]);
        out << "\n";
    }
    out << "   ";
    // Takes the letter from FormatVertex, so the columns are named just as in the vertices other
    // commands print.
    for (int x = 0; x < size; ++x) out << ' ' << FormatVertex({false, x, 0}, size)[0];
    out << "\n" << (engine_.Turn() == IGO_SS_BLACK ? "Black" : "White") << " to move";
    return Ok(out.str());
}

GtpSession::Reply GtpSession::FinalScore() {
    return Ok(FormatMargin(engine_.FinalScore().marginTenths));
}

// Compares each stone with the owner of its point in the engine's territory map: the same colour
// is alive, nobody is seki, the other colour is dead. A black stone on a point White owns is thus
// listed as dead. The three cases exclude each other, so a stone appears under one status only.
GtpSession::Reply GtpSession::FinalStatusList(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::string& status = args[0];
    if (status != "dead" && status != "alive" && status != "seki") return Fail("syntax error");
    const int size = engine_.BoardSize();
    const Board361 stones = engine_.Position();
    const Board361 area = engine_.Territory();
    std::string text;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const size_t i = Cell(x, y);
            if (stones[i] == IGO_SS_EMPTY) continue;
            const bool own = area[i] == stones[i];
            const bool nobody = area[i] == IGO_SS_EMPTY;
            const bool listed = status == "alive" ? own : status == "seki" ? nobody : !own && !nobody;
            if (listed) text += FormatVertex({false, x, y}, size) + " ";
        }
    }
    // Drops the space after the last vertex; with no stone listed the answer is empty and still a
    // success.
    if (!text.empty()) text.pop_back();
    return Ok(text);
}

GtpSession::Reply GtpSession::Level(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("syntax error");
    const std::optional<int> level = ParseInt(args[0]);
    // The 7 in the message is written out by hand and has to follow IGO_MAX_LEVEL.
    if (!level || *level < 0 || *level > IGO_MAX_LEVEL) return Fail("level must be 0 to 7");
    // Reaches the game's engine only; the analysis engine takes the level over at its next use.
    engine_.SetLevel(*level);
    return Ok();
}

}  // namespace igo::gtp
