// Analysis for graphical clients: the stream that runs until the next command, its lines, and
// the ownership map.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <regex>
#include <thread>

#include "Analysis.h"
#include "GtpSession.h"

namespace igo::gtp {
namespace {

// What the session wrote, for a test thread to wait on.
class Transcript {
  public:
    void Write(std::string_view text) {
        {
            std::lock_guard lock(mutex_);
            text_ += text;
        }
        grown_.notify_all();
    }
    // Waits until the transcript holds `count` copies of `piece`.
    void WaitFor(const std::string& piece, int count) {
        // The count is checked before sleeping, so pieces written before the call are seen as
        // well.
        std::unique_lock lock(mutex_);
        grown_.wait(lock, [&] { return Count(piece) >= count; });
    }
    std::string Text() {
        std::lock_guard lock(mutex_);
        return text_;
    }

  private:
    // Reads text_ without locking; WaitFor calls it with the mutex held.
    int Count(const std::string& piece) const {
        int n = 0;
        for (size_t at = text_.find(piece); at != std::string::npos; at = text_.find(piece, at + 1)) ++n;
        return n;
    }
    std::mutex mutex_;
    std::condition_variable grown_;
    std::string text_;
};

TEST(Analysis, StreamsUntilTheNextCommandArrivesThenAnswersIt) {
    GtpSession session(0, {}, SearchBudget{0, 40});
    LineQueue input;
    Transcript out;
    // Serve blocks its thread while it waits for input, so it runs on one of its own while the
    // test pushes commands at chosen moments.
    std::thread server([&] { Serve(session, input, [&](std::string_view t) { out.Write(t); }); });
    input.Push("boardsize 9");
    input.Push("play b E5");
    input.Push("7 lz-analyze w 1");
    out.WaitFor("\ninfo move ", 3);  // three rounds and still going
    input.Push("8 name");
    input.Push("quit");
    server.join();
    const std::string text = out.Text();
    const size_t start = text.find("=7\n");
    ASSERT_NE(start, std::string::npos) << text;
    // The blank line that closes answer 7 must come directly before answer 8, so the stream has
    // ended before the next command is answered.
    const size_t end = text.find("\n\n=8 IgoEngine\n\n", start);
    ASSERT_NE(end, std::string::npos) << text;
    // The \1 requires the pv to begin with the very move the entry is about. The column class
    // leaves out I, and order 0 must be the first entry of each line.
    const std::regex info(
        "info move ([A-HJ][1-9]) visits [0-9]+ winrate [0-9]+ prior [0-9]+ order 0 pv \\1( info .*)?");
    // Skips the 3 characters of "=7\n", leaving the info lines alone.
    std::istringstream lines(text.substr(start + 3, end - start - 3));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(std::regex_match(line, info)) << line;
    EXPECT_GE(count, 3);
    EXPECT_EQ(text.find("E5 visits"), std::string::npos) << "an occupied point is no candidate";
}

TEST(Analysis, EndsWhenTheInputCloses) {
    GtpSession session(0, {}, SearchBudget{0, 20});
    LineQueue input;
    Transcript out;
    // The command is queued and the input closed before Serve starts, so no second thread is
    // needed: the queue still hands out the line, and the closed input then ends the analysis.
    input.Push("kata-analyze b 5");
    input.Close();
    Serve(session, input, [&](std::string_view t) { out.Write(t); });
    const std::string text = out.Text();
    // The dot does not match a line break in this grammar, so the whole answer must hold exactly
    // one info line. Winrate and prior are fractions with four decimals here, where lz-analyze
    // writes whole numbers.
    EXPECT_TRUE(std::regex_match(
        text, std::regex("=\ninfo move [A-T][0-9]+ visits [0-9]+ winrate [01]\\.[0-9]{4} prior "
                         "[01]\\.[0-9]{4} order 0 pv [A-T][0-9]+.*\n\n")))
        << text;
}

TEST(Analysis, ArgumentsAndTheTallyOfRounds) {
    const auto parsed = ParseAnalysisArgs({"w", "50"}, IGO_SS_BLACK);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->colour, IGO_SS_WHITE);
    EXPECT_EQ(parsed->intervalCentis, 50);
    // With no colour among the arguments, the one passed as second parameter is used.
    EXPECT_EQ(ParseAnalysisArgs({"25"}, IGO_SS_BLACK)->colour, IGO_SS_BLACK);
    EXPECT_EQ(ParseAnalysisArgs({}, IGO_SS_WHITE)->colour, IGO_SS_WHITE);
    // In turn: an interval that is no number, a negative one, an argument too many and an unknown
    // colour.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"w", "x"}, {"-5"}, {"b", "10", "20"}, {"red"}})
        EXPECT_FALSE(ParseAnalysisArgs(bad, IGO_SS_BLACK)) << bad[0];

    // E5 appears in both rounds: its visits add up to 10 + 30 = 40, and its winrate is weighted by
    // them, (10 * 4000 + 30 * 5000) / 40 = 4750. Its prior is the later round's 900, not an
    // average. D4 comes from the first round alone and ranks second with 30 visits, despite its
    // higher winrate.
    AnalysisTally tally;
    tally.Add({{{false, 3, 5}, 30, 6000, 1200}, {{false, 4, 4}, 10, 4000, 800}});
    tally.Add({{{false, 4, 4}, 30, 5000, 900}});
    EXPECT_EQ(tally.InfoLine(AnalysisStyle::kLeela, 9),
              "info move E5 visits 40 winrate 4750 prior 900 order 0 pv E5 "
              "info move D4 visits 30 winrate 6000 prior 1200 order 1 pv D4");
    EXPECT_EQ(tally.InfoLine(AnalysisStyle::kKata, 9).substr(0, 54),
              "info move E5 visits 40 winrate 0.4750 prior 0.0900 ord");
}

TEST(Analysis, MalformedRequestsAnswerAnError) {
    GtpSession session(0);
    // An error repeats the command's id after the question mark; without an id a space follows it.
    EXPECT_EQ(session.Handle("3 lz-analyze purple"), "?3 syntax error\n\n");
    EXPECT_EQ(session.Handle("kata-analyze b 10 20"), "? syntax error\n\n");
}

TEST(Ownership, GoguiListsTheMapsAndTheyCoverTheBoard) {
    GtpSession session(0);
    const std::string listed = session.Handle("gogui-analyze_commands");
    EXPECT_NE(listed.find("dboard/Ownership/igo-ownership\n"), std::string::npos) << listed;
    EXPECT_NE(listed.find("gfx/Ownership (shaded)/igo-ownership_gfx"), std::string::npos) << listed;
    // Black's stones fill column C from edge to edge, cutting off columns A and B.
    const std::pair<const char*, const char*> wall[] = {
        {"boardsize 5", "= \n\n"}, {"play b C1", "= \n\n"}, {"play b C2", "= \n\n"}, {"play b C3", "= \n\n"},
        {"play b C4", "= \n\n"},   {"play b C5", "= \n\n"}, {"play w D3", "= \n\n"}, {"play w E3", "= \n\n"}};
    for (const auto& [line, answer] : wall) ASSERT_EQ(session.Handle(line), answer) << line;
    const std::string map = session.Handle("igo-ownership");
    std::istringstream rows(map.substr(2));
    std::string row;
    std::getline(rows, row);  // the answer starts on its own line
    int count = 0;
    for (; std::getline(rows, row) && !row.empty(); ++count)
        EXPECT_TRUE(std::regex_match(row, std::regex("(-?[01] ){4}-?[01]"))) << row;
    EXPECT_EQ(count, 5) << map;
    // The match has to span the several lines of the answer, and in the extended grammar the dot
    // also matches line breaks.
    EXPECT_TRUE(std::regex_match(map, std::regex("= \n1 1 1 .*", std::regex::extended)))
        << map;  // left of the wall is Black's
    const std::string gfx = session.Handle("igo-ownership_gfx");
    EXPECT_EQ(gfx.rfind("= INFLUENCE A5 1 ", 0), 0u) << gfx;
}

}  // namespace
}  // namespace igo::gtp
