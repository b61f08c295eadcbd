// Scripted GTP sessions against the real engine library.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "GtpSession.h"

namespace igo::gtp {
namespace {

using Script = std::vector<std::pair<std::string, std::string>>;  // line, expected response

// Runs the lines in order on one session, so each pair depends on the state left by those before
// it. A mismatch is reported with its line and the script goes on; later failures may only follow
// from the first.
void Expect(GtpSession& session, const Script& script) {
    for (const auto& [line, expected] : script)
        EXPECT_EQ(session.Handle(line), expected) << "after: " << line;
}

// An id is repeated directly after the sign, in errors too. Lines without a command get an empty
// string, not even an "=".
TEST(GtpSession, AdministrativeCommands) {
    GtpSession session(0);
    Expect(session, {
                        {"protocol_version", "= 2\n\n"},
                        {"1 name", "=1 IgoEngine\n\n"},
                        {"2 version", "=2 1.0\n\n"},
                        {"known_command genmove", "= true\n\n"},
                        {"known_command igo-level", "= true\n\n"},
                        {"known_command fly", "= false\n\n"},
                        {"known_command", "? syntax error\n\n"},
                        {"3 fly", "?3 unknown command\n\n"},
                        {"# just a comment", ""},
                        {"", ""},
                    });
    // Cutting "= " and putting a newline in front gives the first name the same frame as the
    // others. The search below can then ask for whole lines; otherwise "genmove" would also be
    // found inside "kgs-genmove_cleanup".
    const std::string list = "\n" + session.Handle("list_commands").substr(2);
    for (const char* name : {"boardsize",
                             "clear_board",
                             "komi",
                             "fixed_handicap",
                             "play",
                             "genmove",
                             "undo",
                             "showboard",
                             "final_score",
                             "final_status_list",
                             "quit",
                             "igo-level",
                             "time_settings",
                             "time_left",
                             "kgs-time_settings",
                             "kgs-genmove_cleanup",
                             "loadsgf",
                             "printsgf",
                             "place_free_handicap",
                             "set_free_handicap",
                             "lz-analyze",
                             "kata-analyze",
                             "gogui-analyze_commands",
                             "igo-ownership",
                             "igo-ownership_gfx"}) {
        EXPECT_NE(list.find(std::string("\n") + name + "\n"), std::string::npos) << name;
    }
    // Asking to quit only sets a flag: the command still gets its normal reply, which the caller
    // can send before it stops.
    EXPECT_FALSE(session.QuitRequested());
    EXPECT_EQ(session.Handle("9 quit"), "=9 \n\n");
    EXPECT_TRUE(session.QuitRequested());
}

// Malformed text and unacceptable values get different messages: "nine" is a syntax error, while
// 25 is a number but not a usable size. J10 has a valid column but no such row on 9 lines. The
// undo at the end finds nothing to take back, which shows that no refused play was recorded.
TEST(GtpSession, MalformedArgumentsGetErrorsAndChangeNothing) {
    GtpSession session(0);
    Expect(session, {
                        {"boardsize 9", "= \n\n"},
                        {"boardsize", "? syntax error\n\n"},
                        {"boardsize nine", "? syntax error\n\n"},
                        {"boardsize 25", "? unacceptable size\n\n"},
                        {"boardsize 1", "? unacceptable size\n\n"},
                        {"komi", "? syntax error\n\n"},
                        {"komi 6.5.1", "? syntax error\n\n"},
                        {"komi nan", "? syntax error\n\n"},
                        {"komi 7", "= \n\n"},
                        {"play b", "? syntax error\n\n"},
                        {"play red E5", "? syntax error\n\n"},
                        {"play b Z9", "? syntax error\n\n"},
                        {"play b J10", "? syntax error\n\n"},
                        {"genmove", "? syntax error\n\n"},
                        {"genmove purple", "? syntax error\n\n"},
                        {"igo-level 8", "? level must be 0 to 7\n\n"},
                        {"igo-level -1", "? level must be 0 to 7\n\n"},
                        {"igo-level 3", "= \n\n"},
                        {"final_status_list", "? syntax error\n\n"},
                        {"final_status_list sleeping", "? syntax error\n\n"},
                        {"undo", "? cannot undo\n\n"},
                    });
}

// A move may be played out of turn, so white can open and black can move twice running. A1 has
// only the neighbours A2 and B1, so black's B1 captures it. White cannot then return to A1, where
// the stone would have no liberty and capture nothing.
TEST(GtpSession, PlayCapturesRefusesIllegalMovesAndUndoes) {
    GtpSession session(0);
    Expect(session, {
                        {"boardsize 9", "= \n\n"},
                        {"play w A1", "= \n\n"},
                        {"play b A2", "= \n\n"},
                        {"play w A2", "? illegal move\n\n"},
                        {"play b B1", "= \n\n"},              // out of turn, captures A1
                        {"play w A1", "? illegal move\n\n"},  // suicide
                    });
    const std::string board = session.Handle("showboard");
    EXPECT_NE(board.find(" 2  X . ."), std::string::npos) << board;
    EXPECT_NE(board.find(" 1  . X ."), std::string::npos) << board;
    EXPECT_NE(board.find("White to move"), std::string::npos) << board;
    // The refused A1 was never recorded, so this takes back B1, and the white stone it captured
    // must come back.
    Expect(session, {{"undo", "= \n\n"}});
    EXPECT_NE(session.Handle("showboard").find(" 1  O . ."), std::string::npos);
}

// Black's D5, C4 and D3 surround D4, and white's E5, F4 and E3 surround E4. White's D4 captures
// the stone on E4; retaking at once would repeat the position, so it is refused. After A9 and A8
// the whole board differs and the same move is legal.
TEST(GtpSession, SimpleKoIsRefusedUntilAMoveElsewhere) {
    GtpSession ko(0);
    Expect(ko, {
                   {"boardsize 9", "= \n\n"},
                   {"play b D5", "= \n\n"},
                   {"play w E5", "= \n\n"},
                   {"play b C4", "= \n\n"},
                   {"play w F4", "= \n\n"},
                   {"play b D3", "= \n\n"},
                   {"play w E3", "= \n\n"},
                   {"play b E4", "= \n\n"},
                   {"play w D4", "= \n\n"},  // takes the ko
                   {"play b E4", "? illegal move\n\n"},
                   {"play b A9", "= \n\n"},
                   {"play w A8", "= \n\n"},
                   {"play b E4", "= \n\n"},  // retakes after the threat exchange
               });
}

// The number of stones is checked before the board: 1 and 10 get the count error even with four
// stones in place. A handicap with no move after it does not block another, so 2 is accepted
// straight after 5, while a single played move such as K10 does block it.
TEST(GtpSession, FixedHandicapPlacesTheStonesAndWhiteMoves) {
    GtpSession session(0);
    Expect(session, {
                        {"boardsize 19", "= \n\n"},
                        {"fixed_handicap 4", "= D16 Q16 D4 Q4\n\n"},
                        {"fixed_handicap 1", "? invalid number of stones\n\n"},
                        {"fixed_handicap 10", "? invalid number of stones\n\n"},
                    });
    EXPECT_NE(session.Handle("showboard").find("White to move"), std::string::npos);
    Expect(session, {{"play w K10", "= \n\n"}, {"fixed_handicap 2", "? board not empty\n\n"}});
    Expect(session, {{"boardsize 9", "= \n\n"},
                     {"fixed_handicap 10", "? invalid number of stones\n\n"},
                     {"fixed_handicap 5", "= C7 G7 E5 C3 G3\n\n"},
                     {"fixed_handicap 2", "= G7 C3\n\n"}});
}

TEST(GtpSession, GenmoveAnswersALegalVertexAndPlaysIt) {
    GtpSession session(0);
    Expect(session, {{"boardsize 9", "= \n\n"}, {"play b E5", "= \n\n"}});
    const std::string reply = session.Handle("5 genmove w");
    std::smatch m;
    // The pattern leaves out "pass" as well as the letter I: with one stone on the board the
    // engine has to play a point.
    ASSERT_TRUE(std::regex_match(reply, m, std::regex("=5 ([A-HJ][1-9])\n\n"))) << reply;
    EXPECT_NE(m[1], "E5");
    EXPECT_EQ(session.Handle("play b " + m[1].str()), "? illegal move\n\n");  // now occupied
}

// The engine's record ends at IGO_KIFU_CAPACITY moves: the game stops there with an error
// that says why, and nothing is answered that was not recorded.
TEST(GtpSession, AGameAsLongAsTheRecordEndsWithErrorsThatChangeNothing) {
    // The budget given here keeps the genmove at the end of this long game from using the
    // session's default search.
    GtpSession session(0, {}, SearchBudget{0, 50});
    Expect(session, {{"boardsize 9", "= \n\n"}, {"play b E5", "= \n\n"}});
    // E5 was move 1, so white has the even numbers and black the odd ones. The passes in a row do
    // not close the game to further moves; only the full record does. ASSERT stops at the first
    // bad reply instead of repeating it hundreds of times.
    for (int n = 2; n <= IGO_KIFU_CAPACITY; ++n)
        ASSERT_EQ(session.Handle(n % 2 == 0 ? "play w pass" : "play b pass"), "= \n\n") << n;
    const std::string full = "? game too long: the record holds 1000 moves\n\n";
    const std::string before = session.Handle("showboard");
    // Both colours, a pass, a stone and genmove are tried, since none of them may get round the
    // limit. The genmove replies must be the error and not a vertex that was never recorded.
    Expect(session, {{"play b pass", full}, {"play w D4", full}, {"genmove b", full}, {"genmove w", full}});
    EXPECT_EQ(session.Handle("showboard"), before);
    // The last recorded move has an even number and is white's, so black is to move.
    EXPECT_NE(before.find("Black to move"), std::string::npos) << before;
    // Black owns the 80 empty points around E5, and 80 - 6.5 = 73.5. The komi is the session's
    // starting value, as this script never sets it.
    EXPECT_EQ(session.Handle("final_score"), "= B+73.5\n\n");
    // One move taken back makes room for exactly one more, which genmove records.
    Expect(session, {{"undo", "= \n\n"}});
    const std::string reply = session.Handle("genmove w");
    ASSERT_TRUE(std::regex_match(reply, std::regex("= ([A-HJ][1-9]|pass)\n\n"))) << reply;
    // The genmove, even if it was a pass, filled the last place again, so the next move is refused
    // until another undo.
    Expect(session, {{"play b pass", full}, {"undo", "= \n\n"}, {"play b pass", "= \n\n"}});
}

// Black wall on column C, white walls on D and G; a dead white stone at B6.
void PlayWallsWithADeadStone(GtpSession& session) {
    // Komi is set here so that scores worked out from this position do not depend on the starting
    // value.
    Expect(session, {{"boardsize 9", "= \n\n"}, {"komi 6.5", "= \n\n"}});
    // Each round plays one row of the three walls. Black has one wall and white two, so a black
    // pass goes between the white stones to keep the turns alternating.
    for (int row = 1; row <= 9; ++row) {
        const std::string r = std::to_string(row);
        Expect(session, {{"play b C" + r, "= \n\n"},
                         {"play w D" + r, "= \n\n"},
                         {"play b pass", "= \n\n"},
                         {"play w G" + r, "= \n\n"}});
    }
    // Ends with a pass from each side, leaving black to move. B6 stands alone in black's area,
    // with its liberties at A6, B5 and B7.
    Expect(session, {{"play b pass", "= \n\n"},
                     {"play w B6", "= \n\n"},
                     {"play b pass", "= \n\n"},
                     {"play w pass", "= \n\n"}});
}

TEST(GtpSession, CleanupTakesTheDeadStonesBeforeItPasses) {
    GtpSession session(0, {}, SearchBudget{0, 200});
    PlayWallsWithADeadStone(session);
    bool taken = false;
    // Three black moves on the liberties of B6 are enough to take it; eight leave room for moves
    // elsewhere. The loop ends once the stone is gone, so a pass counts as a failure only while it
    // is still there.
    for (int move = 0; move < 8 && !taken; ++move) {
        const std::string reply = session.Handle("kgs-genmove_cleanup b");
        ASSERT_NE(reply, "= pass\n\n") << "the dead stone at B6 is still there";
        ASSERT_EQ(reply[0], '=') << reply;
        // White passes so that black is on turn for the next cleanup move and B6 gets no help.
        ASSERT_EQ(session.Handle("play w pass"), "= \n\n");
        const std::string board = session.Handle("showboard");
        // The row starts with 5 characters, newline included, and its nine points with the spaces
        // between them take 17, so 24 characters hold the whole row. It has three O before the
        // capture, at B6, D6 and G6.
        const std::string row6 = board.substr(board.find("\n 6 "), 24);
        taken = std::count(row6.begin(), row6.end(), 'O') == 2;  // only the walls' D6 and G6
    }
    EXPECT_TRUE(taken) << session.Handle("showboard");
    // With B6 off the board no dead stone may be listed, which gives an empty but successful
    // reply.
    EXPECT_EQ(session.Handle("final_status_list dead"), "= \n\n");
}

// White's 36 points are columns E, F, H and J. With komi that is 42.5, against 18 + 1 = 19 for
// black, so white wins by 23.5.
TEST(GtpSession, FinalScoreAndDeadStonesComeFromTheEngineCount) {
    GtpSession session(0);
    PlayWallsWithADeadStone(session);
    // Black: 18 points with the dead stone's point, +1 prisoner; white: 36.
    EXPECT_EQ(session.Handle("final_score"), "= W+23.5\n\n");
    EXPECT_EQ(session.Handle("final_status_list dead"), "= B6\n\n");
    const std::string alive = session.Handle("final_status_list alive");
    EXPECT_NE(alive.find("C1"), std::string::npos);
    // A stone must not be in both lists: B6 was reported dead, so it may not appear among the
    // living ones.
    EXPECT_EQ(alive.find("B6"), std::string::npos);
    EXPECT_EQ(session.Handle("final_status_list seki"), "= \n\n");
}

}  // namespace
}  // namespace igo::gtp
