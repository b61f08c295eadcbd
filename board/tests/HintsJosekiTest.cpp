/*
 * Checks hints and joseki marks on a running board by tapping its buttons and points and comparing
 * what is drawn with what the engine reports. A hint test starts a game, asks for a hint, steps
 * frames until the busy overlay has gone, then looks at the blinking stone or the notice and at
 * the play settings, which the search changes and has to give back. The joseki tests first swap in
 * an engine built from the book, then compare the marks found under the points with the engine's
 * own lists. A point is a single index here, y * kBoardStride + x, whatever the board's size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "Lumo/Tween.h"

namespace board::testing {
namespace {

using IgoGame::GAME_TYPE;

constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

// Returned by value, so a copy taken before a hint can be compared with the settings after it.
PLAY_SETTING EngineSettings() {
    PLAY_SETTING setting;
    Engine::DoSS_GetPlayInfo(setting);
    return setting;
}

BoardArray EngineBoard() {
    BoardArray position{};
    Engine::DoSS_GetBoard(position);
    return position;
}

// Steps frames until the hint's search has come back and the busy overlay has gone.
void WaitForHint(BoardFixture& f) {
    // ADD_FAILURE doesn't end the test, so callers put an ASSERT after the wait where the rest
    // depends on the hint's outcome.
    if (!f.harness.FramesUntil([&] { return !f.board->BusyOverlay().LockViewObj()->ActiveSelf(); }))
        ADD_FAILURE() << "the hint's search never came back";
}

// A hint asked for and not yet taken: its search may still run or may have ended already, but
// only the busy overlay, no sooner than 0.5 s after it appeared, puts the state back to none.
bool HintPending(const BoardFixture& f) {
    return f.board->Model().Search().m_bHintThink.load() != MBridge::COM_THINK_NONE;
}

class HintTest : public ::testing::Test, public BoardFixture {
  protected:
    // Black is a human in each game, and the game type follows from White: SS_MAN gives MAN_MAN,
    // anything else COM_MAN.
    void StartGame(int lines, int white, std::vector<Stone> start = {}) {
        Start({.lines = lines,
               .black = MBridge::SS_MAN,
               .white = white,
               .type = white == MBridge::SS_MAN ? GAME_TYPE::MAN_MAN : GAME_TYPE::COM_MAN,
               .start = std::move(start)});
        harness.Step(0.4);
    }
    // Usable only while a hint is shown: the coordinates go back to -1 when it stops, so a test
    // that needs the image later has to keep the pointer.
    Lumo::Image* HintStone() const {
        return board->Board().StoneImage(board->HintsJoseki().m_nHintX(), board->HintsJoseki().m_nHintY());
    }
};

struct HintCase {
    int lines;
    int white;         // SS_MAN: two humans
    bool whiteToMove;  // Black has opened
    const char* sprite;
};

class HintStoneTest : public HintTest, public ::testing::WithParamInterface<HintCase> {};

// Follows one hint through its whole life: asked for, searched, blinking, asked for again and
// played on.
TEST_P(HintStoneTest, BlinksWithTheNineteenLineStoneOfTheMoverAndRestoresTheSettings) {
    const HintCase c = GetParam();
    StartGame(c.lines, c.white);
    // Black's opening goes straight into the engine, past the board's own input, so the turn is
    // passed by hand and the model invalidated before the stones are drawn again.
    if (c.whiteToMove) {
        Engine::DoSS_PutStone(Move(1, kB, 1, 1), 0);
        Engine::DoSS_NextTurn();
        board->Model().Invalidate();
        board->drawStones();
    }
    // Read after the opening and before the tap, because the search changes the settings while it
    // runs.
    const PLAY_SETTING game = EngineSettings();

    TapButton(board->Toolbar().itemHint());
    EXPECT_TRUE(HintPending(*this));
    EXPECT_TRUE(board->BusyOverlay().LockViewObj()->ActiveSelf());
    EXPECT_FALSE(board->Toolbar().itemPass()->isEnabled);
    WaitForHint(*this);

    // Fatal, because without a hint the coordinates are -1 and HintStone below has no point to
    // look up.
    ASSERT_TRUE(board->HintsJoseki().m_bDisplayHint());
    EXPECT_TRUE(board->Model().Search().m_bShowHint);
    EXPECT_EQ(board->Model().Search().m_bThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_EQ(board->Model().Search().m_bHintThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_EQ(EngineSettings(), game);  // both players as they were, the level too
    // The search must leave no move in the record: it holds Black's opening or nothing.
    EXPECT_EQ(KifuSize(), c.whiteToMove ? 1 : 0);
    // The blinking stone is only a picture; in the engine its point stays empty.
    EXPECT_EQ(EngineBoard()[static_cast<std::size_t>(board->HintsJoseki().m_nHintY() * kBoardStride +
                                                     board->HintsJoseki().m_nHintX())],
              HCommon::SS_EMPTY);
    EXPECT_TRUE(board->Toolbar().itemPass()->isEnabled);
    EXPECT_TRUE(HintStone()->GetNode()->ActiveSelf());
    EXPECT_EQ(HintStone()->spriteName, c.sprite);

    // Opacity 1 -> 0 over a second, then back.
    EXPECT_NEAR(HintStone()->color.a, 1, 0.05f);
    // Opacity moves by 1 a second, so the tolerance of 0.05 allows for 0.05 s of fade.
    harness.Step(0.5);
    EXPECT_NEAR(HintStone()->color.a, 0.5f, 0.05f);
    harness.Step(0.5);
    EXPECT_NEAR(HintStone()->color.a, 0, 0.05f);
    harness.Step(1.0);
    EXPECT_NEAR(HintStone()->color.a, 1, 0.05f);

    // A second request while the stone blinks only restores the zoom.
    board->onClickHintBtn();
    // No frame is stepped after the click: a new search would show at once as a pending state and
    // a raised overlay, as it did after the first request.
    EXPECT_EQ(board->Model().Search().m_bHintThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_FALSE(board->BusyOverlay().LockViewObj()->ActiveSelf());

    // Playing on the hint point stops the blink under the real stone.
    const int x = board->HintsJoseki().m_nHintX();
    const int y = board->HintsJoseki().m_nHintY();
    // Kept before the tap, since afterwards the hint's coordinates are -1 and HintStone can't find
    // the image.
    Lumo::Image* stone = HintStone();
    TapPoint(x, y);
    EXPECT_EQ(KifuSize(), c.whiteToMove ? 2 : 1);
    EXPECT_FALSE(board->HintsJoseki().m_bDisplayHint());
    EXPECT_FALSE(board->Model().Search().m_bShowHint);
    EXPECT_EQ(board->HintsJoseki().m_nHintX(), -1);
    EXPECT_TRUE(StoneShown(x, y));
    // The hint and the real stone share this image, so the blink must end at full opacity with its
    // tween disabled, or the played stone would stay faded.
    EXPECT_EQ(stone->color.a, 1);
    EXPECT_FALSE(stone->GetNode()->GetComponent<Lumo::TweenImageColor>()->IsEnabled());
    // The 19-line picture gives way to the one for the board's size: Black on 9 lines ends with
    // bstone9_640.
    EXPECT_EQ(stone->spriteName,
              std::string(c.whiteToMove ? "w" : "b") + "stone" + std::to_string(c.lines) + "_640");
    WaitForComputer();
}

INSTANTIATE_TEST_SUITE_P(Boards, HintStoneTest,
                         ::testing::Values(HintCase{9, MBridge::SS_MAN, false, "bstone19_640"},
                                           HintCase{9, MBridge::SS_MAN, true, "wstone19_640"},
                                           HintCase{13, MBridge::SS_COM, false, "bstone19_640"},
                                           HintCase{19, MBridge::SS_MAN, true, "wstone19_640"}),
                         [](const auto& info) {
                             // Gives names such as 13LinesAgainstComputerBlackToMove. The last
                             // part keeps the two 9-line cases apart, as googletest needs unique
                             // names.
                             return std::to_string(info.param.lines) + "Lines" +
                                    (info.param.white == MBridge::SS_MAN ? "TwoPlayers" : "AgainstComputer") +
                                    (info.param.whiteToMove ? "WhiteToMove" : "BlackToMove");
                         });

// 9 lines split by two walls that touch, White's area the larger: nothing is left to play.
constexpr int kBlackWall = 2;
// Columns 2 and 3 are filled from top to bottom, which makes 18 stones. Black is left columns 0
// and 1, 18 points, and White columns 4 to 8, 45 points.
std::vector<Stone> WalledNineByNine() {
    std::vector<Stone> stones;
    for (int y = 0; y < 9; ++y) {
        stones.push_back({kBlackWall, y, kB});
        stones.push_back({kBlackWall + 1, y, kW});
    }
    return stones;
}

TEST_F(HintTest, HintThatPassesShowsTheNoticeAndNoStoneAndCanBeAskedAgain) {
    StartGame(9, MBridge::SS_MAN, WalledNineByNine());
    TapButton(board->Toolbar().itemPass());  // White, ahead, is asked after Black's pass
    const PLAY_SETTING game = EngineSettings();
    TapButton(board->Toolbar().itemHint());
    WaitForHint(*this);
    // -1 is the stored move for a pass; with any other value the checks below would be looking at
    // a hint that shows a stone.
    ASSERT_EQ(Engine::DoSS_GetThinkedMove(), -1);  // the engine found nothing to play

    EXPECT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "ヒント パスです");
    EXPECT_EQ(board->AlertsMenus().nAlertcallBackType(), MBridge::ALERT_CALLBACK_HINTPASS);
    EXPECT_FALSE(board->Model().Search().m_bShowHint);
    EXPECT_FALSE(board->HintsJoseki().m_bDisplayHint());
    EXPECT_EQ(EngineSettings(), game);
    int shown = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) shown += StoneShown(x, y) ? 1 : 0;
    // The nine stones of each wall and no hint stone besides.
    EXPECT_EQ(shown, 18);

    TapPath("ScaleObj/AlertWndObj/Window/OkBtn");
    // The same position is asked about again once the notice is closed, so a state left behind by
    // the pass would show up here.
    EXPECT_TRUE(board->Toolbar().itemHint()->isEnabled);
    board->onClickHintBtn();
    EXPECT_TRUE(HintPending(*this));
    EXPECT_TRUE(board->BusyOverlay().LockViewObj()->ActiveSelf());
    WaitForHint(*this);
}

struct StoredMoveCase {
    const char* name;
    int stored;   // what the last search stored
    int cleared;  // the board entry StopHint empties, -1 for none
};

class StopHintTest : public HintTest, public ::testing::WithParamInterface<StoredMoveCase> {};

// The hint's search has ended with its result stored; the busy overlay has not taken it yet.
TEST_P(StopHintTest, ClearsOnlyABoardEntryTheStoredMoveNames) {
    const StoredMoveCase c = GetParam();
    StartGame(9, MBridge::SS_MAN, WalledNineByNine());
    const BoardArray before = EngineBoard();
    // The stored move and the flag are set by hand instead of by a search, so that each case meets
    // StopHint with an exact value.
    Engine::DoSS_SetThinkedMove(c.stored);
    board->Model().Search().m_bShowHint = true;

    board->StopHint();

    // The Point case names (2, 2), a stone of the black wall, so that the clearing can be seen; on
    // an empty point the board would look the same either way.
    BoardArray expected = before;
    if (c.cleared >= 0) expected[static_cast<std::size_t>(c.cleared)] = HCommon::SS_EMPTY;
    EXPECT_EQ(EngineBoard(), expected);
    EXPECT_FALSE(board->Model().Search().m_bShowHint);
    EXPECT_FALSE(board->HintsJoseki().m_bDisplayHint());
    EXPECT_EQ(board->HintsJoseki().m_nHintX(), -1);
    EXPECT_EQ(board->HintsJoseki().m_nHintY(), -1);
}

// Valid indexes run from 0 to 360, so -1 and 361 lie just outside at either end and must leave the
// board as it was.
INSTANTIATE_TEST_SUITE_P(
    StoredMoves, StopHintTest,
    ::testing::Values(StoredMoveCase{"Pass", -1, -1}, StoredMoveCase{"PastTheBoard", 361, -1},
                      StoredMoveCase{"Point", 2 * kBoardStride + kBlackWall, 2 * kBoardStride + kBlackWall}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintTest, HintWithdrawnWhileSearchingStopsTheSearchRestoresTheSettingsAndShowsNothing) {
    StartGame(19, MBridge::SS_MAN);
    PLAY_SETTING strongest = EngineSettings();
    strongest.nComLevel = 7;  // a search of seconds, unless stopped
    Engine::DoSS_SetPlayInfo(strongest, false);
    // Read back after the level was raised, so level 7 is part of what has to be restored.
    const PLAY_SETTING game = EngineSettings();

    TapButton(board->Toolbar().itemHint());
    // Goes on only once the engine reports that it is thinking, so StopHint meets a running search
    // and not one still to begin.
    ASSERT_TRUE(harness.FramesUntil([] { return Engine::DoSS_StartThink() == 1; }));
    ASSERT_TRUE(board->Model().Search().m_bThinkEngine.load());
    EXPECT_NE(EngineSettings(), game);  // the engine plays the side to move for the search

    board->StopHint();
    // Checked before another frame runs: the settings are back when StopHint returns, without
    // waiting for the search to come back.
    EXPECT_EQ(EngineSettings(), game);
    EXPECT_FALSE(board->Model().Search().m_bShowHint);

    WaitForHint(*this);
    EXPECT_FALSE(board->Model().Search().m_bThinkEngine.load());
    EXPECT_EQ(board->Model().Search().m_bHintThink.load(), MBridge::COM_THINK_NONE);
    EXPECT_FALSE(board->HintsJoseki().m_bDisplayHint());
    EXPECT_FALSE(AlertShown());
    // Checked again after the search has come back, since its late end must neither change the
    // settings nor leave a stone on the board.
    EXPECT_EQ(EngineSettings(), game);
    EXPECT_EQ(EngineBoard(), BoardArray{});
    EXPECT_TRUE(board->Toolbar().itemHint()->isEnabled);
}

// ---- joseki marks ----------------------------------------------------------------------------------

std::vector<std::uint8_t> JosekiBook() {
    // A file that can't be opened gives an empty vector, which the ASSERT in SetUp catches.
    std::ifstream in(IGO_TEST_JOSEKI_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unpacks entries of the form (y << 8) | x into board indexes. With a stride of 19, (3 << 8) | 15
// is y 3, x 15 and becomes 72. Only the first count entries are read, as the zeros behind them
// would pass for point (0, 0).
std::set<int> Listed(std::int32_t count,
                     const std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT>& list) {
    std::set<int> points;
    for (int i = 0; i < count; ++i)
        points.insert((list[static_cast<std::size_t>(i)] >> 8) * kBoardStride +
                      (list[static_cast<std::size_t>(i)] & 255));
    return points;
}

// The engine of these tests carries the joseki book.
class JosekiTest : public HintTest {
  protected:
    // The book is read once and kept for later tests. The engine and the option are both in place
    // before a test body starts its game, because the first drawing already shows marks.
    void SetUp() override {
        static const std::vector<std::uint8_t> book = JosekiBook();
        ASSERT_FALSE(book.empty());
        Engine::DoDeleteEngine();
        Engine::DoConstructEngine(book);
        Global::m_bJoseki = true;
    }
    // The search is shut down before its engine is deleted, and an engine without the book is left
    // for the tests that follow.
    void TearDown() override {
        board->ShutdownSearch();
        Engine::DoDeleteEngine();
        Engine::DoConstructEngine({});
    }

    struct Lists {
        std::set<int> candidates;
        std::set<int> joseki;
    };
    // One call fills both lists, each with its own count; as sets of board indexes they no longer
    // depend on the engine's order.
    static Lists EngineLists() {
        std::array<std::int32_t, GameEngineInterface::CANDIDATE_COUNT> p{}, j{};
        std::int32_t pCount = 0, jCount = 0;
        Engine::DoSS_GetPJMoves(pCount, p, jCount, j);
        return {Listed(pCount, p), Listed(jCount, j)};
    }
    // Board index -> sprite of every joseki mark on the board.
    std::map<int, std::string> Marks() const {
        // A mark is a child of the point's view, found by its name. The loops end at the board's
        // own size, while the key uses the fixed stride to match the engine's lists.
        std::map<int, std::string> marks;
        for (int y = 0; y < board->Board().m_nBoardSize(); ++y)
            for (int x = 0; x < board->Board().m_nBoardSize(); ++x)
                if (Lumo::Node* mark = board->Board().PointView(x, y)->FindChild("Jongsok19(Clone)"))
                    marks[y * kBoardStride + x] = mark->GetComponent<Lumo::Image>()->spriteName;
        return marks;
    }
    static std::map<int, std::string> MarksAt(const std::set<int>& points, const std::string& sprite) {
        std::map<int, std::string> marks;
        for (int point : points) marks[point] = sprite;
        return marks;
    }
};

TEST_F(JosekiTest, MarksTheBookListForTheColourToMoveAfterEveryMove) {
    StartGame(19, MBridge::SS_MAN);
    const Lists opening = EngineLists();
    // Two empty maps would compare equal, and the first point is taken from this set below.
    ASSERT_FALSE(opening.joseki.empty());
    EXPECT_EQ(Marks(), MarksAt(opening.joseki, "bjonsok"));

    // The smallest index in the set, so the choice is steady. The tap needs it split again: with a
    // stride of 19, 60 gives x 3 and y 3.
    const int first = *opening.joseki.begin();
    TapPoint(first % kBoardStride, first / kBoardStride);
    const Lists reply = EngineLists();
    ASSERT_FALSE(reply.joseki.empty());
    EXPECT_EQ(Marks(), MarksAt(reply.joseki, "wjonsok"));
    // One mark per point however often the board is redrawn.
    board->drawStones();
    board->drawStones();
    EXPECT_EQ(Marks(), MarksAt(reply.joseki, "wjonsok"));
}

TEST_F(JosekiTest, EngineCandidatesOutsideTheBookGetNoMark) {
    StartGame(19, MBridge::SS_MAN);
    // The hint is asked for only to make the engine search and so list candidates of its own.
    TapButton(board->Toolbar().itemHint());
    WaitForHint(*this);
    const Lists lists = EngineLists();
    std::set<int> onlyCandidates;
    // set_difference needs sorted ranges, which std::set provides.
    std::set_difference(lists.candidates.begin(), lists.candidates.end(), lists.joseki.begin(),
                        lists.joseki.end(), std::inserter(onlyCandidates, onlyCandidates.begin()));
    ASSERT_FALSE(onlyCandidates.empty());
    board->drawStones();
    EXPECT_EQ(Marks(), MarksAt(lists.joseki, "bjonsok"));
    // Bit 1 stands for the joseki list and bit 2 for the candidates, so a point that is only a
    // candidate must have bit 1 clear.
    for (int point : onlyCandidates)
        EXPECT_EQ(board->HintsJoseki().m_byMarkBoard()[static_cast<std::size_t>(point)] & 1, 0);
}

TEST_F(JosekiTest, NoMarksWithTheOptionOff) {
    // Set after SetUp has switched the option on and before the game starts, so the first drawing
    // already runs without it.
    Global::m_bJoseki = false;
    StartGame(19, MBridge::SS_MAN);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(JosekiTest, NoMarksDuringTheTerritoryPreviewAndBackOnReturningToPlay) {
    StartGame(19, MBridge::SS_MAN);
    // Marks must be there first, or their absence in the preview would prove nothing.
    ASSERT_FALSE(Marks().empty());
    TapButton(board->Toolbar().itemArea());
    ASSERT_EQ(Status(), MBridge::SS_ST_EDIT_TERR);
    EXPECT_TRUE(Marks().empty());
    TapPoint(0, 0);  // the tap on the overlay returns to play
    ASSERT_EQ(Status(), MBridge::SS_ST_PLAY);
    // Still Black's sprite: the tap on (0, 0) closed the preview and played no stone.
    EXPECT_EQ(Marks(), MarksAt(EngineLists().joseki, "bjonsok"));
}

TEST_F(JosekiTest, NoMarksInReplay) {
    Start({.lines = 19,
           .black = MBridge::SS_MAN,
           .white = MBridge::SS_MAN,
           .type = GAME_TYPE::MAN_MAN,
           .start = {},
           .status = MBridge::SS_ST_REPLAY});
    LoadRecord({Move(1, kB, 3, 3)});
    Enter();
    // The engine does list joseki moves for this position, so the missing marks come from the
    // replay status and not from an empty list.
    ASSERT_FALSE(EngineLists().joseki.empty());
    EXPECT_TRUE(Marks().empty());
}

TEST_F(JosekiTest, MarkBoardKeepsBothListsAndSkipsEntriesOffTheBoard) {
    StartGame(19, MBridge::SS_MAN);
    // The last entry of each list is off the board. y 19 would give index 361, past the end; x 19
    // in row 0 would give 19, a real entry that belongs to x 0, y 1, so x needs a check of its
    // own.
    const std::array<std::int32_t, 3> candidates{(3 << 8) | 3, (3 << 8) | 15, (19 << 8) | 0};
    const std::array<std::int32_t, 3> joseki{(3 << 8) | 3, (16 << 8) | 2, (0 << 8) | 19};
    board->GetMarkBoard(3, candidates.data(), 3, joseki.data());
    BoardArray expected{};
    // (3, 3) is in both lists and gets 2 + 1 = 3; the other two points are in one list each and
    // get 2 as a candidate or 1 as joseki.
    expected[3 * kBoardStride + 3] = 3;
    expected[3 * kBoardStride + 15] = 2;
    expected[16 * kBoardStride + 2] = 1;
    EXPECT_EQ(board->HintsJoseki().m_byMarkBoard(), expected);
}

}  // namespace
}  // namespace board::testing
