#pragma once
// A new game handed to the engine as the rules screen hands it over, and waits for the worker
// that step on state, never on time (a bound in real time only turns a hang into a failure).

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "GameEngineInterface.h"
#include "GameModel.h"
#include "Global.h"
#include "HCommon.h"
#include "MBridge.h"
#include "RecordInEngine.h"

namespace game::testing {

using Engine = GameEngineInterface;
inline constexpr int kB = HCommon::SS_BLACK;
inline constexpr int kW = HCommon::SS_WHITE;

struct Stone {
    int x, y, colour;
};

struct Players {
    int black = MBridge::SS_MAN;
    int white = MBridge::SS_MAN;
};

void NewGame(Players players, const std::vector<Stone>& start = {}, int lines = 9);
using engine_testing::LoadRecord;
using engine_testing::Move;
// Yields until `state` holds `value`; false after a long bound.
bool WaitFor(const std::atomic<int>& state, int value);

}  // namespace game::testing
