#pragma once
// A GTP version 2 session over the engine: one command line in, one response block out; the
// analysis commands stream lines until the next command comes.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Analysis.h"
#include "EngineClient.h"
#include "GameClock.h"
#include "GtpCommand.h"
#include "LineQueue.h"

namespace igo::gtp {

// Where a command's answer goes, and how a streaming one learns that the next command came.
struct Output {
    std::function<void(std::string_view)> write;
    // Waits until the next command has come (true) or `until` has passed (false).
    std::function<bool(std::chrono::steady_clock::time_point)> nextCommand;
};

class GtpSession {
  public:
    // `limit` bounds every search (tests and fuzzing keep them short); 0s: the level's own.
    explicit GtpSession(int level, const std::vector<uint8_t>& book = {}, SearchBudget limit = {});
    ~GtpSession();

    // Answers one input line through `output`.
    void Run(std::string_view line, const Output& output);
    // The response block for one input line ("" for a line without a command); an analysis
    // command answers its first round as if the next command had come at once.
    std::string Handle(std::string_view line);
    bool QuitRequested() const { return quit_; }
    std::vector<std::string> CommandNames() const;

  private:
    struct Reply {
        bool success = true;
        std::string text;
    };
    using Args = std::vector<std::string>;
    using Handler = std::function<Reply(const Args&)>;
    using Streamer = std::function<void(const Command&, const Output&)>;

    static Reply Ok(std::string text = {}) { return {true, std::move(text)}; }
    static Reply Fail(std::string text) { return {false, std::move(text)}; }

    void Register();
    void RegisterGameCommands();
    void RegisterRecordCommands();
    void RegisterClockCommands();
    void RegisterAnalysisCommands();

    Reply BoardSize(const Args& args);
    Reply Komi(const Args& args);
    Reply FixedHandicap(const Args& args);
    Reply PlaceFreeHandicap(const Args& args);
    Reply SetFreeHandicap(const Args& args);
    Reply Play(const Args& args);
    Reply GenMove(const Args& args, bool cleanup);
    Reply ShowBoard();
    Reply FinalScore();
    Reply FinalStatusList(const Args& args);
    Reply Level(const Args& args);
    Reply LoadSgf(const Args& args);
    Reply PrintSgf(const Args& args);
    Reply TimeSettings(const Args& args);
    Reply KgsTimeSettings(const Args& args);
    Reply TimeLeft(const Args& args);
    Reply Ownership(bool gfx);
    void Analyse(const Command& command, const Output& output, AnalysisStyle style);

    SearchBudget BudgetFor(int colour) const;
    bool BoardEmpty() const;
    EngineClient& Analyst();

    std::vector<uint8_t> book_;
    EngineClient engine_;
    std::unique_ptr<EngineClient> analyst_;  // searches for analysis, so the game's own stay as they were
    SearchBudget limit_;
    GameClock clock_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, Streamer, std::less<>> streamers_;
    bool quit_ = false;
};

// Answers the lines of `input` one by one until it closes or a quit.
void Serve(GtpSession& session, LineQueue& input, const std::function<void(std::string_view)>& write);

}  // namespace igo::gtp
