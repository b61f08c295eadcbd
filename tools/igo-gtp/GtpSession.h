#pragma once
// A GTP version 2 session over the engine: one command line in, one response block out.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "EngineClient.h"
#include "GtpCommand.h"

namespace igo::gtp {

class GtpSession {
  public:
    // `limit` bounds every search (tests and fuzzing keep them short); 0s: the level's own.
    explicit GtpSession(int level, const std::vector<uint8_t>& book = {}, SearchBudget limit = {});

    // The response block for one input line ("" for a line without a command).
    std::string Handle(std::string_view line);
    bool QuitRequested() const { return quit_; }
    std::vector<std::string> CommandNames() const;

  private:
    struct Reply {
        bool success = true;
        std::string text;
    };
    using Handler = std::function<Reply(const std::vector<std::string>&)>;

    static Reply Ok(std::string text = {}) { return {true, std::move(text)}; }
    static Reply Fail(std::string text) { return {false, std::move(text)}; }

    void Register();
    Reply BoardSize(const std::vector<std::string>& args);
    Reply Komi(const std::vector<std::string>& args);
    Reply FixedHandicap(const std::vector<std::string>& args);
    Reply Play(const std::vector<std::string>& args);
    Reply GenMove(const std::vector<std::string>& args);
    Reply ShowBoard();
    Reply FinalScore();
    Reply FinalStatusList(const std::vector<std::string>& args);
    Reply Level(const std::vector<std::string>& args);

    EngineClient engine_;
    SearchBudget limit_;
    std::map<std::string, Handler, std::less<>> handlers_;
    bool quit_ = false;
};

}  // namespace igo::gtp
