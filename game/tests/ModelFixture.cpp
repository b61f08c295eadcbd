/*
 * Gives the model tests one engine and puts a chosen game into it. The engine is constructed
 * before the first test and deleted after the last, so its state and Global's carry over between
 * tests, and NewGame has to run before a model is used.
 */
#include "ModelFixture.h"

#include <chrono>
#include <thread>

namespace game::testing {

namespace {

// One engine for the whole program, as for one run of the game (no joseki book).
class EngineEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { Engine::DoConstructEngine({}); }
    void TearDown() override { Engine::DoDeleteEngine(); }
};

// Registered during static initialisation, before the tests run. gtest takes ownership of the
// environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace

void NewGame(Players players, const std::vector<Stone>& start, int lines) {
    // The game type has to agree with the players: a computer search in a MAN_MAN game ends at
    // once without a move.
    const bool twoPlayers = !MBridge::IsComputer(players.black) && !MBridge::IsComputer(players.white);
    Global::m_nGameType = twoPlayers ? IgoGame::GAME_TYPE::MAN_MAN : IgoGame::GAME_TYPE::COM_MAN;
    Global::initGame();
    PLAY_SETTING setting;
    setting.nBlackPlayer = players.black;
    setting.nWhitePlayer = players.white;
    setting.nBoardSize = lines;
    setting.nComLevel = 0;
    setting.nGomi = 65;
    setting.nRule = MBridge::SS_RULE_JAPAN;
    setting.nExComLevel = MBridge::SS_LEVEL_MOSTHI;
    setting.nMasterEngine = MBridge::SS_ENGINE5_1;
    Engine::DoSS_SetPlayInfo(setting, true);
    // Without stones no starting position is handed over.
    if (!start.empty()) {
        BoardArray position{};
        for (const Stone& s : start) position[BoardIndex(s.x, s.y)] = static_cast<std::uint8_t>(s.colour);
        Engine::DoSS_SetIniBoard(position);
    }
    Engine::DoSS_SetStatus(MBridge::SS_ST_PLAY);
}

bool WaitFor(const std::atomic<int>& state, int value) {
    // A steady clock, so that a change of the system time can't shorten or stretch the bound.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (state.load() != value) {
        if (std::chrono::steady_clock::now() > bound) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace game::testing
