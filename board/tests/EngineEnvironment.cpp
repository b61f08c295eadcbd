// One engine for the whole test program, as for the whole run of the game (no joseki book).
#include <gtest/gtest.h>

#include "GameEngineInterface.h"

namespace {

class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameEngineInterface::DoConstructEngine({}); }
    void TearDown() override { GameEngineInterface::DoDeleteEngine(); }
};

[[maybe_unused]] ::testing::Environment* const engine = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace
