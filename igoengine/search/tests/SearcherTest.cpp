#include <gtest/gtest.h>

#include "Fixtures.h"
#include "search/Priors.h"
#include "search/Rng.h"
#include "search/Searcher.h"

namespace igo {
namespace {

using testing::FromRows;

LevelConfig TinyBudget(int playouts) {
    LevelConfig c;
    c.playouts = playouts;
    c.millis9 = c.millis13 = c.millis19 = 10'000;
    c.threads = 1;
    return c;
}

SearchRequest RequestFor(const Board& board, Color toMove, int playouts, uint64_t seed = 1) {
    SearchRequest r;
    r.board = board;
    r.toMove = toMove;
    r.komiTenths = 65;
    r.seed = seed;
    r.config = TinyBudget(playouts);
    return r;
}

// A white chain of four in atari at (5,4). Capturing it is black's only good move: if white
// connects there to its wall, black's three stones below the chain die instead.
const std::vector<std::string> kChainInAtari = {
    ".........", ".........", "..XXXX...", ".XOOOOX..", "..XXX....",
    "OOOOOOOOO", ".........", ".........", ".........",
};

TEST(Searcher, CapturesAChainInAtariWhenThatDecidesTheGame) {
    Searcher s;
    // 1000 playouts: the replies the first few hundred playouts teach each other are still noise.
    for (uint64_t seed : {1, 2, 3}) {
        const SearchResult r = s.FindMove(RequestFor(FromRows(kChainInAtari), kBlack, 1000, seed));
        EXPECT_EQ(r.move, Board::At(5, 4)) << "seed " << seed;
    }
}

TEST(Searcher, SavesItsOwnChainInAtari) {
    Searcher s;
    for (uint64_t seed : {1, 2, 3}) {
        const SearchResult r = s.FindMove(RequestFor(FromRows(kChainInAtari), kWhite, 400, seed));
        EXPECT_EQ(r.move, Board::At(5, 4)) << "seed " << seed;
    }
}

TEST(Searcher, NeverPlaysAMoveThatRepeatsAnEarlierPosition) {
    Board after = FromRows(kChainInAtari);
    ASSERT_EQ(after.Play(Board::At(5, 4), kBlack), PlayResult::kOk);
    SearchRequest request = RequestFor(FromRows(kChainInAtari), kBlack, 300);
    request.history = {after.Hash()};
    Searcher s;
    EXPECT_NE(s.FindMove(request).move, Board::At(5, 4));
}

// Both groups alive with true eyes; (4,8) is the only point left that is not an eye.
const std::vector<std::string> kEyesAndOneDame = {
    ".XXXXOOO.", "XXXXXOOOO", "XXXXXOOOO", "XXXXXOOOO", "X.XXXOO.O",
    "XXXXXOOOO", "XXXXXOOOO", "XXXXOOOOO", "XXXX.OOO.",
};

TEST(Searcher, NeverFillsItsOwnEye) {
    Searcher s;
    for (Color c : {kBlack, kWhite}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            const Point m = s.FindMove(RequestFor(FromRows(kEyesAndOneDame), c, 100, seed)).move;
            EXPECT_TRUE(m == kPass || m == Board::At(4, 8)) << "colour " << int(c) << " move " << m;
        }
    }
}

// Walls of both colours side by side, territories two lines wide, a dead white stone in
// black's area.
const std::vector<std::string> kFinished = {
    "..XO..O..", "..XO..O..", "..XO..O..", ".OXO..O..", "..XO..O..",
    "..XO..O..", "..XO..O..", "..XO..O..", "..XO..O..",
};

TEST(Searcher, PassesInAFinishedPositionAfterTheOpponentPassed) {
    Searcher s;
    for (Color c : {kBlack, kWhite}) {
        for (uint64_t seed : {1, 2, 3}) {
            SearchRequest request = RequestFor(FromRows(kFinished), c, 1500, seed);
            request.consecutivePasses = 1;
            EXPECT_EQ(s.FindMove(request).move, kPass) << "colour " << int(c) << " seed " << seed;
        }
    }
}

// Nothing is left to play for, but black, who loses, does not end the game by passing first.
TEST(Searcher, TheLosingSideDoesNotPassFirst) {
    Searcher s;
    for (uint64_t seed : {1, 2, 3}) {
        EXPECT_NE(s.FindMove(RequestFor(FromRows(kFinished), kBlack, 1500, seed)).move, kPass)
            << "seed " << seed;
    }
}

TEST(Searcher, BothSidesPlayTheOpenBoundaryInsteadOfPassing) {
    // A gap at (2,4) in black's wall: black closes it, white pushes in.
    std::vector<std::string> rows = kFinished;
    rows[4] = "...O..O..";
    Searcher s;
    for (Color c : {kBlack, kWhite}) {
        for (int passes : {0, 1}) {
            SearchRequest request = RequestFor(FromRows(rows), c, 1500, uint64_t(passes + 1));
            request.consecutivePasses = passes;
            EXPECT_EQ(s.FindMove(request).move, Board::At(2, 4))
                << "colour " << int(c) << " after " << passes << " passes";
        }
    }
}

// A game position where black's only good move (F5) lies in an area the playouts give to
// black: because black plays it there. A search that took the area as settled would pass.
TEST(Searcher, PlaysTheMoveThatMakesItsAreaSafeInsteadOfPassing) {
    const char* moves[] = {"ed", "ef", "ee", "ff", "df", "cc", "dc", "db", "ge", "hg", "gf", "gg", "eh", "fh",
                           "eg", "if", "fg", "gi", "eb", "cb", "hh", "ih", "bd", "hd", "cd", "ei", "he", "dh",
                           "dg", "ch", "gb", "ie", "da", "bf", "cg", "bg", "gc", "hc", "be", "cf"};
    Board b(9);
    Color c = kBlack;
    for (const char* m : moves) {
        ASSERT_EQ(b.Play(Board::At(m[0] - 'a', m[1] - 'a'), c), PlayResult::kOk) << m;
        c = Opponent(c);
    }
    Searcher s;
    SearchRequest request = RequestFor(b, kBlack, 20000);
    request.lastMove = Board::At('c' - 'a', 'f' - 'a');
    request.komiTenths = 70;
    EXPECT_NE(s.FindMove(request).move, kPass);
}

// A game that both sides ended by passing. Five black stones at the bottom are in atari
// (E1), but white's group around them has only E1 and J1: black J1 takes H1 and starts a ko
// that white's whole group hangs on. White takes the five stones instead of passing.
TEST(Searcher, CapturesAChainItsShortOfLibertiesGroupIsRacingInsteadOfPassing) {
    const std::string moves =
        "degefffeeegffcfgcgdbebdcedecfdbcgbcdghfhhggghhdhdgchegehbhhfifiebbbecbcabadabfigabacaeadhdaf"
        "ciahbgdiiiifagccgiihbiidaecehceafbefdficibfagdgahaffcfaaheafddaefihi";
    Board b(9);
    Color c = kBlack;
    for (size_t i = 0; i < moves.size(); i += 2) {
        ASSERT_EQ(b.Play(Board::At(moves[i] - 'a', moves[i + 1] - 'a'), c), PlayResult::kOk) << i / 2;
        c = Opponent(c);
    }
    b.Pass();
    Searcher s;
    for (uint64_t seed : {1, 2, 3}) {
        SearchRequest request = RequestFor(b, kWhite, 20000, seed);
        request.komiTenths = 70;
        request.consecutivePasses = 1;
        EXPECT_EQ(s.FindMove(request).move, Board::At(4, 8)) << "seed " << seed;
    }
}

// White is far ahead and black, past the opening, may not take points for it: the moves'
// margins join their win rates, so black still closes the gap at (2,4) in its wall, though
// every move loses.
TEST(Searcher, ALopsidedPositionIsSearchedForTheScore) {
    const Board board = FromRows({"..XO..O..", "..XO..O..", "..XO..O..", ".OXO..O..", "...O..O..",
                                  "..XO..O..", "..XO..O..", "..XO..O..", "..XO..O.."});
    // One thread and no time limit to speak of, so that the seed alone decides the search.
    SearchRequest request = RequestFor(board, kBlack, 3000);
    request.config->millis9 = 600'000;
    for (uint64_t seed : {5, 6, 7, 8}) {
        request.seed = seed;
        Searcher s;
        const SearchResult r = s.FindMove(request);
        EXPECT_EQ(r.move, Board::At(2, 4)) << "seed " << seed;
        EXPECT_LE(r.playouts, 3000);
        EXPECT_LT(r.winRate, 0.05);  // the game's komi: black took no points
    }
}

TEST(Searcher, EveryMoveIsLegalInRandomGames) {
    Rng rng(11);
    Searcher s;
    for (int game = 0; game < 12; ++game) {
        Board b(9);
        Color toMove = kBlack;
        const int length = 10 + game * 5;
        for (int i = 0; i < length; ++i) {
            const Point p = b.EmptyAt(int(rng.Below(uint32_t(b.EmptyCount()))));
            if (b.Play(p, toMove) == PlayResult::kOk) toMove = Opponent(toMove);
        }
        const SearchResult r = s.FindMove(RequestFor(b, toMove, 60, uint64_t(game + 1)));
        if (r.move != kPass) {
            EXPECT_TRUE(b.IsLegal(r.move, toMove)) << "game " << game;
        }
    }
}

TEST(Searcher, ReportsItsCandidatesMostVisitedFirst) {
    Searcher s;
    const SearchResult r = s.FindMove(RequestFor(Board(9), kBlack, 300));
    ASSERT_GE(r.candidates.size(), 3u);
    for (size_t i = 1; i < r.candidates.size(); ++i)
        EXPECT_GE(r.candidates[i - 1].visits, r.candidates[i].visits);
    const std::vector<Candidate> top = s.TopCandidates(3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].move, r.candidates[0].move);
    // The search may stop early once the best move cannot be overtaken.
    EXPECT_LE(r.playouts, 300);
    EXPECT_GT(r.playouts, 200);
}

// A search out of time before its first playout (a loaded machine, a one-time start-up cost)
// still plays a few, and with them ends a finished game instead of answering from the priors.
TEST(Searcher, WithNoTimeLeftASearchStillPlaysAFewPlayouts) {
    SearchRequest request = RequestFor(FromRows(kFinished), kWhite, 1000);
    request.config->millis9 = request.config->millis13 = request.config->millis19 = 0;
    request.lastMove = kPass;
    request.consecutivePasses = 1;
    Searcher s;
    const SearchResult r = s.FindMove(request);
    EXPECT_GE(r.playouts, 32);
    EXPECT_LT(r.playouts, 1000);
    EXPECT_EQ(r.move, kPass);
}

// Opening positions on 19 lines: the empty board and a few corner stones.
class LevelZeroOpening : public ::testing::TestWithParam<int> {};

TEST_P(LevelZeroOpening, NeverPlaysOnTheFirstLine) {
    Board b(19);
    const int stones = GetParam();
    const Point corners[] = {Board::At(3, 3), Board::At(15, 15), Board::At(15, 3), Board::At(3, 15)};
    for (int i = 0; i < stones; ++i) b.Play(corners[i], i % 2 ? kWhite : kBlack);
    Searcher s;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SearchRequest request;
        request.board = b;
        request.toMove = stones % 2 ? kWhite : kBlack;
        request.level = 0;
        request.seed = seed;
        const Point m = s.FindMove(request).move;
        ASSERT_NE(m, kPass);
        EXPECT_GT(LineOf(b, m), 0) << "seed " << seed << " x " << Board::X(m) << " y " << Board::Y(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Stones, LevelZeroOpening, ::testing::Values(0, 1, 2, 4));

}  // namespace
}  // namespace igo
