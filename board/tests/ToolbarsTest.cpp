/*
 * Checks which play-toolbar items show and respond during play, in replay, after the game ends and
 * when the toolbar is disabled, and what the turn indicators and player panels show for each
 * pairing of human and computer. A test starts a game through the fixture, brings it to a state by
 * taps or by loading a record, and then reads names, enabled flags, sprites and label texts from
 * the live nodes. Replay tests load the record and set the shown move in the engine before they
 * call Enter, because the screen is checked as it stands after that entry. The panel tests write
 * the capture counts into the globals and redraw before they read the labels.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "scenes/Artwork.h"

namespace board::testing {
namespace {

using IgoGame::GAME_TYPE;

constexpr int kB = HCommon::SS_BLACK;
constexpr int kW = HCommon::SS_WHITE;

// Plain tests use this fixture directly, and the parameterised ones below derive from it to share
// its helpers.
class Toolbars : public ::testing::Test, public BoardFixture {
  protected:
    // Keeps the children's order, so comparing the result with a list checks the sequence of the
    // buttons as well as the choice of them.
    std::vector<std::string> VisibleItems() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < board->Toolbar().PlayToolbar()->ChildCount(); ++i) {
            Lumo::Node* item = board->Toolbar().PlayToolbar()->GetChild(i);
            if (item->ActiveSelf()) names.push_back(item->Name());
        }
        return names;
    }
    // With two humans no computer move changes the position between a test's steps. Replay tests
    // pass their own status.
    void StartTwoPlayerGame(int status = MBridge::SS_ST_PLAY) {
        Start({.black = MBridge::SS_MAN,
               .white = MBridge::SS_MAN,
               .type = GAME_TYPE::MAN_MAN,
               .status = status});
    }
    // The panel must have a DeadLb child, because the result of the search is used without a null
    // check.
    Lumo::Label* DeadLabel(Lumo::Node* panel) const {
        return panel->FindChild("DeadLb")->GetComponent<Lumo::Label>();
    }
    Lumo::Node* Child(Lumo::Node* panel, const char* name) const { return panel->FindChild(name); }
};

// Of the six items, itemMata is the one that has to wait for a move; the other five respond on an
// empty board.
TEST_F(Toolbars, PlayToolbarHasTakeBackDisabledUntilTheFirstMove) {
    StartTwoPlayerGame();
    EXPECT_EQ(VisibleItems(), (std::vector<std::string>{"itemMenu", "itemPass", "itemResign", "itemMata",
                                                        "itemHint", "itemArea"}));
    EXPECT_FALSE(board->Toolbar().itemMata()->isEnabled);
    for (Lumo::Button* item :
         {board->Toolbar().itemMenu(), board->Toolbar().itemPass(), board->Toolbar().itemResign(),
          board->Toolbar().itemHint(), board->Toolbar().itemArea()})
        EXPECT_TRUE(item->isEnabled);
    // One move in the record is enough to enable the take-back.
    TapPoint(4, 4);
    EXPECT_TRUE(board->Toolbar().itemMata()->isEnabled);
    // Full opacity belongs to a working toolbar, even with a disabled item in it; disableToolbar
    // brings it down to 0.5, as a later test expects.
    EXPECT_FLOAT_EQ(ToolbarAlpha(), 1.0f);
}

// A replay position: shownMove moves of a record of recordLength are on the board. Steps back need
// shownMove above 0 and steps forward need it below recordLength, so 2 of 5 allows both and 0 of 0
// allows neither.
struct ReplayCase {
    const char* name;
    int recordLength;
    int shownMove;
    bool firstAndBack;
    bool forwardAndLast;
};

class ReplayToolbar : public Toolbars, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayToolbar, EnablesTheStepsThatLeadSomewhere) {
    const ReplayCase& c = GetParam();
    StartTwoPlayerGame(MBridge::SS_ST_REPLAY);
    std::vector<MOVE> moves;
    // Move numbers start at 1 while i starts at 0: i = 0 gives move 1, Black at (0, 0), and i = 1
    // gives move 2, White at (1, 0). The points differ, so no move lands on an occupied one.
    for (int i = 0; i < c.recordLength; ++i) moves.push_back(Move(i + 1, i % 2 ? kW : kB, i, 0));
    LoadRecord(moves);
    // The position has to be set before Enter, since the expectations below describe the screen
    // entered at that move.
    Engine::DoSS_Replay(c.shownMove);
    Enter();
    EXPECT_EQ(VisibleItems(),
              (std::vector<std::string>{"itemMenu", "itemFirst", "itemPrev", "itemNext", "itemLast"}));
    EXPECT_TRUE(board->Toolbar().itemMenu()->isEnabled);
    EXPECT_EQ(board->Toolbar().itemFirst()->isEnabled, c.firstAndBack);
    EXPECT_EQ(board->Toolbar().itemPrev()->isEnabled, c.firstAndBack);
    EXPECT_EQ(board->Toolbar().itemNext()->isEnabled, c.forwardAndLast);
    EXPECT_EQ(board->Toolbar().itemLast()->isEnabled, c.forwardAndLast);
    // A replay has nobody to move, so both turn indicators are hidden.
    EXPECT_FALSE(board->PlayerPanels().OrderTopItem()->GetNode()->ActiveSelf());
    EXPECT_FALSE(board->PlayerPanels().OrderBottomItem()->GetNode()->ActiveSelf());
}

// The name field becomes part of the test's name, so it must be unique within the suite and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Positions, ReplayToolbar,
                         ::testing::Values(ReplayCase{"EmptyRecord", 0, 0, false, false},
                                           ReplayCase{"AtTheStart", 5, 0, false, true},
                                           ReplayCase{"InTheMiddle", 5, 2, true, true},
                                           ReplayCase{"AtTheEnd", 5, 5, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two passes in a row end the game. The stone played first matters: it would enable itemMata
// during play, so finding it disabled shows the effect of the game's end.
TEST_F(Toolbars, GameOverLeavesOnlyTheMenuEnabled) {
    StartTwoPlayerGame();
    TapPoint(4, 4);
    TapButton(board->Toolbar().itemPass());
    TapButton(board->Toolbar().itemPass());
    ASSERT_EQ(Status(), MBridge::SS_ST_GAMEOVER);
    // Called directly, so that the check covers what this method sets for a finished game and does
    // not depend on when the screen next refreshes.
    board->updateToolbar();
    EXPECT_TRUE(board->Toolbar().itemMenu()->isEnabled);
    for (Lumo::Button* item :
         {board->Toolbar().itemPass(), board->Toolbar().itemResign(), board->Toolbar().itemMata(),
          board->Toolbar().itemHint(), board->Toolbar().itemArea()})
        EXPECT_FALSE(item->isEnabled);
    // Five disabled items do not dim the toolbar as a whole.
    EXPECT_FLOAT_EQ(ToolbarAlpha(), 1.0f);
}

// Move 1 of 2 is a middle position, where all four steps would be enabled. Their disabled state
// therefore comes from disableToolbar, which also takes the menu, unlike the end of a game.
TEST_F(Toolbars, DisabledToolbarInReplayDisablesTheSteps) {
    StartTwoPlayerGame(MBridge::SS_ST_REPLAY);
    LoadRecord({Move(1, kB, 2, 2), Move(2, kW, 3, 3)});
    Engine::DoSS_Replay(1);
    Enter();
    board->disableToolbar();
    for (Lumo::Button* item :
         {board->Toolbar().itemMenu(), board->Toolbar().itemFirst(), board->Toolbar().itemPrev(),
          board->Toolbar().itemNext(), board->Toolbar().itemLast()})
        EXPECT_FALSE(item->isEnabled);
    EXPECT_FLOAT_EQ(ToolbarAlpha(), 0.5f);
}

// A pairing of players and what the top panel should show for it. In the cases below the top panel
// has either a computer level or a player number, not both.
struct PanelCase {
    const char* name;
    GAME_TYPE type;
    int black;
    int white;
    int topColour;  // the owner of the top indicator and panel
    bool topShowsLevel;
    const char* topNumber;  // "1p2p" text, or nullptr when hidden
};

class PlayerPanels : public Toolbars, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PlayerPanels, TopAndBottomBelongToTheRightSide) {
    const PanelCase& c = GetParam();
    const int bottomColour = c.topColour == kB ? kW : kB;
    // Builds names such as "order_sel_b_01" for Black to move and "order_sel_w_02" for White
    // waiting.
    const auto sprite = [](int colour, bool toMove) {
        return std::string("order_sel_") + (colour == kB ? "b" : "w") + (toMove ? "_01" : "_02");
    };
    // Black has captured 3 white stones and white 5 black ones.
    Start({.black = c.black, .white = c.white, .type = c.type});
    // The two counts differ so that panels with their sides swapped would fail. drawStones must
    // follow these writes, before the labels are read.
    Global::m_nWhiteDeadCount = 3;
    Global::m_nBlackDeadCount = 5;
    // Without the wait, the turn and the sprites could be read on different sides of the
    // computer's first move.
    if (c.black != MBridge::SS_MAN) WaitForComputer();  // the computer opens
    board->drawStones();

    // Taken from the engine because it depends on the case: Black is to move in a fresh game, but
    // not after the computer has opened as Black.
    const int turn = Engine::DoSS_GetTurn();
    EXPECT_EQ(board->PlayerPanels().OrderTopItem()->spriteName, sprite(c.topColour, turn == c.topColour));
    EXPECT_EQ(board->PlayerPanels().OrderBottomItem()->spriteName,
              sprite(bottomColour, turn == bottomColour));
    const auto capturedBy = [](int colour) { return colour == kB ? "3" : "5"; };
    EXPECT_EQ(DeadLabel(board->PlayerPanels().PocketTopItem1())->text, capturedBy(c.topColour));
    EXPECT_EQ(DeadLabel(board->PlayerPanels().PocketBottomItem1())->text, capturedBy(bottomColour));

    Lumo::Node* level = Child(board->PlayerPanels().PocketTopItem1(), "ComLv");
    EXPECT_EQ(level->ActiveSelf(), c.topShowsLevel);
    // No level is passed to Start, and the first PocketLv entry is the one expected for that.
    if (c.topShowsLevel) {
        EXPECT_EQ(level->GetComponent<Lumo::Image>()->texture, board->PlayerPanels().PocketLv()[0].texture);
    }
    EXPECT_FALSE(Child(board->PlayerPanels().PocketBottomItem1(), "ComLv")->ActiveSelf());
    Lumo::Node* number = Child(board->PlayerPanels().PocketTopItem1(), "1p2p");
    EXPECT_EQ(number->ActiveSelf(), c.topNumber != nullptr);
    // Numbers come in pairs: when the top panel is "1", the bottom one must be "2".
    if (c.topNumber) {
        EXPECT_EQ(number->GetComponent<Lumo::Label>()->text, c.topNumber);
        EXPECT_EQ(Child(board->PlayerPanels().PocketBottomItem1(), "1p2p")->GetComponent<Lumo::Label>()->text,
                  "2");
    }
    const Lumo::TexturePtr human = board->PlayerPanels().PocketBg()[0].texture;
    EXPECT_EQ(board->PlayerPanels().PocketBottomItem1()->GetComponent<Lumo::Image>()->texture, human);
    // Comparing the equality with the game type covers both outcomes: two humans share the same
    // background, and a computer must have a different one.
    EXPECT_EQ(board->PlayerPanels().PocketTopItem1()->GetComponent<Lumo::Image>()->texture == human,
              c.type == GAME_TYPE::MAN_MAN);

    // A human's plate carries that player's stone; "あなた" names the only human.
    const auto stoneOf = [](int colour) { return std::string(Scenes::StoneSprite(9, colour == kB)); };
    Lumo::Node* topStone = Child(board->PlayerPanels().PocketTopItem1(), "PlayerStone");
    EXPECT_EQ(topStone->ActiveSelf(), c.type == GAME_TYPE::MAN_MAN);
    if (topStone->ActiveSelf()) {
        EXPECT_EQ(topStone->GetComponent<Lumo::Image>()->spriteName, stoneOf(c.topColour));
    }
    Lumo::Node* bottomStone = Child(board->PlayerPanels().PocketBottomItem1(), "PlayerStone");
    EXPECT_TRUE(bottomStone->ActiveSelf());
    EXPECT_EQ(bottomStone->GetComponent<Lumo::Image>()->spriteName, stoneOf(bottomColour));
    EXPECT_FALSE(Child(board->PlayerPanels().PocketTopItem1(), "PlayerName")->ActiveSelf());
    Lumo::Node* name = Child(board->PlayerPanels().PocketBottomItem1(), "PlayerName");
    EXPECT_EQ(name->ActiveSelf(), c.type == GAME_TYPE::COM_MAN);
    // The text is checked even when the label is hidden, so a two-player game changes its
    // visibility and not its content.
    EXPECT_EQ(name->GetComponent<Lumo::Label>()->text, "あなた");
}

// The computer sits on top whichever colour it has, which puts the human at the bottom. With two
// humans Black takes the top.
INSTANTIATE_TEST_SUITE_P(GameTypes, PlayerPanels,
                         ::testing::Values(PanelCase{"HumanBlack", GAME_TYPE::COM_MAN, MBridge::SS_MAN,
                                                     MBridge::SS_COM, kW, true, nullptr},
                                           PanelCase{"HumanWhite", GAME_TYPE::COM_MAN, MBridge::SS_COM,
                                                     MBridge::SS_MAN, kB, true, nullptr},
                                           PanelCase{"TwoPlayers", GAME_TYPE::MAN_MAN, MBridge::SS_MAN,
                                                     MBridge::SS_MAN, kB, false, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Black is on top in a two-player game. One move must change both indicators together: top from 01
// to 02, bottom from 02 to 01.
TEST_F(Toolbars, TurnIndicatorFollowsTheColourToMove) {
    StartTwoPlayerGame();
    EXPECT_EQ(board->PlayerPanels().OrderTopItem()->spriteName, "order_sel_b_01");
    EXPECT_EQ(board->PlayerPanels().OrderBottomItem()->spriteName, "order_sel_w_02");
    TapPoint(4, 4);
    EXPECT_EQ(board->PlayerPanels().OrderTopItem()->spriteName, "order_sel_b_02");
    EXPECT_EQ(board->PlayerPanels().OrderBottomItem()->spriteName, "order_sel_w_01");
}

}  // namespace
}  // namespace board::testing
