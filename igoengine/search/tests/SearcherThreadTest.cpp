// Searches with several threads, and Stop from another thread; run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Fixtures.h"
#include "search/Searcher.h"

namespace igo {
namespace {

using Clock = std::chrono::steady_clock;

LevelConfig Threaded(int playouts, int millis, int threads) {
    LevelConfig c;
    c.playouts = playouts;
    c.millis9 = c.millis13 = c.millis19 = millis;
    c.threads = threads;
    return c;
}

TEST(SearcherThreads, SharedTreeSearchCountsEveryPlayoutAndPlaysLegally) {
    Board b(9);
    b.Play(Board::At(4, 4), kBlack);
    SearchRequest request;
    request.board = b;
    request.toMove = kWhite;
    request.seed = 9;
    request.config = Threaded(800, 60'000, 4);
    Searcher s;
    const SearchResult r = s.FindMove(request);
    // The search may end early once the best move cannot be overtaken.
    EXPECT_LE(r.playouts, 800);
    EXPECT_GT(r.playouts, 100);
    ASSERT_NE(r.move, kPass);
    EXPECT_TRUE(b.IsLegal(r.move, kWhite));
    int visits = 0;
    for (const Candidate& c : r.candidates) visits += c.visits;
    EXPECT_LE(visits, r.playouts);
    // All but the playouts after a pass, and the probe's eighth when the probe happens to
    // find the game lopsided and the tree starts again; one thread's share lost would show.
    EXPECT_GT(visits, r.playouts * 8 / 10);
}

TEST(SearcherThreads, StopEndsARunningSearchWithItsBestMoveSoFar) {
    SearchRequest request;
    request.board = Board(19);
    request.toMove = kBlack;
    request.seed = 3;
    request.config = Threaded(100'000'000, 3'600'000, 2);  // an hour: only a stop ends it
    Searcher s;
    std::atomic<bool> returned{false};
    SearchResult result;
    std::thread worker([&] {
        result = s.FindMove(request);
        returned = true;
    });
    // Let the search get going, then stop it while it runs. A stop that comes before the search
    // has begun is dropped, so it is asked for again until the search returns.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(returned.load());
    const auto patience = Clock::now() + std::chrono::minutes(2);  // a hang, not a slow machine
    while (!returned.load() && Clock::now() < patience) {
        s.Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(returned.load()) << "the search ignored the stop";
    worker.join();
    ASSERT_NE(result.move, kPass);
    EXPECT_GT(result.playouts, 0);
    EXPECT_LT(result.playouts, 100'000'000);
    EXPECT_FALSE(s.TopCandidates(5).empty());
}

TEST(SearcherThreads, AStopBeforeTheSearchDoesNotCutTheNextOneShort) {
    Searcher s;
    s.Stop();
    SearchRequest request;
    request.board = Board(9);
    request.seed = 4;
    request.config = Threaded(300, 60'000, 2);
    EXPECT_GT(s.FindMove(request).playouts, 100);  // a stale stop would end it at once
}

// Several threads go on growing the tree the last search left below its move and the reply.
// The two searches before it run on one thread, so the reply is always the same one, with a
// subtree of over a hundred playouts.
TEST(SearcherThreads, AReusedTreeIsSearchedByEveryThread) {
    Searcher s;
    SearchRequest first;
    first.board = Board(7);
    first.seed = 6;
    first.config = Threaded(10000, 60'000, 1);
    first.config->reuseTree = true;
    const Point own = s.FindMove(first).move;
    ASSERT_NE(own, kPass);
    SearchRequest next = first;
    next.board.PlayLegal(own, kBlack);
    next.toMove = kWhite;
    next.config->reuseTree = false;
    next.history = {first.board.Hash()};
    const Point reply = Searcher().FindMove(next).move;  // the reply the tree expects most
    ASSERT_NE(reply, kPass);
    const Board afterOwn = next.board;
    next.board.PlayLegal(reply, kWhite);
    next.toMove = kBlack;
    next.config->reuseTree = true;
    next.config->threads = 3;
    next.config->playouts = 3000;
    next.lastMove = reply;
    next.previousMove = own;
    next.history = {first.board.Hash(), afterOwn.Hash()};
    const SearchResult r = s.FindMove(next);
    EXPECT_TRUE(next.board.IsLegal(r.move, kBlack));
    int visits = 0;
    for (const Candidate& c : r.candidates) visits += c.visits;
    EXPECT_GT(visits, r.playouts);  // the earlier search's playouts count too
}

}  // namespace
}  // namespace igo
