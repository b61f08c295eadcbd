// The playouts and the search with a fixed seed must play exactly the moves they played when
// these digests were recorded: speed work on the board and the playouts may change how moves
// are found, never which. A digest that changes means the engine plays differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "search/LastGoodReply.h"
#include "search/Playout.h"
#include "search/Searcher.h"

namespace igo {
namespace {

using testing::FromRows;

class Digest {
  public:
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= uint64_t(v >> (8 * i)) & 0xFF;
            value_ *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return value_; }

  private:
    uint64_t value_ = 0xCBF29CE484222325ull;
};

// `moves` random legal moves that fill no eye-like point: chains, ataris and open space.
Board RandomGame(int size, int moves, uint64_t seed, Point& last, Point& previous) {
    Board b(size);
    Rng rng(seed);
    Color c = kBlack;
    last = previous = kPass;
    for (int played = 0; played < moves;) {
        const Point p = b.EmptyAt(int(rng.Below(uint32_t(b.EmptyCount()))));
        if (!b.IsLegal(p, c) || b.IsEyeLike(p, c)) continue;
        b.PlayLegal(p, c);
        previous = last;
        last = p;
        c = Opponent(c);
        ++played;
    }
    return b;
}

struct Position {
    std::string name;
    Board board;
    Color toMove = kBlack;
    Point last = kPass;
    Point previous = kPass;
};

Position Random(const std::string& name, int size, int moves, uint64_t seed) {
    Position p{name, Board(size)};
    p.board = RandomGame(size, moves, seed, p.last, p.previous);
    p.toMove = moves % 2 ? kWhite : kBlack;
    return p;
}

// Black's wall against a white chain in atari, white's line across the middle.
Position Fight() {
    return {"fight 9",
            FromRows({".........", ".........", "..XXXX...", ".XOOOOX..", "..XXX....", "OOOOOOOOO",
                      ".........", ".........", "........."}),
            kBlack, Board::At(6, 3), Board::At(5, 5)};
}

// 200 playouts in a row that teach each other their good replies, as a tree search's do.
uint64_t PlayoutDigest(const Position& start, uint64_t seed) {
    Rng rng(seed);
    LastGoodReplies replies;
    std::vector<Point> trail;
    Digest digest;
    for (int i = 0; i < 200; ++i) {
        Board b = start.board;
        FirstPlays first;
        first.Clear();
        trail.assign({start.previous, start.last});
        const PlayoutResult r =
            RunPlayout(b, start.toMove, start.last, rng, {}, &first, {&replies, start.previous, &trail});
        for (Point p : trail) digest.Add(p);
        for (uint8_t c : first.color) digest.Add(c);
        const int score = AreaScore(b);
        digest.Add(score);
        digest.Add(r.blackMinusWhiteMoves);
        replies.Learn(trail, start.toMove, score > 0 ? kBlack : kWhite);
    }
    return digest.Value();
}

// One thread, a fixed budget and no clock that matters: a level-7-like search (the tree kept
// between moves, slow growth), two moves in a row so the kept tree is searched on.
uint64_t SearchDigest(const Position& start, uint64_t seed) {
    LevelConfig config;
    config.playouts = start.board.Size() <= 9 ? 3000 : 1000;
    config.millis9 = config.millis13 = config.millis19 = 3'600'000;
    config.threads = 1;
    config.reuseTree = true;
    config.expandVisits9 = 4;
    config.expandVisits13 = 8;
    config.expandVisits19 = 16;
    SearchRequest request;
    request.board = start.board;
    request.toMove = start.toMove;
    request.komiTenths = 65;
    request.lastMove = start.last;
    request.previousMove = start.previous;
    request.seed = seed;
    request.config = config;
    Searcher searcher;
    Digest digest;
    for (int move = 0; move < 2; ++move) {
        const SearchResult result = searcher.FindMove(request);
        digest.Add(result.move);
        digest.Add(result.playouts);
        for (const Candidate& c : result.candidates) {
            digest.Add(c.move);
            digest.Add(c.visits);
        }
        if (result.move == kPass) break;
        // The reply: the opponent takes the second choice, so the kept tree is a real subtree.
        const Point mine = result.move;
        request.board.PlayLegal(mine, request.toMove);
        request.history.push_back(request.board.Hash());
        const Point reply = result.candidates.size() > 1 ? result.candidates[1].move : kPass;
        if (reply == kPass || !request.board.IsLegal(reply, Opponent(request.toMove))) break;
        request.board.PlayLegal(reply, Opponent(request.toMove));
        request.history.push_back(request.board.Hash());
        request.previousMove = mine;
        request.lastMove = reply;
    }
    return digest.Value();
}

// Digests recorded with seeds 11 (playouts) and 17 (search).
struct Case {
    Position position;
    uint64_t playouts;
    uint64_t search;
};

std::vector<Case> Cases() {
    return {
        {{"empty 9", Board(9)}, 1047780912381666737ull, 3640111156344700056ull},
        {{"empty 19", Board(19)}, 17870966157091915069ull, 9297875284496614109ull},
        {Fight(), 4578696025379620990ull, 6390389178785461712ull},
        {Random("random 9", 9, 30, 5), 13352598455012456301ull, 4694547179310787135ull},
        {Random("random 13", 13, 60, 8), 3362064568955275867ull, 15924853567779743940ull},
        {Random("random 19", 19, 120, 3), 17313857746134448411ull, 17267043304070047158ull},
    };
}

TEST(FixedSeed, PlayoutsPlayTheRecordedMoves) {
    for (const Case& c : Cases()) EXPECT_EQ(PlayoutDigest(c.position, 11), c.playouts) << c.position.name;
}

TEST(FixedSeed, SearchChoosesTheRecordedMovesWithTheRecordedVisits) {
    for (const Case& c : Cases()) EXPECT_EQ(SearchDigest(c.position, 17), c.search) << c.position.name;
}

}  // namespace
}  // namespace igo
