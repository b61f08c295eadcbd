// Analysis for graphical clients: lz-analyze / kata-analyze streams and the ownership map.
#include <sstream>

#include "GtpSession.h"

namespace igo::gtp {
namespace {

// One line per command, as type/label/command. The last part must match a name registered below.
constexpr const char* kAnalyzeCommands =
    "dboard/Ownership/igo-ownership\n"
    "gfx/Ownership (shaded)/igo-ownership_gfx\n";

// +1 Black owns the point, -1 White, 0 nobody.
int Owner(uint8_t area) {
    return area == IGO_SS_BLACK ? 1 : area == IGO_SS_WHITE ? -1 : 0;
}

}  // namespace

void GtpSession::RegisterAnalysisCommands() {
    handlers_["gogui-analyze_commands"] = [](const Args&) { return Ok(kAnalyzeCommands); };
    handlers_["igo-ownership"] = [this](const Args&) { return Ownership(false); };
    handlers_["igo-ownership_gfx"] = [this](const Args&) { return Ownership(true); };
    // Analysis goes into the streamers because a handler can return only one finished reply.
    streamers_["lz-analyze"] = [this](const Command& c, const Output& o) {
        Analyse(c, o, AnalysisStyle::kLeela);
    };
    streamers_["kata-analyze"] = [this](const Command& c, const Output& o) {
        Analyse(c, o, AnalysisStyle::kKata);
    };
}

// The plain form is a grid, one row a line from the top, with 1, -1 or 0 for each point. The gfx
// form is a single line of vertex and owner pairs, such as "INFLUENCE D4 1 Q16 -1", and leaves out
// points nobody owns.
GtpSession::Reply GtpSession::Ownership(bool gfx) {
    const int size = engine_.BoardSize();
    const Board361 area = engine_.Territory();
    std::ostringstream out;
    if (gfx) out << "INFLUENCE";
    for (int y = 0; y < size; ++y) {
        if (!gfx) out << "\n";
        for (int x = 0; x < size; ++x) {
            const int owner = Owner(area[Cell(x, y)]);
            if (gfx) {
                if (owner != 0) out << ' ' << FormatVertex({false, x, y}, size) << ' ' << owner;
            } else {
                out << (x > 0 ? " " : "") << owner;
            }
        }
    }
    return Ok(out.str());
}

EngineClient& GtpSession::Analyst() {
    if (!analyst_) analyst_ = std::make_unique<EngineClient>(engine_.Level(), book_);
    // Set on each use, as the level may have changed since this engine was made.
    analyst_->SetLevel(engine_.Level());
    return *analyst_;
}

// "=" at once, then a line of figures every interval until the next command comes; an empty
// line ends the answer.
void GtpSession::Analyse(const Command& command, const Output& output, AnalysisStyle style) {
    const std::optional<AnalysisRequest> request = ParseAnalysisArgs(command.args, engine_.Turn());
    if (!request) {
        output.write(FormatResponse(command.id, false, "syntax error"));
        return;
    }
    EngineClient& analyst = Analyst();
    // Copies the game with all its moves, so the search starts from the current position and
    // leaves the game's engine alone.
    analyst.Load(engine_.Record(), engine_.Record().moves.size());
    // Written without FormatResponse, whose blank line would end the answer here.
    output.write("=" + (command.id ? std::to_string(*command.id) : std::string()) + "\n");
    const auto interval = std::chrono::milliseconds(request->intervalCentis * 10);
    AnalysisTally tally;
    for (;;) {
        // Fixed before the search, so search and wait together fill one interval: with 500 ms and
        // a limit of 100, the remaining 400 are waited out.
        const auto roundEnd = std::chrono::steady_clock::now() + interval;
        SearchBudget budget = limit_;
        budget.millis =
            budget.millis > 0 ? std::min(budget.millis, int(interval.count())) : int(interval.count());
        // The tally lives across rounds, so each line reports on all rounds so far.
        tally.Add(analyst.Analyse(request->colour, budget));
        output.write(tally.InfoLine(style, engine_.BoardSize()) + "\n");
        if (output.nextCommand(roundEnd)) break;
    }
    // The last figures already end in a newline, so this one makes the empty line.
    output.write("\n");
}

}  // namespace igo::gtp
