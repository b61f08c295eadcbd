// The moves the search is told about: the last one and the one before it.
#include <gtest/gtest.h>

#include "core/Game.h"

namespace igo {
namespace {

TEST(Game, RecentMovesFollowTheCurrentPositionThroughPassesAndReplays) {
    Game game;
    ASSERT_GE(game.PutStone(kBlack, 3, 3, 0), 0);
    ASSERT_GE(game.PutStone(kWhite, -1, -1, 0), 0);
    ASSERT_GE(game.PutStone(kBlack, 15, 15, 0), 0);
    struct Case {
        int back;
        Point expected;
    };
    for (const Case& c : {Case{0, Board::At(15, 15)}, Case{1, kPass}, Case{2, Board::At(3, 3)},
                          Case{3, kPass}, Case{9, kPass}}) {
        EXPECT_EQ(game.RecentMove(c.back), c.expected) << c.back << " moves back";
    }
    game.Replay(1);
    EXPECT_EQ(game.LastMove(), Board::At(3, 3));
    EXPECT_EQ(game.RecentMove(1), kPass);  // before move 1
}

}  // namespace
}  // namespace igo
