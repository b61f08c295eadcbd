/*
 * Drives the rule screen, where a game is set up before it starts, and follows the five choices
 * from Global into the screen's working copies and pictures, and from there to the engine and the
 * settings file. The arrows change just the working copies; the game button hands them on and
 * starts a new game, while going back drops them but still writes the file. Tests fill Global
 * first, then open the screen, because it takes its values from there when shown. Choices is the
 * common form in which the four places are compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "EngineEnvironment.h"
#include "GameEngineInterface.h"
#include "HCommon.h"
#include "MBridge.h"
#include "RulePanelManager.h"
#include "SetupScreenFixture.h"
#include "scenes/layouts/RuleLayout.h"

namespace screens::testing {
namespace {

using IgoGame::GAME_TYPE;
using IgoGame::WND_LIST;

// The five choices of the screen, in the order human, board, handicap, komi, level.
struct Choices {
    // These are positions in the lists of values, not the values. human is 0 for black and 1 for
    // white; board 0, 1, 2 is 9, 13, 19 lines; handi 0 is an even game and n above 0 is n + 1
    // stones; komi counts half points, so 13 is six and a half; level runs from 0 to 7.
    std::int32_t human, board, handi, komi, level;
    friend bool operator==(const Choices&, const Choices&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Choices& c) {
        return os << "{human " << c.human << ", board " << c.board << ", handi " << c.handi << ", komi "
                  << c.komi << ", level " << c.level << "}";
    }
};

// The human plays black on 19 lines, without handicap, at a komi of six and a half and the highest
// level. Stored values out of range fall back to these same numbers, one field at a time.
constexpr Choices kFirstRun{0, 2, 0, 13, 7};

// The game type is passed apart from the choices because no control of this screen changes it.
// Nothing is clamped here, so the out-of-range cases reach the screen as written.
void SetGlobal(GAME_TYPE type, Choices c) {
    Global::m_nGameType = type;
    Global::m_nHumanID = c.human;
    Global::m_nBoardID = c.board;
    Global::m_nHandiID = c.handi;
    Global::m_nKomiID = c.komi;
    Global::m_nLevel = c.level;
}

// The order must be that of the fields in Choices, as they are filled by position and share one
// type; a swap would still compile.
Choices GlobalChoices() {
    return {Global::m_nHumanID, Global::m_nBoardID, Global::m_nHandiID, Global::m_nKomiID, Global::m_nLevel};
}

// A 4-byte field of the settings file.
std::int32_t SavedField(const slot_test::Bytes& file, std::size_t offset) {
    // The lowest byte comes first in the file, so the loop starts at the highest. Building the
    // value unsigned keeps the shifts well defined, and the final cast brings back negative
    // numbers.
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | file.at(offset + i);
    return static_cast<std::int32_t>(v);
}

// The game type and the five choices as the settings file holds them.
std::pair<std::int32_t, Choices> SavedChoices() {
    const slot_test::Bytes file = slot_test::ReadFile(slot_test::SlotPath(Global::nSaveSlot));
    // The file keeps the level at 22, between human at 18 and board at 26, while Choices has it
    // last. That is why the offsets do not rise in order here.
    return {SavedField(file, 14),
            {SavedField(file, 18), SavedField(file, 26), SavedField(file, 30), SavedField(file, 34),
             SavedField(file, 22)}};
}

struct RuleFixture : SetupScreenFixture<RulePanelManager> {
    // The lambda supplies the level names as second argument, so that the base gets a builder that
    // needs only the parent node.
    RuleFixture()
        : SetupScreenFixture([](Lumo::Node* ui) { return Scenes::BuildRulePanel(ui, Global::LEVEL_NAMES); },
                             &app::PanelManager::rulePanel) {}

    // The opener is the character selection, which is also where the back button and the back key
    // lead. Global is set first, since the screen copies it on being shown.
    void OpenWith(GAME_TYPE type, Choices c) {
        SetGlobal(type, c);
        Open(WND_LIST::WND_CHARACTER_SELECT, WND_LIST::WND_RULESET);
    }
    // One tap after another, in list order, since a step may depend on the one before: a board
    // change can reset the handicap, and a handicap locks the komi.
    void TapAll(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) Tap(path);
    }
    // The screen's own copies, which may differ from Global until the game button is tapped.
    Choices Working() const {
        return {screen->m_nHumanID, screen->m_nBoardID, screen->m_nHandiID, screen->m_nKomiID,
                screen->m_nLevel};
    }
    // The pictures are numbered like the choices, so the result equals Working() when the screen
    // has redrawn what it changed.
    Choices Shown() const {
        return {ShownIndex(screen->TurnObj), ShownIndex(screen->BoardObj), ShownIndex(screen->HandiObj),
                ShownIndex(screen->KomiObj), ShownIndex(screen->LevelObj)};
    }
    Lumo::Node* Row(const char* name) const { return screen->GetNode()->FindChild(name); }
};

// ---- arrows -------------------------------------------------------------------------------------

struct ArrowCase {
    // Used as the last part of the test's name, so it must be unique in the suite and contain no
    // spaces or punctuation.
    const char* name;
    Choices start;
    std::vector<std::string> taps;
    Choices expected;
};

// Lets GoogleTest print the case by name instead of as raw bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

class RuleArrows : public ::testing::TestWithParam<ArrowCase> {};

// Working values and pictures are checked separately, so a step that forgets to redraw fails as
// surely as one that miscounts. Global must still hold the start values and no file may exist,
// because nothing is handed on before the screen is left.
TEST_P(RuleArrows, StepTheWorkingValuesAndTheirPicturesOnly) {
    const ArrowCase& c = GetParam();
    RuleFixture f;
    f.OpenWith(GAME_TYPE::COM_MAN, c.start);
    f.TapAll(c.taps);
    EXPECT_EQ(f.Working(), c.expected);
    EXPECT_EQ(f.Shown(), c.expected);
    EXPECT_EQ(GlobalChoices(), c.start) << "the arrows work on private copies";
    EXPECT_FALSE(f.SettingsFileExists());
}

const char* const kTurnL = "TurnRow/LeftBtn";
const char* const kTurnR = "TurnRow/RightBtn";
const char* const kBoardL = "BoardRow/LeftBtn";
const char* const kBoardR = "BoardRow/RightBtn";
const char* const kHandiL = "HandiRow/LeftBtn";
const char* const kHandiR = "HandiRow/RightBtn";
const char* const kKomiL = "KomiRow/LeftBtn";
const char* const kKomiR = "KomiRow/RightBtn";
const char* const kLevelL = "LevelRow/LeftBtn";
const char* const kLevelR = "LevelRow/RightBtn";

// The handicap ends at index 3, four stones, on 9 and 13 lines and at 8, nine stones, on 19.
// Moving from 19 to a smaller board with index 4 or more returns to an even game; 3 is kept. Any
// handicap sets the komi to 0 and blocks its arrows, and returning to even sets it to 13. So a
// komi of 4 becomes 0 after handicap right and 13, not 4, after handicap left.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleArrows,
    ::testing::Values(
        ArrowCase{"TurnFlipsEitherWay", {0, 2, 0, 13, 7}, {kTurnL}, {1, 2, 0, 13, 7}},
        ArrowCase{"TurnFlipsBack", {1, 2, 0, 13, 7}, {kTurnR}, {0, 2, 0, 13, 7}},
        ArrowCase{"BoardRightWrapsFrom19To9", {0, 2, 0, 13, 7}, {kBoardR}, {0, 0, 0, 13, 7}},
        ArrowCase{"BoardRightCyclesThroughAll", {0, 0, 0, 13, 7}, {kBoardR, kBoardR}, {0, 2, 0, 13, 7}},
        ArrowCase{"BoardLeftFrom13To9", {0, 1, 0, 13, 7}, {kBoardL}, {0, 0, 0, 13, 7}},
        ArrowCase{"BoardLeftFrom9To19KeepsHandicap", {0, 0, 3, 0, 7}, {kBoardL}, {0, 2, 3, 0, 7}},
        ArrowCase{"NineStonesOn19To9ResetToEven", {0, 2, 8, 0, 7}, {kBoardR}, {0, 0, 0, 13, 7}},
        ArrowCase{"NineStonesOn19To13ResetToEven", {0, 2, 8, 0, 7}, {kBoardL}, {0, 1, 0, 13, 7}},
        ArrowCase{"FiveStonesIsTheFirstValueReset", {0, 2, 4, 0, 7}, {kBoardR}, {0, 0, 0, 13, 7}},
        ArrowCase{"FourStonesOn19To9Kept", {0, 2, 3, 0, 7}, {kBoardR}, {0, 0, 3, 0, 7}},
        ArrowCase{"FourStonesOn13RightTo19Kept", {0, 1, 3, 0, 7}, {kBoardR}, {0, 2, 3, 0, 7}},
        ArrowCase{"FourStonesOn13LeftTo9Kept", {0, 1, 3, 0, 7}, {kBoardL}, {0, 0, 3, 0, 7}},
        ArrowCase{"HandicapOnSetsKomiZero", {0, 2, 0, 13, 7}, {kHandiR}, {0, 2, 1, 0, 7}},
        ArrowCase{"HandicapRightWrapsAfterFourStonesOn9", {0, 0, 3, 0, 7}, {kHandiR}, {0, 0, 0, 13, 7}},
        ArrowCase{"HandicapRightWrapsAfterFourStonesOn13", {0, 1, 3, 0, 7}, {kHandiR}, {0, 1, 0, 13, 7}},
        ArrowCase{"HandicapRightGoesPastFourStonesOn19", {0, 2, 3, 0, 7}, {kHandiR}, {0, 2, 4, 0, 7}},
        ArrowCase{"HandicapRightWrapsAfterNineStonesOn19", {0, 2, 8, 0, 7}, {kHandiR}, {0, 2, 0, 13, 7}},
        ArrowCase{"HandicapLeftFromEvenOn9IsFourStones", {0, 0, 0, 13, 7}, {kHandiL}, {0, 0, 3, 0, 7}},
        ArrowCase{"HandicapLeftFromEvenOn13IsFourStones", {0, 1, 0, 13, 7}, {kHandiL}, {0, 1, 3, 0, 7}},
        ArrowCase{"HandicapLeftFromEvenOn19IsNineStones", {0, 2, 0, 13, 7}, {kHandiL}, {0, 2, 8, 0, 7}},
        ArrowCase{"HandicapLeftToEvenGivesSixAndAHalf", {0, 2, 1, 0, 7}, {kHandiL}, {0, 2, 0, 13, 7}},
        ArrowCase{"BackToEvenForgetsTheChosenKomi", {0, 2, 0, 4, 7}, {kHandiR, kHandiL}, {0, 2, 0, 13, 7}},
        ArrowCase{"KomiRightWhileEven", {0, 2, 0, 13, 7}, {kKomiR}, {0, 2, 0, 14, 7}},
        ArrowCase{"KomiRightWrapsFrom15To0", {0, 2, 0, 15, 7}, {kKomiR}, {0, 2, 0, 0, 7}},
        ArrowCase{"KomiLeftWrapsFrom0To15", {0, 2, 0, 0, 7}, {kKomiL}, {0, 2, 0, 15, 7}},
        ArrowCase{
            "KomiArrowsDoNothingWithAHandicap", {0, 1, 2, 0, 7}, {kKomiR, kKomiL, kKomiL}, {0, 1, 2, 0, 7}},
        ArrowCase{"LevelRightWrapsFrom7To0", {0, 2, 0, 13, 7}, {kLevelR}, {0, 2, 0, 13, 0}},
        ArrowCase{"LevelLeftWrapsFrom0To7", {0, 2, 0, 13, 0}, {kLevelL}, {0, 2, 0, 13, 7}},
        ArrowCase{"LevelSteps", {0, 2, 0, 13, 3}, {kLevelR, kLevelR, kLevelL}, {0, 2, 0, 13, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- value pictures -----------------------------------------------------------------------------

struct PictureCase {
    Choices choices;
    // In the order of the boxes in the test: turn, board, handicap, komi, level.
    std::array<const char*, 5> texts;
};

class RulePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RulePictures, ShowTheJapaneseNameOfEachValue) {
    RuleFixture f;
    f.OpenWith(GAME_TYPE::COM_MAN, GetParam().choices);
    // Paired with the texts by index, so the two orders must stay alike.
    const std::array<Lumo::Node*, 5> boxes{f.screen->TurnObj, f.screen->BoardObj, f.screen->HandiObj,
                                           f.screen->KomiObj, f.screen->LevelObj};
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(ShownText(boxes[i]), GetParam().texts[i]) << i;
}

// The texts confirm how the numbers read: handicap 3 is four stones and 8 is nine; komi 1 is half
// a point, 2 one point and 15 seven and a half. The eight cases take a different level each, which
// covers the levels 0 to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RulePictures,
    ::testing::Values(PictureCase{{0, 2, 0, 13, 7}, {"黒番", "19路盤", "互先", "6目半", "二段"}},
                      PictureCase{{1, 0, 3, 0, 0}, {"白番", "9路盤", "4子", "0目", "入門"}},
                      PictureCase{{0, 1, 1, 0, 1}, {"黒番", "13路盤", "2子", "0目", "初級"}},
                      PictureCase{{0, 2, 8, 0, 6}, {"黒番", "19路盤", "9子", "0目", "初段"}},
                      PictureCase{{0, 2, 0, 1, 2}, {"黒番", "19路盤", "互先", "半目", "4級"}},
                      PictureCase{{0, 2, 0, 2, 3}, {"黒番", "19路盤", "互先", "1目", "3級"}},
                      PictureCase{{0, 2, 0, 15, 4}, {"黒番", "19路盤", "互先", "7目半", "2級"}},
                      PictureCase{{0, 2, 4, 0, 5}, {"黒番", "19路盤", "5子", "0目", "1級"}}));

// ---- values that no arrow produces --------------------------------------------------------------

struct RangeCase {
    // Written straight into Global; the arrows could not lead to these values.
    Choices stored;
    Choices shown;
};

class RuleStoredValuesOutOfRange : public ::testing::TestWithParam<RangeCase> {};

// Checks the working copies as well as the pictures, so a bad number may neither be shown nor be
// left behind for the game button to hand on.
TEST_P(RuleStoredValuesOutOfRange, FallBackToTheFirstRunChoice) {
    RuleFixture f;
    f.OpenWith(GAME_TYPE::COM_MAN, GetParam().stored);
    EXPECT_EQ(f.Working(), GetParam().shown);
    EXPECT_EQ(f.Shown(), GetParam().shown);
}

// A bad field is replaced without touching the valid ones, except that a handicap reset also
// brings the komi to 13. The limit depends on the repaired board: board 3 becomes 2, and handicap
// 5 then stands because 19 lines allow it. Handicap 4 on 13 lines is one past the limit and falls
// to 0, as does -1 on 19.
INSTANTIATE_TEST_SUITE_P(Cases, RuleStoredValuesOutOfRange,
                         ::testing::Values(RangeCase{{2, 2, 0, 13, 7}, {0, 2, 0, 13, 7}},
                                           RangeCase{{-1, 1, 0, 13, 7}, {0, 1, 0, 13, 7}},
                                           RangeCase{{0, 3, 5, 0, 7}, {0, 2, 5, 0, 7}},
                                           RangeCase{{0, 0, 8, 0, 7}, {0, 0, 0, 13, 7}},
                                           RangeCase{{0, 1, 4, 0, 7}, {0, 1, 0, 13, 7}},
                                           RangeCase{{0, 2, -1, 0, 7}, {0, 2, 0, 13, 7}},
                                           RangeCase{{0, 2, 0, 16, 7}, {0, 2, 0, 13, 7}},
                                           RangeCase{{0, 2, 0, 13, 8}, {0, 2, 0, 13, 7}},
                                           RangeCase{{0, 2, 0, 13, -3}, {0, 2, 0, 13, 7}}));

// ---- layout by game type ------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    GAME_TYPE before;  // the layout of an earlier visit
    GAME_TYPE type;
    // Who plays which colour and how strong the computer is matter only against the computer, so
    // the two rows come and go together.
    bool turnAndLevelShown;
    int firstAnchor;  // where the board row goes; the handicap and komi rows follow
    // The number of the picture shown in TitleBg: 1 for two players, 0 against the computer.
    int titlePicture;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RuleLayoutByGameType : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RuleLayoutByGameType, ShowsAndPlacesTheRows) {
    const LayoutCase& c = GetParam();
    RuleFixture f;
    // A first visit with the other game type leaves its layout behind, so the second one has to
    // move the rows and switch them on or off itself, or, for a type it has no layout for, leave
    // them as they are.
    f.OpenWith(c.before, kFirstRun);
    f.Tap("Header/BackBtn");
    f.OpenWith(c.type, kFirstRun);
    EXPECT_EQ(f.Row("TurnRow")->ActiveSelf(), c.turnAndLevelShown);
    EXPECT_EQ(f.Row("LevelRow")->ActiveSelf(), c.turnAndLevelShown);
    // Listed from top to bottom: row i belongs at anchor firstAnchor + i. Against the computer the
    // first anchor is 1, which puts board, handicap and komi at 1, 2 and 3; for two players they
    // move up to 0, 1 and 2.
    const char* const moving[] = {"BoardRow", "HandiRow", "KomiRow"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.Row(moving[i])->ActiveSelf()) << moving[i];
        EXPECT_EQ(f.Row(moving[i])->LocalPosition(), f.screen->ItemPos[c.firstAnchor + i]->LocalPosition())
            << moving[i];
    }
    EXPECT_EQ(ShownIndex(f.screen->TitleBg), c.titlePicture);
}

// The first two cases start from the opposite layout, so neither passes on rows that were never
// moved. In the third, COM_COM keeps what the MAN_MAN visit left: both rows hidden, first anchor
// 0, title picture 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleLayoutByGameType,
    ::testing::Values(LayoutCase{"TwoPlayers", GAME_TYPE::COM_MAN, GAME_TYPE::MAN_MAN, false, 0, 1},
                      LayoutCase{"AgainstTheComputer", GAME_TYPE::MAN_MAN, GAME_TYPE::COM_MAN, true, 1, 0},
                      LayoutCase{"OtherTypeKeepsTheLastLayout", GAME_TYPE::MAN_MAN, GAME_TYPE::COM_COM, false,
                                 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuleLayoutRows, AgainstTheComputerTheRowsStackWithoutOverlap) {
    RuleFixture f;
    f.OpenWith(GAME_TYPE::COM_MAN, kFirstRun);
    // Higher than any row, so that the first comparison passes and only sets the mark for the
    // next.
    float previous = 1e9f;
    for (const char* name : {"TurnRow", "BoardRow", "HandiRow", "KomiRow", "LevelRow"}) {
        const float y = f.Row(name)->LocalPosition().y;
        // y grows upwards, so a lower row has the smaller value. Each row must sit more than 140
        // units below the one before it.
        EXPECT_LT(y, previous - 140) << name;
        previous = y;
    }
}

// ---- starting the game --------------------------------------------------------------------------

struct GameCase {
    const char* name;
    GAME_TYPE type;
    Choices start;
    std::vector<std::string> taps;
    // The choices after the taps, as Global and the settings file must both hold them once the
    // game has started.
    Choices chosen;
    std::array<std::int32_t, 9> setting;  // what the engine then holds, in PLAY_SETTING order
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr std::int32_t MAN = MBridge::SS_MAN;
constexpr std::int32_t COM = MBridge::SS_COM;

class RuleGameStart : public ::testing::TestWithParam<GameCase> {};

// The engine fills the array with one colour number per point, so counting the points equal to the
// colour gives its stones.
int StonesOnBoard(std::int32_t colour) {
    std::array<std::uint8_t, GameEngineInterface::BOARD_SIZE> board{};
    GameEngineInterface::DoSS_GetBoard(board);
    return int(std::count(board.begin(), board.end(), colour));
}

TEST_P(RuleGameStart, HandsTheChoicesToGlobalTheEngineAndTheSettingsFile) {
    const GameCase& c = GetParam();
    RuleFixture f;
    // Leaves one move in the engine's record. Without it, the check for an empty record would pass
    // even if the button started no new game.
    PlayOneMoveOfAnEarlierGame();
    // Any numbers but 0 will do: they make it visible that the start of a game clears both counts.
    Global::m_nBlackDeadCount = 4;
    Global::m_nWhiteDeadCount = 2;
    f.OpenWith(c.type, c.start);
    f.TapAll(c.taps);
    f.Tap("GameBtn");

    EXPECT_EQ(Global::m_nGameType, c.type);
    EXPECT_EQ(GlobalChoices(), c.chosen);
    EXPECT_EQ(Global::m_nBlackDeadCount, 0);
    EXPECT_EQ(Global::m_nWhiteDeadCount, 0);

    PLAY_SETTING inForce;
    GameEngineInterface::DoSS_GetPlayInfo(inForce);
    EXPECT_EQ(inForce.exportData(), c.setting);
    EXPECT_EQ(GameEngineInterface::DoSS_GetStatus(), MBridge::SS_ST_PLAY);
    EXPECT_EQ(GameEngineInterface::DoSS_GetKifuSize(), 0) << "a new game, not the earlier one";
    // setting[2] is the number of stones, not the index of the choice: 0 for an even game,
    // otherwise index + 1, so it is never 1.
    EXPECT_EQ(StonesOnBoard(HCommon::SS_BLACK), c.setting[2]) << "the handicap stones are already placed";
    EXPECT_EQ(StonesOnBoard(HCommon::SS_WHITE), 0);

    ASSERT_TRUE(Global::CheckSysData());
    // The game type is saved along with the choices, so both are compared as one pair.
    EXPECT_EQ(SavedChoices(), std::make_pair(static_cast<std::int32_t>(c.type), c.chosen));

    // 6 is the board's panel, and nothing else may remain visible. The next check makes sure it
    // was opened exactly once before calls[0] is read.
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{6});
    ASSERT_EQ(f.Panel(WND_LIST::WND_GAME).calls.size(), 1u);
    EXPECT_EQ(f.Panel(WND_LIST::WND_GAME).calls[0].prev, WND_LIST::WND_RULESET);
    EXPECT_FALSE(f.Panel(WND_LIST::WND_GAME).calls[0].isBackReq);
}

// The sixth number is the komi in tenths of a point, five per step: three steps left from 13 give
// 10, hence 50. The last number is 1793 plus the level, so level 7 gives 1800. In the second case
// the taps lead to human 1, board 0, handicap 3 and level 0: the computer is black with four
// stones on 9 lines. With two players both sides are MAN, yet human 1 and level 4 stay in the
// choices.
INSTANTIATE_TEST_SUITE_P(Cases, RuleGameStart,
                         ::testing::Values(GameCase{"FirstRunDefaults",
                                                    GAME_TYPE::COM_MAN,
                                                    kFirstRun,
                                                    {},
                                                    kFirstRun,
                                                    {MAN, COM, 0, 19, 7, 65, 2, 4, 1800}},
                                           GameCase{"ComputerBlackOnNineWithFourStones",
                                                    GAME_TYPE::COM_MAN,
                                                    kFirstRun,
                                                    {kTurnR, kBoardR, kHandiL, kLevelR},
                                                    {1, 0, 3, 0, 0},
                                                    {COM, MAN, 4, 9, 0, 0, 2, 4, 1793}},
                                           GameCase{"NineStonesOn19",
                                                    GAME_TYPE::COM_MAN,
                                                    {0, 2, 8, 0, 5},
                                                    {},
                                                    {0, 2, 8, 0, 5},
                                                    {MAN, COM, 9, 19, 5, 0, 2, 4, 1798}},
                                           GameCase{"KomiInTenthsOfAPoint",
                                                    GAME_TYPE::COM_MAN,
                                                    kFirstRun,
                                                    {kKomiL, kKomiL, kKomiL, kLevelL},
                                                    {0, 2, 0, 10, 6},
                                                    {MAN, COM, 0, 19, 6, 50, 2, 4, 1799}},
                                           GameCase{"TwoPlayersAreBothHumanAndKeepTheLevel",
                                                    GAME_TYPE::MAN_MAN,
                                                    {1, 1, 0, 13, 4},
                                                    {kHandiR},
                                                    {1, 1, 1, 0, 4},
                                                    {MAN, MAN, 2, 13, 4, 0, 2, 4, 1797}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- going back ---------------------------------------------------------------------------------

class RuleBack : public ::testing::TestWithParam<bool> {};

TEST_P(RuleBack, DropsTheChoicesButStillSavesTheSettings) {
    const bool byKey = GetParam();
    RuleFixture f;
    // Differs from the first-run values in all five fields, so neither a fallback nor a reset to
    // the defaults could be mistaken for keeping the stored choices.
    const Choices stored{1, 1, 2, 0, 3};
    PlayOneMoveOfAnEarlierGame();
    PLAY_SETTING before;
    // Taken after the earlier game was set up and before the screen opens, so any new game started
    // on the way out would show as a difference.
    GameEngineInterface::DoSS_GetPlayInfo(before);
    f.OpenWith(GAME_TYPE::COM_MAN, stored);
    // Leads from {1, 1, 2, 0, 3} to {0, 2, 3, 0, 2}; the komi stays 0 because there is a handicap
    // throughout.
    f.TapAll({kTurnR, kBoardR, kHandiR, kLevelL});
    // If the taps had changed nothing, the checks below would pass without proving that the
    // choices are dropped.
    ASSERT_NE(f.Working(), stored);
    if (byKey)
        f.harness.BackKey();
    else
        f.Tap("Header/BackBtn");

    EXPECT_EQ(GlobalChoices(), stored);
    ASSERT_TRUE(Global::CheckSysData());
    // The file is written on this way out too, but with the values from Global rather than the
    // working ones.
    EXPECT_EQ(SavedChoices(), std::make_pair(static_cast<std::int32_t>(GAME_TYPE::COM_MAN), stored));
    PLAY_SETTING after;
    GameEngineInterface::DoSS_GetPlayInfo(after);
    EXPECT_EQ(after, before) << "no game is started";
    // The one move of the earlier game is still in the record.
    EXPECT_EQ(GameEngineInterface::DoSS_GetKifuSize(), 1);

    // 9 is the character selection, the panel the screen was opened from.
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{9});
    ASSERT_EQ(f.Panel(WND_LIST::WND_CHARACTER_SELECT).calls.size(), 1u);
    EXPECT_EQ(f.Panel(WND_LIST::WND_CHARACTER_SELECT).calls[0].prev, WND_LIST::WND_RULESET);
    EXPECT_FALSE(f.Panel(WND_LIST::WND_CHARACTER_SELECT).calls[0].isBackReq);

    // Shown again, the screen starts from Global, not from the abandoned choices.
    f.Open(WND_LIST::WND_CHARACTER_SELECT, WND_LIST::WND_RULESET);
    // Both are read again because a second visit has to refresh the copies and redraw the
    // pictures; either could still hold the abandoned values.
    EXPECT_EQ(f.Working(), stored);
    EXPECT_EQ(f.Shown(), stored);
}

// Bool() supplies false and true, which the lambda turns into readable names in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(ButtonOrKey, RuleBack, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BackKey" : "BackButton"; });

// On the visible screen this key would save and lead to panel 9. Here the option panel, 2, has
// taken its place, so the hidden screen may neither switch panels nor write the file.
TEST(RuleScreen, BackKeyIsIgnoredWhileTheScreenIsHidden) {
    RuleFixture f;
    f.OpenWith(GAME_TYPE::COM_MAN, kFirstRun);
    f.manager->SwitchWindow(WND_LIST::WND_RULESET, WND_LIST::WND_OPTION, false);
    f.harness.BackKey();
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{2});
    EXPECT_FALSE(f.SettingsFileExists());
}

}  // namespace
}  // namespace screens::testing
