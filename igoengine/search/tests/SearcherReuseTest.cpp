// The tree a search grew below its move and the opponent's reply carries over to the next
// search of the same side.
#include <gtest/gtest.h>

#include <numeric>

#include "Fixtures.h"

#include "search/Searcher.h"
#include "search/TreeSearch.h"

namespace igo {
namespace {

constexpr int kPlayouts = 3000;

SearchRequest Request(const Board& board, Color toMove, bool reuse, std::vector<uint64_t> history) {
    SearchRequest r;
    r.board = board;
    r.toMove = toMove;
    r.komiTenths = 70;
    r.seed = 5;
    r.history = std::move(history);
    LevelConfig c;
    c.playouts = kPlayouts;
    c.millis9 = c.millis13 = c.millis19 = 60'000;
    c.threads = 1;
    c.reuseTree = reuse;
    r.config = c;
    return r;
}

int VisitsOfCandidates(const SearchResult& r) {
    return std::accumulate(r.candidates.begin(), r.candidates.end(), 0,
                           [](int sum, const Candidate& c) { return sum + c.visits; });
}

// The most visited move below `parent` other than the pass: the one with a subtree of its own.
const Node* MostVisitedMove(const Node& parent) {
    const Node* best = nullptr;
    for (int i = 0; i < parent.childCount; ++i) {
        const Node& child = parent.Children()[i];
        if (child.move != kPass && (!best || child.Visits() > best->Visits())) best = &child;
    }
    return best;
}

// Black searches the empty 5x5 board (small, so the tree grows deep) and plays; white answers with what a
// search of its own finds (with `replier`, the hint case: the same searcher as black's). Then black searches
// again with `history` (the real one when empty).
struct TwoMoves {
    Board start{5};
    Board afterBlack{5};
    Board afterWhite{5};
    Point black = kPass;
    Point white = kPass;

    SearchResult Play(Searcher& s, bool reuse, std::vector<uint64_t> history = {},
                      Searcher* replier = nullptr) {
        black = s.FindMove(Request(start, kBlack, reuse, {})).move;
        afterBlack = start;
        afterBlack.PlayLegal(black, kBlack);
        Searcher own;
        Searcher& replies = replier != nullptr ? *replier : own;
        const bool replyReuses = replier != nullptr && reuse;
        white = replies.FindMove(Request(afterBlack, kWhite, replyReuses, {start.Hash()})).move;
        afterWhite = afterBlack;
        afterWhite.PlayLegal(white, kWhite);
        if (history.empty()) history = {start.Hash(), afterBlack.Hash()};
        SearchRequest next = Request(afterWhite, kBlack, reuse, history);
        next.lastMove = white;
        return s.FindMove(next);
    }
};

TEST(SearcherReuse, TheNextSearchGoesOnFromTheSubtreeBelowTheReply) {
    Searcher s;
    TwoMoves game;
    const SearchResult r = game.Play(s, true);
    ASSERT_NE(game.black, kPass);
    ASSERT_NE(game.white, kPass);
    // Playouts of the earlier search count on top of this one's.
    EXPECT_GT(VisitsOfCandidates(r), r.playouts);
    EXPECT_TRUE(game.afterWhite.IsLegal(r.move, kBlack));
}

// A hint for the player goes through the computer's searcher: it must leave the computer's
// tree (and its time account and komi) alone.
TEST(SearcherReuse, ASearchForTheOtherSideInBetweenKeepsTheTree) {
    Searcher s;
    TwoMoves game;
    const SearchResult r = game.Play(s, true, {}, &s);
    EXPECT_GT(VisitsOfCandidates(r), r.playouts);
}

TEST(SearcherReuse, WithoutReuseOrAfterAnUnexpectedPositionTheTreeStartsAfresh) {
    struct Case {
        const char* name;
        bool reuse;
        int historyLength;  // 0: the real history of two moves
    };
    for (const Case& c :
         {Case{"reuse off", false, 0}, Case{"history of three", true, 3}, Case{"history of one", true, 1}}) {
        Searcher s;
        TwoMoves game;
        const SearchResult r = game.Play(s, c.reuse, std::vector<uint64_t>(size_t(c.historyLength), 1));
        EXPECT_LE(VisitsOfCandidates(r), r.playouts) << c.name;
    }
}

TEST(SearcherReuse, AReusedMoveThatRepeatsAnEarlierPositionIsNeverChosen) {
    Searcher fresh;
    TwoMoves probe;
    const Point favourite = probe.Play(fresh, false).move;
    ASSERT_NE(favourite, kPass);
    Board repeated = probe.afterWhite;
    repeated.PlayLegal(favourite, kBlack);

    Searcher s;
    TwoMoves game;
    const SearchResult r = game.Play(s, true, {game.start.Hash(), repeated.Hash()});
    ASSERT_EQ(game.afterWhite.Hash(), probe.afterWhite.Hash());  // the same game, seeds fixed
    EXPECT_GT(VisitsOfCandidates(r), r.playouts);
    EXPECT_NE(r.move, favourite);
    for (const Candidate& c : r.candidates) EXPECT_NE(c.move, favourite);
}

// White far behind takes the most points the dynamic komi allows; with half the board filled
// that komi fades a little from move to move, and the next search still goes on from the kept
// tree, with the tree's komi.
TEST(SearcherReuse, AKomiThatMovedALittleKeepsTheTree) {
    const Board start = testing::FromRows({
        ".........",
        "XXXXXXXXX",
        ".........",
        "XXXXXXXXX",
        ".........",
        "XXXXXXXXX",
        ".........",
        "XXXXXXXXX",
        "XXXXX....",
    });
    Searcher s;
    const SearchResult first = s.FindMove(Request(start, kWhite, true, {}));
    ASSERT_NE(first.move, kPass);
    EXPECT_GT(first.extraKomi, 0);  // white took points

    Board afterWhite = start;
    afterWhite.PlayLegal(first.move, kWhite);
    Searcher replier;
    SearchRequest reply = Request(afterWhite, kBlack, false, {start.Hash()});
    reply.lastMove = first.move;
    const Point black = replier.FindMove(reply).move;
    ASSERT_NE(black, kPass);
    Board afterBlack = afterWhite;
    afterBlack.PlayLegal(black, kBlack);

    SearchRequest next = Request(afterBlack, kWhite, true, {start.Hash(), afterWhite.Hash()});
    next.lastMove = black;
    const SearchResult second = s.FindMove(next);
    EXPECT_GT(second.reusedVisits, 0);
    EXPECT_EQ(second.extraKomi, first.extraKomi);
}

// Undone and played differently: the opponent's "reply" is on the point the kept position
// holds the searcher's own move at.
TEST(SearcherReuse, AReplyOnAPointTheKeptPositionHoldsStartsAfresh) {
    Searcher s;
    const Board start(5);
    const Point black = s.FindMove(Request(start, kBlack, true, {})).move;
    ASSERT_NE(black, kPass);
    Board other = start;
    other.PlayLegal(black, kWhite);
    SearchRequest next = Request(other, kBlack, true, {start.Hash(), start.Hash()});
    next.lastMove = black;
    const SearchResult r = s.FindMove(next);
    EXPECT_LE(VisitsOfCandidates(r), r.playouts);
    EXPECT_TRUE(other.IsLegal(r.move, kBlack));
}

// A subtree that fills most of the node limit would leave the next search no room to grow.
TEST(SearcherReuse, ASubtreeThatFillsMostOfTheNodeLimitIsDropped) {
    struct Case {
        int maxNodes;
        bool reused;
    };
    for (const Case& c : {Case{2'000'000, true}, Case{200, false}}) {
        const Board start(5);
        TreeSettings settings;
        const SearchRequest opening = Request(start, kBlack, true, {});  // the tree refers to it
        SearchTree first(opening, settings);
        WorkerState state(3);
        for (int i = 0; i < 4000; ++i) first.Simulate(state);
        const RootMove best = first.RootMoves().front();
        std::unique_ptr<Node> afterBlack = first.TakeRootMove(best.move);
        ASSERT_NE(afterBlack, nullptr);
        ASSERT_NE(afterBlack->Children(), nullptr);
        const Node* reply = MostVisitedMove(*afterBlack);
        ASSERT_NE(reply->Children(), nullptr);

        Board next = start;
        next.PlayLegal(best.move, kBlack);
        next.PlayLegal(reply->move, kWhite);
        SearchRequest request = Request(next, kBlack, true, {});
        request.lastMove = reply->move;
        settings.maxNodes = c.maxNodes;
        const SearchTree second(request, settings, TakeChild(*afterBlack, reply->move));
        int visits = 0;
        for (const RootMove& m : second.RootMoves()) visits += m.visits;
        EXPECT_EQ(visits > 0, c.reused) << "node limit " << c.maxNodes;
    }
}

// A leaf that a full tree could not grow grows once a later search reuses it with room.
TEST(SearcherReuse, ALeafTheFullTreeCouldNotGrowGrowsWhenReusedWithRoom) {
    const Board start(5);
    const SearchRequest opening = Request(start, kBlack, true, {});
    TreeSettings small;
    small.maxNodes = 26 + 25;  // the root's moves and one list of replies
    SearchTree first(opening, small);
    WorkerState state(3);
    for (int i = 0; i < 2000; ++i) first.Simulate(state);
    std::unique_ptr<Node> afterBlack;
    for (const RootMove& m : first.RootMoves()) {
        afterBlack = first.TakeRootMove(m.move);
        if (afterBlack && afterBlack->Children()) break;
    }
    ASSERT_NE(afterBlack->Children(), nullptr);
    const Node* busiest = MostVisitedMove(*afterBlack);
    ASSERT_NE(busiest, nullptr);
    ASSERT_GE(busiest->PlayoutVisits(), small.expandVisits);  // it asked to grow and found no room
    ASSERT_EQ(busiest->Children(), nullptr);
    const Point busiestMove = busiest->move;

    Board next = start;
    next.PlayLegal(afterBlack->move, kBlack);
    SearchRequest request = Request(next, kWhite, true, {start.Hash()});
    request.lastMove = afterBlack->move;
    SearchTree second(request, TreeSettings{}, std::move(afterBlack));
    for (int i = 0; i < 300; ++i) second.Simulate(state);
    const std::unique_ptr<Node> grown = second.TakeRootMove(busiestMove);
    EXPECT_NE(grown->Children(), nullptr);
}

}  // namespace
}  // namespace igo
