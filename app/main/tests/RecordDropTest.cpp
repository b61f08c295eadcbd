// A file dropped on the window, through the real handler, the real engine and the screen
// controller's panels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "GameEngineInterface.h"
#include "Global.h"
#include "HCommon.h"
#include "Lumo/Label.h"
#include "MBridge.h"
#include "RecordDrop.h"
#include "SgfRecordReader.h"
#include "ShellFixture.h"
#include "SlotTestSupport.h"

namespace fs = std::filesystem;

namespace {

using Engine = GameEngineInterface;
using IgoGame::WND_LIST;

// Relative to the working directory, so the tests have to be started where this path leads to the
// fixtures.
const std::string kFixtures = "../../storage/sgf/tests/fixtures/";

// The game's one engine, as for a whole run, and its save slots in a fresh data folder.
[[maybe_unused]] const auto& kSlotFolder = slot_test::DataFolder();

// Builds the engine with an empty joseki book before the first test and deletes it after the last.
// All tests share that engine and its state, so each one has to set up the game it needs.
class EngineEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { Engine::DoConstructEngine({}); }
    void TearDown() override { Engine::DoDeleteEngine(); }
};

// Registered while the file's globals are initialised, after the data folder above, because
// globals of one file are initialised in the order they are written. GoogleTest owns the pointer,
// so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kEngine =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

// Parses a fixture directly with the record reader, giving expected values that did not pass
// through the drop handler or the engine.
GameKifuData Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto read = sgf::ReadGameRecord(text);
    // ADD_FAILURE records the fault and carries on; std::get below then throws on a refused file,
    // which ends the test.
    if (std::string* fault = std::get_if<std::string>(&read)) ADD_FAILURE() << path << ": " << *fault;
    return std::get<GameKifuData>(std::move(read));
}

// What a refused drop must leave as it was.
struct EngineState {
    PLAY_SETTING setting;
    // 361 is 19 x 19, the points of a full-size board; the 9 x 9 game is compared in the same
    // arrays.
    std::array<std::uint8_t, 361> board{}, start{};
    int status = 0, moves = 0, current = 0;

    // Copies the values out of the engine, so a snapshot taken before a drop keeps the old state
    // to compare with.
    static EngineState Now() {
        EngineState s;
        Engine::DoSS_GetPlayInfo(s.setting);
        Engine::DoSS_GetBoard(s.board);
        Engine::DoSS_GetIniBoard(s.start);
        s.status = Engine::DoSS_GetStatus();
        s.moves = Engine::DoSS_GetKifuSize();
        s.current = Engine::DoSS_GetCurrentNum();
        return s;
    }
    // The defaulted comparison takes in every member, so a new one is checked by itself, provided
    // that Now fills it.
    bool operator==(const EngineState&) const = default;
};

// Each test starts with a game against the computer in progress and the title screen showing, so
// that there is both a game to replace and one to preserve.
class RecordDropTest : public ::testing::Test, public app::testing::ShellFixture {
  protected:
    RecordDropTest()
        : drop(
              *manager, [this] { ++searchesStopped; }, ui, log) {
        // A game against the computer in play, on the title screen's way back to it.
        PLAY_SETTING setting;
        setting.nBlackPlayer = MBridge::SS_MAN;
        setting.nWhitePlayer = MBridge::SS_ENGINE5_1;
        setting.nBoardSize = 19;
        setting.nGomi = 65;
        Engine::DoSS_SetPlayInfo(setting, true);
        Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
        // One black stone is played and the turn passed, so a refused drop that cleared the game
        // would show up in the board comparison.
        MOVE move;
        move.nStoneNum = 1;
        move.nStoneColor = HCommon::SS_BLACK;
        move.x = move.y = 3;
        Engine::DoSS_PutStone(move, 0);
        Engine::DoSS_NextTurn();
        Global::m_nGameType = IgoGame::GAME_TYPE::COM_MAN;
        manager->SwitchWindow(WND_LIST::WND_GAME, WND_LIST::WND_TITLE, false);
        // Lets the whole fade time pass, so the tests do not begin in the middle of the change of
        // screen.
        harness.Step(app::WndPanelManager::kFadeSeconds);
    }

    fs::path Write(const std::string& name, const std::string& text) {
        // The process id keeps test programs running side by side from overwriting each other's
        // files.
        const fs::path path =
            fs::temp_directory_path() / ("igo-drop-" + std::to_string(::getpid()) + "-" + name);
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        written.push_back(path);
        return path;
    }
    ~RecordDropTest() override {
        // remove_all also takes a folder, which the Folder case puts in the file's place, and does
        // not mind a path that is already gone.
        for (const fs::path& p : written) fs::remove_all(p);
    }

    // These two are declared before drop, since its constructor is given the log and a callback
    // that counts in searchesStopped.
    std::ostringstream log;
    int searchesStopped = 0;
    app::RecordDrop drop;
    std::vector<fs::path> written;
};

TEST_F(RecordDropTest, GnuGoHandicapGameOpensOnTheBoardInReplayAtItsLastMove) {
    // The game file supplies the starting board and the .final file the closing one: the set-up
    // stones of the second are compared with the board after the last move of the first.
    const GameKifuData game = Read(kFixtures + "gnugo-9x9-handicap3.sgf");
    const GameKifuData end = Read(kFixtures + "gnugo-9x9-handicap3.final.sgf");
    drop.Open(kFixtures + "gnugo-9x9-handicap3.sgf");

    EXPECT_EQ(VisiblePanels(), std::vector<int>{int(WND_LIST::WND_GAME)});
    ASSERT_FALSE(Panel(WND_LIST::WND_GAME).calls.empty());
    // The game screen is told that it was reached from the record open screen, although the title
    // screen was up when the file was dropped.
    EXPECT_EQ(Panel(WND_LIST::WND_GAME).calls.back().prev, WND_LIST::WND_KIFU_OPEN);
    EXPECT_EQ(searchesStopped, 1);
    EXPECT_FALSE(drop.Alert()->ActiveSelf());
    EXPECT_EQ(log.str(), "");

    const EngineState now = EngineState::Now();
    EXPECT_EQ(now.status, MBridge::SS_ST_REPLAY);
    EXPECT_EQ(now.moves, 35);
    EXPECT_EQ(now.current, 35);
    EXPECT_EQ(now.board, end.byIniBoard);  // the position GNU Go printed at the end
    EXPECT_EQ(now.start, game.byIniBoard);
    EXPECT_EQ(now.setting.nBoardSize, 9);
    EXPECT_EQ(now.setting.nHandicap, 3);
    EXPECT_EQ(now.setting.nGomi, 5);
    EXPECT_EQ(now.setting.nBlackPlayer, MBridge::SS_MAN);
    EXPECT_EQ(now.setting.nWhitePlayer, MBridge::SS_MAN);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::MAN_MAN);
    EXPECT_EQ(Global::m_nBlackDeadCount, Engine::DoSS_GetDeadToNum(-1, HCommon::SS_BLACK));
    EXPECT_EQ(Global::m_nWhiteDeadCount, Engine::DoSS_GetDeadToNum(-1, HCommon::SS_WHITE));
    // Without this the two comparisons above would also hold if no stone had been captured and
    // both sides were zero.
    EXPECT_GT(Global::m_nBlackDeadCount + Global::m_nWhiteDeadCount, 0);
}

struct RefusedDrop {
    const char* name;
    std::string text;  // "" for a folder in the file's place
};

class RefusedDropTest : public RecordDropTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, TellsItCannotBeOpenedAndChangesNothing) {
    const fs::path path = Write("game.sgf", GetParam().text);
    if (GetParam().text.empty()) {
        // The file has to go first, because create_directory cannot replace a file with a folder
        // of the same name.
        fs::remove(path);
        fs::create_directory(path);
    }
    const EngineState before = EngineState::Now();
    // The number of calls reveals a title screen that was shown a second time, which the list of
    // visible panels cannot.
    const std::size_t shown = Panel(WND_LIST::WND_TITLE).calls.size();
    drop.Open(path.string());

    EXPECT_TRUE(drop.Alert()->ActiveSelf());
    EXPECT_EQ(drop.Alert()->Find("Window/Message")->GetComponent<Lumo::Label>()->text,
              "この棋譜は開けません。");
    EXPECT_EQ(EngineState::Now(), before);
    EXPECT_EQ(Global::m_nGameType, IgoGame::GAME_TYPE::COM_MAN);
    EXPECT_EQ(VisiblePanels(), std::vector<int>{int(WND_LIST::WND_TITLE)});
    EXPECT_EQ(Panel(WND_LIST::WND_TITLE).calls.size(), shown);
    // The callback must not run for a refused file: the game in play goes on, and so does any
    // search in it.
    EXPECT_EQ(searchesStopped, 0);
    const std::string logged = log.str();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;

    harness.Tap(*drop.Alert()->Find("Window/OkBtn"));
    EXPECT_FALSE(drop.Alert()->ActiveSelf());
    EXPECT_EQ(VisiblePanels(), std::vector<int>{int(WND_LIST::WND_TITLE)});
}

// Each case fails in its own way: text that is no SGF, a well-formed record of size 15, a white
// move onto the point ee where AB has set a black stone, a record that breaks off inside a move,
// and a path that is a folder.
INSTANTIATE_TEST_SUITE_P(Files, RefusedDropTest,
                         ::testing::Values(RefusedDrop{"NotSgf", "= C7 G7 C3\n"},
                                           RefusedDrop{"OtherBoardSize", "(;FF[4]SZ[15];B[ee])"},
                                           RefusedDrop{"IllegalMove", "(;FF[4]SZ[9]AB[ee];W[ee])"},
                                           RefusedDrop{"Truncated", "(;FF[4]SZ[9];B[ee];W[c"},
                                           RefusedDrop{"Folder", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordDropTest, AGoodFileAfterARefusedOneOpensAndClosesTheAlert) {
    drop.Open(Write("bad.sgf", "(;SZ[7])").string());
    ASSERT_TRUE(drop.Alert()->ActiveSelf());
    drop.Open(Write("good.sgf", "(;SZ[13]KM[6.5];B[dd];W[jj];B[])").string());
    EXPECT_FALSE(drop.Alert()->ActiveSelf());
    EXPECT_EQ(VisiblePanels(), std::vector<int>{int(WND_LIST::WND_GAME)});
    EXPECT_EQ(Engine::DoSS_GetBoardSize(), 13);
    // B[dd], W[jj] and the empty B[], which is a pass in SGF, make three moves.
    EXPECT_EQ(Engine::DoSS_GetCurrentNum(), 3);
}

}  // namespace
