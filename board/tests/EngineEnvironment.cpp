// One engine for the whole test program, as for the whole run of the game (no joseki book), and
// the program's save slots in a fresh data folder, removed at exit.
#include <gtest/gtest.h>

#include "GameEngineInterface.h"
#include "SlotTestSupport.h"

namespace {

// Set before main, so no slot of the program is ever made in the player's data folder.
[[maybe_unused]] const auto& kSlotFolder = slot_test::DataFolder();

class EngineEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { GameEngineInterface::DoConstructEngine({}); }
    void TearDown() override { GameEngineInterface::DoDeleteEngine(); }
};

[[maybe_unused]] ::testing::Environment* const engine =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace
