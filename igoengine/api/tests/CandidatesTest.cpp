// SS_GetPJMoves: the book's continuations for the colour to move, and the engine's own
// candidates from a search of the same position.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Points = std::set<std::pair<int, int>>;

// Reads the file as raw bytes; binary mode keeps any platform from translating line ends inside
// the data. A file that cannot be opened yields an empty vector, which the first test turns into a
// clear message.
std::vector<uint8_t> ReadBook() {
    std::ifstream in(IGO_TEST_JOSEKI_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Lists {
    Points own;
    Points book;
};

// Each entry packs x in the low byte and y in the bits above it: 0x0304 gives x = 4, y = 3.
// Collecting into a set drops the order, so the tests compare lists whatever order the engine
// reports them in.
Points Decode(const int32_t* moves, int32_t count) {
    Points points;
    for (int i = 0; i < count; ++i) points.emplace(moves[i] & 0xFF, moves[i] >> 8);
    return points;
}

Lists GetLists(IgoEngineHandle h) {
    // Starting at -1 makes a call that leaves a count unwritten fail the lower bound checks below.
    int32_t pc = -1, jc = -1;
    int32_t p[IGO_MAX_CANDIDATES], j[IGO_MAX_CANDIDATES];
    SS_GetPJMoves(h, &pc, p, &jc, j);
    EXPECT_GE(pc, 0);
    EXPECT_LE(pc, IGO_MAX_CANDIDATES);
    EXPECT_GE(jc, 0);
    EXPECT_LE(jc, IGO_MAX_CANDIDATES);
    return {Decode(p, pc), Decode(j, jc)};
}

class Candidates : public testing::Test {
  protected:
    // Members are built in declaration order, so book_ has to stay declared before engine_, which
    // is constructed from its bytes.
    Candidates() : book_(ReadBook()), engine_(book_) {}

    void NewGame(int size) { engine_.NewGame({.size = size}); }
    int32_t Play(int x, int y) { return engine_.Play(x, y); }
    Lists CurrentLists() { return GetLists(engine_.Handle()); }

    std::vector<uint8_t> book_;
    EngineHarness engine_;
};

TEST_F(Candidates, BookOffersOpeningMovesOnEmptyPoints) {
    ASSERT_FALSE(book_.empty()) << "the packed book resource is missing";
    NewGame(19);
    const Lists lists = CurrentLists();
    ASSERT_FALSE(lists.book.empty());
    for (const auto& [x, y] : lists.book) {
        EXPECT_TRUE(x >= 0 && x < 19 && y >= 0 && y < 19) << x << "," << y;
    }
}

TEST_F(Candidates, MirroredOpeningFindsMirroredContinuations) {
    NewGame(19);
    // The pair is copied because the set it comes from is a temporary that dies at the end of this
    // statement.
    const auto first = *CurrentLists().book.begin();
    ASSERT_GE(Play(first.first, first.second), 0);
    const Points answers = CurrentLists().book;
    ASSERT_FALSE(answers.empty());

    // A new game clears the first stone, so the second opening stands alone. Only x is mirrored: a
    // stone at x = 3 goes to 18 - 3 = 15 on the same row.
    NewGame(19);
    ASSERT_GE(Play(18 - first.first, first.second), 0);
    Points mirrored;
    for (const auto& [x, y] : answers) mirrored.emplace(18 - x, y);
    EXPECT_EQ(CurrentLists().book, mirrored);
}

TEST_F(Candidates, SmallBoardsHaveNoBookMoves) {
    NewGame(9);
    EXPECT_TRUE(CurrentLists().book.empty());
}

TEST_F(Candidates, OwnCandidatesBelongToTheSearchedPosition) {
    NewGame(9);
    ASSERT_GE(Play(4, 4), 0);
    EXPECT_TRUE(CurrentLists().own.empty());  // nothing searched yet
    HEngineFindMove(engine_.Handle(), SS_GetTurn(engine_.Handle()));
    const Points own = CurrentLists().own;
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.count({4, 4}), 0u);
    ASSERT_GE(Play(2, 2), 0);
    EXPECT_TRUE(CurrentLists().own.empty());
}

}  // namespace
}  // namespace igo::test
