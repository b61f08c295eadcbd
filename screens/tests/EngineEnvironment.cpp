/*
 * Creates the engine once for the whole test program, through a GoogleTest global environment, and
 * can leave a half-played game in it.
 */
#include "EngineEnvironment.h"

#include <gtest/gtest.h>

#include <array>

#include "GameEngineInterface.h"
#include "HCommon.h"
#include "MBridge.h"

namespace screens::testing {
namespace {

class EngineEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { GameEngineInterface::DoConstructEngine({}); }
    void TearDown() override { GameEngineInterface::DoDeleteEngine(); }
};

// The constant exists so that its initialiser registers the environment before the tests run.
// GoogleTest owns the object and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace

void PlayOneMoveOfAnEarlierGame() {
    PLAY_SETTING setting;
    // Level 3 goes with SS_ENGINE5_1 + 3, the pairing setGameInfo of the rules screen makes.
    setting.importData(std::array<std::int32_t, 9>{MBridge::SS_MAN, MBridge::SS_MAN, 0, 19, 3, 65,
                                                   MBridge::SS_RULE_JAPAN, MBridge::SS_LEVEL_MOSTHI,
                                                   MBridge::SS_ENGINE5_1 + 3});
    GameEngineInterface::DoSS_SetPlayInfo(setting, true);
    GameEngineInterface::DoSS_SetStatus(MBridge::SS_ST_PLAY);
    MOVE move;
    move.importData(std::array<std::int32_t, 6>{1, HCommon::SS_BLACK, 3, 3, 0, 0});
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_GE(GameEngineInterface::DoSS_PutStone(move, 0), 0);
    GameEngineInterface::DoSS_NextTurn();
    // Not the state a new game leaves, so the test sees the status being set.
    GameEngineInterface::DoSS_SetStatus(MBridge::SS_ST_REPLAY);
}

}  // namespace screens::testing
