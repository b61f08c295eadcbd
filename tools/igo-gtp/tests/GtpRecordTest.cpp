// SGF records (loadsgf, printsgf) and free handicap placement.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "GtpSession.h"
#include "Sgf.h"

namespace igo::gtp {
namespace {

struct LoadCase {
    const char* line;
    const char* answer;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.line;
}

class LoadSgf : public ::testing::TestWithParam<LoadCase> {};

// A new session for each row keeps a loaded game from affecting the next answer, so rows can be
// added or moved freely.
TEST_P(LoadSgf, AnswersTheColourToPlayOrSaysWhyNot) {
    GtpSession session(0);
    EXPECT_EQ(session.Handle(GetParam().line), GetParam().answer);
}

// The number after the file name stops the replay before that move. The main line has five moves,
// white first: 3 replays two of them and leaves white to play, 1 replays none, and 99 lies past
// the end, so all five are played and black is next. Counting starts at 1, which makes 0 a syntax
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSgf,
    ::testing::Values(
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf", "= black\n\n"},
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf 3", "= white\n\n"},
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf 1", "= white\n\n"},
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf 99", "= black\n\n"},
        LoadCase{"loadsgf tests/fixtures/setup-ko.sgf", "= white\n\n"},
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf 0", "? syntax error\n\n"},
        LoadCase{"loadsgf tests/fixtures/handicap-game.sgf x", "? syntax error\n\n"},
        LoadCase{"loadsgf", "? syntax error\n\n"},
        LoadCase{"loadsgf tests/fixtures/no-such-file.sgf", "? cannot load file\n\n"},
        LoadCase{"loadsgf tests/fixtures", "? cannot load file\n\n"},
        LoadCase{"loadsgf tests/fixtures/not-a-record.sgf", "? cannot load file: no game tree\n\n"},
        LoadCase{"loadsgf tests/fixtures/illegal-move.sgf", "? cannot load file: an illegal move\n\n"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return "case" + std::to_string(info.index); });

TEST(LoadSgf, ReplaysTheMainLineWithItsSetUpAndKomi) {
    GtpSession session(0);
    ASSERT_EQ(session.Handle("loadsgf tests/fixtures/handicap-game.sgf"), "= black\n\n");
    const std::string board = session.Handle("showboard");
    EXPECT_NE(board.find(" 7  . . . . X . X . ."), std::string::npos) << board;  // B[ec]; G7 a handicap stone
    EXPECT_NE(board.find(" 6  . . . O . . . . ."), std::string::npos)
        << board;  // W[dd]; the side line is not played
    // C5 is B[ce] and E5 is W[ee]: the second SGF letter counts rows from the top, so e is row 9 -
    // 4 = 5.
    EXPECT_NE(board.find(" 5  . . X . O . . . ."), std::string::npos) << board;
    EXPECT_NE(board.find(" 3  . . X . . . . . ."), std::string::npos) << board;
    // The pass is written as an empty value, W[], and the handicap stones appear as AB set-up
    // stones, not as moves.
    EXPECT_EQ(
        session.Handle("printsgf"),
        "= (;FF[4]GM[1]CA[UTF-8]SZ[9]KM[0.5]HA[2]AB[gc][cg]PL[W]\n;W[ee]\n;B[ce]\n;W[]\n;B[ec]\n;W[dd])\n\n");
    // A file that fails leaves the game as it was.
    EXPECT_EQ(session.Handle("loadsgf tests/fixtures/illegal-move.sgf"),
              "? cannot load file: an illegal move\n\n");
    // The same text as before the failed load shows that the stones and the player to move were
    // kept.
    EXPECT_EQ(session.Handle("showboard"), board);
    // Loaded moves can be undone like played ones: this takes back W[dd], which is D6, so white
    // can play there again in the next line.
    EXPECT_EQ(session.Handle("undo"), "= \n\n");
    EXPECT_EQ(session.Handle("play w D6"), "= \n\n");
}

TEST(Sgf, ParsesRectanglesPassesAndEscapesAndRefusesBrokenTrees) {
    // The escaped bracket must not end the comment value early. AB[bb:bc] is a rectangle of two
    // points, which with cd makes three black stones.
    const SgfResult ko =
        ParseSgf("(;GM[1]FF[4]C[a \\] b]SZ[5]KM[6]AB[bb:bc][cd]AW[db][dc];B[tt];W[cc];B[aa])");
    ASSERT_TRUE(ko.record) << ko.error;
    EXPECT_EQ(ko.record->boardSize, 5);
    EXPECT_EQ(ko.record->komiTenths, 60);
    EXPECT_EQ(ko.record->black.size(), 3u);
    EXPECT_EQ(ko.record->white.size(), 2u);
    ASSERT_EQ(ko.record->moves.size(), 3u);
    // On this 5-line board tt lies outside the grid and is read as a pass, whereas zz in the list
    // below is refused.
    EXPECT_TRUE(ko.record->moves[0].vertex.pass);
    EXPECT_EQ(ko.record->moves[1].colour, IGO_SS_WHITE);
    // Among these are trees that are cut off, a size of 30, a different game number, set-up stones
    // after a move and a property without a value. Each must give no record at all, not a partly
    // filled one.
    for (const char* broken : {"", "(;SZ[9]", "(;SZ[9];B[ee", "(;SZ[30])", "(;GM[2])", "(;SZ[9];B[zz])",
                               "(;SZ[9]KM[x])", "(;SZ[9];B[ee];AB[aa])", "(;B)", "(;SZ[9]PL[X])", "x(;)"})
        EXPECT_FALSE(ParseSgf(broken).record) << broken;
}

TEST(Sgf, WhatItWritesReadsBackTheSame) {
    GameRecord record;
    record.boardSize = 13;
    record.komiTenths = -55;
    record.handicap = 3;
    record.black = {{false, 3, 3}, {false, 9, 9}, {false, 3, 9}};
    record.toMove = IGO_SS_WHITE;
    record.moves = {
        {IGO_SS_WHITE, {false, 6, 6}}, {IGO_SS_BLACK, {true, -1, -1}}, {IGO_SS_WHITE, {false, 12, 0}}};
    const SgfResult back = ParseSgf(WriteSgf(record));
    ASSERT_TRUE(back.record) << back.error;
    // Comparing two written texts covers the fields that WriteSgf puts out. A field it left out
    // would be missing from both texts, so komi and the number of moves are also checked directly.
    EXPECT_EQ(WriteSgf(*back.record), WriteSgf(record));
    EXPECT_EQ(back.record->komiTenths, -55);
    EXPECT_EQ(back.record->moves.size(), 3u);
}

TEST(FreeHandicap, PlacesTheStonesAndWhiteMoves) {
    GtpSession session(0);
    EXPECT_EQ(session.Handle("boardsize 19"), "= \n\n");
    EXPECT_EQ(session.Handle("place_free_handicap 4"), "= D16 Q16 D4 Q4\n\n");
    EXPECT_NE(session.Handle("showboard").find("White to move"), std::string::npos);
    // These are the same four points in SGF letters: D16 is column 3 and row 19 - 16 = 3 from the
    // top, hence dd.
    EXPECT_NE(session.Handle("printsgf").find("HA[4]AB[dd][pd][dp][pp]PL[W]"), std::string::npos);
    // The stones just placed already count here, although no move has been played.
    EXPECT_EQ(session.Handle("place_free_handicap 2"), "? board not empty\n\n");
    EXPECT_EQ(session.Handle("set_free_handicap A1 B2"), "? board not empty\n\n");

    // More stones than the fixed points: every one on its own point.
    EXPECT_EQ(session.Handle("boardsize 9"), "= \n\n");
    const std::string many = session.Handle("place_free_handicap 12");
    std::set<std::string> points;
    std::istringstream words(many.substr(2));
    // The set drops repeated vertices, so a size of 12 proves that the twelve points differ. The
    // "= " in front was cut off by substr(2).
    for (std::string w; words >> w;) points.insert(w);
    EXPECT_EQ(points.size(), 12u) << many;
    // Shows that the listed stones are really on the board and not just named in the reply.
    EXPECT_EQ(session.Handle("play b " + *points.begin()), "? illegal move\n\n");

    // The rows run in order on one emptied board. The accepted list has to stay last, since its
    // stones would turn later replies into "board not empty". A refused row must leave nothing
    // behind, not even the valid C3 before a bad vertex, or the final row would fail.
    const std::pair<const char*, const char*> cases[] = {
        {"set_free_handicap", "? bad vertex list\n\n"},
        {"set_free_handicap C3", "? bad vertex list\n\n"},
        {"set_free_handicap C3 C3", "? bad vertex list\n\n"},
        {"set_free_handicap C3 pass", "? bad vertex list\n\n"},
        {"set_free_handicap C3 Z9", "? bad vertex list\n\n"},
        {"place_free_handicap 1", "? invalid number of stones\n\n"},
        {"place_free_handicap 81", "? invalid number of stones\n\n"},
        {"place_free_handicap two", "? syntax error\n\n"},
        {"set_free_handicap C3 G7 E5", "= \n\n"},
    };
    EXPECT_EQ(session.Handle("clear_board"), "= \n\n");
    for (const auto& [line, answer] : cases) EXPECT_EQ(session.Handle(line), answer) << line;
    const std::string board = session.Handle("showboard");
    EXPECT_NE(board.find(" 5  . . . . X . . . ."), std::string::npos) << board;
    EXPECT_NE(board.find("White to move"), std::string::npos) << board;
}

}  // namespace
}  // namespace igo::gtp
