#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"
#include "search/LastGoodReply.h"
#include "search/Playout.h"

namespace igo {
namespace {

using testing::FromRows;

const Point A = Board::At(2, 2), B = Board::At(6, 2), C = Board::At(2, 6), D = Board::At(6, 6),
            E = Board::At(4, 4);

TEST(LastGoodReplies, TheWinnerTeachesItsRepliesAndTheLoserForgetsOnlyTheOnesItPlayed) {
    LastGoodReplies replies;
    // Black plays A, white B, black C, white D: black's C answers (A, B).
    replies.Learn({A, B, C, D}, kBlack, kBlack);
    EXPECT_EQ(replies.Reply(kBlack, A, B), C);
    EXPECT_EQ(replies.Reply(kBlack, E, B), C) << "the single reply stands in for an unknown pair";
    EXPECT_EQ(replies.Reply(kWhite, B, C), kPass) << "the loser learns nothing";

    // White wins a game with another reply to (B, C); black loses with C again.
    replies.Learn({A, B, C, E}, kBlack, kWhite);
    EXPECT_EQ(replies.Reply(kWhite, B, C), E);
    EXPECT_EQ(replies.Reply(kBlack, A, B), kPass) << "C lost after (A, B) and is forgotten";

    // A loss with a move other than the remembered one leaves the memory alone.
    replies.Learn({A, B, C, D}, kBlack, kBlack);
    replies.Learn({A, B, E}, kBlack, kWhite);
    EXPECT_EQ(replies.Reply(kBlack, A, B), C);
}

TEST(LastGoodReplies, PassesAreNeitherRepliesNorWhatIsRepliedTo) {
    LastGoodReplies replies;
    replies.Learn({A, kPass, C, kPass, kPass}, kBlack, kBlack);
    EXPECT_EQ(replies.Reply(kBlack, A, kPass), kPass);
    EXPECT_EQ(replies.Reply(kWhite, kPass, C), kPass);
    EXPECT_EQ(replies.Reply(kBlack, kPass, kPass), kPass);
    // After a pass, the move two back keys nothing: C still answers nothing it did not follow.
    EXPECT_EQ(replies.Reply(kBlack, E, kPass), kPass);
}

// Black's eye at (0,0); white's last move at (7,7).
const std::vector<std::string> kEyeAndLastMove = {
    ".X.......", "XX.......", ".........", ".........", ".........",
    ".........", ".........", ".......O.", ".........",
};

// The first move black plays in one-move playouts from kEyeAndLastMove, for each of 20 seeds.
std::vector<Point> FirstMoves(const LastGoodReplies* replies) {
    std::vector<Point> moves;
    PlayoutOptions options;
    options.maxMoves = 1;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Board b = FromRows(kEyeAndLastMove);
        Rng rng(seed);
        std::vector<Point> trail;
        RunPlayout(b, kBlack, Board::At(7, 7), rng, options, nullptr, {replies, Board::At(3, 3), &trail});
        EXPECT_EQ(trail.size(), 1u);
        moves.push_back(trail.empty() ? kNoPoint : trail[0]);
    }
    return moves;
}

TEST(PlayoutReplies, APlayableRememberedReplyIsPlayedAndAnOwnEyeIsNot) {
    const Point last = Board::At(7, 7), previous = Board::At(3, 3);
    struct Case {
        Point reply;
        bool played;
    } cases[] = {{Board::At(4, 6), true}, {Board::At(0, 0), false}};
    for (const Case& c : cases) {
        LastGoodReplies replies;
        replies.Learn({previous, last, c.reply}, kBlack, kBlack);
        ASSERT_EQ(replies.Reply(kBlack, previous, last), c.reply);
        const std::vector<Point> moves = FirstMoves(&replies);
        const long hits = std::count(moves.begin(), moves.end(), c.reply);
        EXPECT_EQ(hits, c.played ? 20 : 0) << Board::X(c.reply) << "," << Board::Y(c.reply);
    }
    const std::vector<Point> plain = FirstMoves(nullptr);
    EXPECT_LT(std::count(plain.begin(), plain.end(), Board::At(4, 6)), 5)
        << "without the memory it is a random move";
}

}  // namespace
}  // namespace igo
