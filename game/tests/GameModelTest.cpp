// The rules of the turn cycle through the model, each step read back from its snapshot.

#include "ModelFixture.h"

namespace game::testing {
namespace {

const Players kTwoPlayers{};
// The human has black and so opens; the computer answers as white.
const Players kAgainstComputer{MBridge::SS_MAN, MBridge::SS_COM};

// A white stone in atari at (4, 4): black takes it at (4, 5).
std::vector<Stone> WhiteStoneInAtari() {
    // Three of the four neighbours of (4, 4) are black, which leaves (4, 5) as its last liberty.
    return {{4, 4, kW}, {3, 4, kB}, {5, 4, kB}, {4, 3, kB}};
}

TEST(GameModel, PlacedMovePassesTheTurnAndTheSnapshotShowsIt) {
    NewGame(kTwoPlayers);
    GameModel model;
    EXPECT_EQ(model.PlayHuman(2, 3), AfterMove::HumanToMove);
    // The model had no snapshot before this call, so these values are read from the engine after
    // the move.
    const GameSnapshot& s = model.Snapshot();
    EXPECT_EQ(s.Stone(2, 3), kB);
    EXPECT_EQ(s.turn, kW);
    EXPECT_EQ(s.currentNum, 1);
    EXPECT_EQ(s.kifuSize, 1);
    ASSERT_TRUE(s.HasLastMove());
    EXPECT_EQ(s.lastMove.x, 2);
    EXPECT_EQ(s.lastMove.y, 3);
}

// The second stone goes on the point just taken. Record length and turn are asked of the engine
// itself, so a stale snapshot couldn't hide a change.
TEST(GameModel, RefusedMoveChangesNothing) {
    NewGame(kTwoPlayers);
    GameModel model;
    model.PlayHuman(2, 2);
    EXPECT_EQ(model.PlayHuman(2, 2), AfterMove::Refused);
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 1);
    EXPECT_EQ(Engine::DoSS_GetTurn(), kW);
}

TEST(GameModel, MoveAgainstTheComputerHandsItTheTurn) {
    NewGame(kAgainstComputer);
    GameModel model;
    // Black, the side to move, is the human here, so there is no computer move to start with.
    EXPECT_FALSE(model.BeginPlay());
    EXPECT_EQ(model.PlayHuman(4, 4), AfterMove::ComputerToMove);
    EXPECT_TRUE(model.Snapshot().IsComputerToMove());
}

TEST(GameModel, TwoPassesEndTheGameAndAPassAtTwoPlacesNoThird) {
    NewGame(kTwoPlayers);
    GameModel model;
    EXPECT_EQ(model.Pass(), AfterMove::HumanToMove);
    EXPECT_EQ(model.Pass(), AfterMove::GameOver);
    // The engine already counts two passes, so this request only reports the end again; the record
    // stays at two moves.
    EXPECT_EQ(model.Pass(), AfterMove::GameOver);
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 2);
    model.EndGame(model.Territory());
    EXPECT_EQ(model.Snapshot().status, MBridge::SS_ST_GAMEOVER);
}

// The resignation flag has to outlast EndGame, since the result is read after it. Setting the
// status back to play is followed by BeginPlay, which is the step that clears the flag.
TEST(GameModel, ResignationIsKeptForTheResult) {
    NewGame(kTwoPlayers);
    GameModel model;
    model.BeginPlay();
    model.Resign();
    model.EndGame(model.Territory());
    EXPECT_TRUE(model.Snapshot().resigned);
    model.SetStatus(MBridge::SS_ST_PLAY);
    model.BeginPlay();  // play taken up again
    EXPECT_FALSE(model.Snapshot().resigned);
}

TEST(GameModel, MoveFourHundredAndOneIsRefusedButAPassIsTaken) {
    NewGame(kTwoPlayers, {}, 19);
    std::vector<MOVE> moves;  // black stones row by row from the top, white passing in between
    // Each round adds two moves: i = 0 gives moves 1 and 2, i = 199 gives moves 399 and 400, with
    // the last black stone at (9, 10). Black stones stand between the white passes, so the loaded
    // record never holds two passes in a row.
    for (int i = 0; i < 200; ++i) {
        moves.push_back(Move(2 * i + 1, kB, i % 19, i / 19));
        moves.push_back(Move(2 * i + 2, kW, -1, -1));
    }
    LoadRecord(moves);
    GameModel model;
    // The point (10, 15) lies below the filled rows and is empty, so the move limit is what
    // refuses the stone.
    EXPECT_EQ(model.PlayHuman(10, 15), AfterMove::Refused);
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 400);
    // Move 400 was white's pass, which makes this the second pass in a row. The test therefore
    // asks only that it is taken, not what it leads to.
    EXPECT_NE(model.PlayHuman(-1, -1), AfterMove::Refused);
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), 401);
}

// The counters are named for the colour that lost stones: black's capture raises the white one.
// Taking the move back must restore both the counter and the captured stone.
TEST(GameModel, CapturesCountForTheCapturedColourAndGoBackWithTheMove) {
    NewGame(kTwoPlayers, WhiteStoneInAtari());
    GameModel model;
    model.PlayHuman(4, 5);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 1);
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_EQ(model.Snapshot().Stone(4, 4), HCommon::SS_EMPTY);
    model.TakeBack();
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(model.Snapshot().Stone(4, 4), kW);
}

struct TakeBackCase {
    const char* name;
    Players players;
    std::vector<std::pair<int, int>> moves;  // alternating colours from black
    // Moves left in the record after one TakeBack.
    int kifuAfter;
};

class TakeBack : public ::testing::TestWithParam<TakeBackCase> {};

// Against the computer the human's move and the reply go together, and one move alone (the
// computer's opening) stays; two players take back one move at a time.
TEST_P(TakeBack, TakesThePairingRulesMoves) {
    const TakeBackCase& c = GetParam();
    NewGame(c.players);
    // Moves are numbered from 1 and black has the odd ones: i = 0 is black's move 1, i = 1 white's
    // move 2. They go straight to the engine, so a computer side needs no search.
    for (std::size_t i = 0; i < c.moves.size(); ++i)
        ASSERT_EQ(Engine::DoSS_PutStone(
                      Move(static_cast<int>(i + 1), i % 2 ? kW : kB, c.moves[i].first, c.moves[i].second), 0),
                  HCommon::SS_OK);
    // The turn is stepped separately, once for each placed move.
    for (std::size_t i = 0; i < c.moves.size(); ++i) Engine::DoSS_NextTurn();
    ASSERT_EQ(Engine::DoSS_GetKifuSize(), static_cast<int>(c.moves.size()));
    // Created only after the moves are in the engine, so its first snapshot already holds them.
    GameModel model;
    model.TakeBack();
    EXPECT_EQ(Engine::DoSS_GetKifuSize(), c.kifuAfter);
    EXPECT_EQ(model.Snapshot().kifuSize, c.kifuAfter);
}

// In the last case the computer opened, the human answered and the computer replied: moves 2 and 3
// go together and 3 - 2 = 1 is left. With the opening alone there are fewer than two moves, so
// nothing goes. Case names hold letters only, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeBack,
    ::testing::Values(TakeBackCase{"TwoPlayersNothingPlayed", kTwoPlayers, {}, 0},
                      TakeBackCase{"TwoPlayersOneOfTwo", kTwoPlayers, {{2, 2}, {6, 6}}, 1},
                      TakeBackCase{"ComputerOpenedOnly", {MBridge::SS_COM, MBridge::SS_MAN}, {{2, 2}}, 1},
                      TakeBackCase{"HumanAndReply", kAgainstComputer, {{2, 2}, {6, 6}}, 0},
                      TakeBackCase{"HumanAndReplyOfThree",
                                   {MBridge::SS_COM, MBridge::SS_MAN},
                                   {{2, 2}, {6, 6}, {4, 4}},
                                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// The capture is move 1. Going to 0 must bring the counter to 0, and going to 2 passes the capture
// again and must give 1, the count for the shown position and not a running sum.
TEST(GameModel, GoingToAMoveRecountsTheCaptures) {
    NewGame(kTwoPlayers, WhiteStoneInAtari());
    GameModel model;
    model.PlayHuman(4, 5);
    model.PlayHuman(0, 0);
    model.GoTo(0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);
    EXPECT_EQ(model.Snapshot().currentNum, 0);
    model.GoTo(2);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 1);
    EXPECT_EQ(model.Snapshot().Stone(0, 0), kW);
}

TEST(GameModel, ContinuingFromAShownPassLetsThePasserMoveAgain) {
    NewGame(kTwoPlayers);
    GameModel model;
    model.PlayHuman(2, 2);
    model.PlayHuman(-1, -1);  // white passes
    model.PlayHuman(6, 6);
    // Shows white's pass, with black's move 3 still behind it in the record.
    model.GoTo(2);
    // A status other than play, so that the check below proves ContinueFromShown sets it back.
    model.SetStatus(MBridge::SS_ST_REPLAY);
    EXPECT_EQ(model.ContinueFromShown(), AfterMove::HumanToMove);
    const GameSnapshot& s = model.Snapshot();
    EXPECT_EQ(s.status, MBridge::SS_ST_PLAY);
    // Move 3 is cut and the shown pass, move 2, is taken back as well, which leaves black's first
    // stone and white to move.
    EXPECT_EQ(s.kifuSize, 1);
    EXPECT_EQ(s.turn, kW);
}

// Only the points under living stones are checked; who owns the empty points around them is left
// open.
TEST(GameModel, TerritoryGivesLivingStonesNoOwner) {
    NewGame(kTwoPlayers, {{2, 2, kB}, {2, 3, kB}, {6, 6, kW}});
    GameModel model;
    const BoardArray area = model.Territory();
    EXPECT_EQ(area[BoardIndex(2, 2)], HCommon::SS_EMPTY);
    EXPECT_EQ(area[BoardIndex(6, 6)], HCommon::SS_EMPTY);
}

}  // namespace
}  // namespace game::testing
