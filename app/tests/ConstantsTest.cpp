/*
 * Checks at compile time that the game's enums and two of the constants are stored as signed
 * 32-bit integers, and at run time how player kinds and suicide results are told apart by value.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "HCommon.h"
#include "IgoGameEnums.h"
#include "MBridge.h"

namespace {

template <typename E>
constexpr bool IsStored32BitSigned = std::is_same_v<std::underlying_type_t<E>, std::int32_t>;

static_assert(IsStored32BitSigned<IgoGame::WND_LIST> && IsStored32BitSigned<IgoGame::GAME_TYPE> &&
              IsStored32BitSigned<IgoGame::LASTMOVE_ID> && IsStored32BitSigned<IgoGame::ZOOM_MODE> &&
              IsStored32BitSigned<IgoGame::CONTROL_MODE> && IsStored32BitSigned<IgoGame::SENTE> &&
              IsStored32BitSigned<IgoGame::BOARDSIZE> && IsStored32BitSigned<IgoGame::PLAYER> &&
              IsStored32BitSigned<IgoGame::LEVEL> && IsStored32BitSigned<IgoGame::ON_OFF> &&
              IsStored32BitSigned<IgoGame::CALLTYPE>);
// decltype of a constant keeps its const, so the expected type needs it too.
static_assert(std::is_same_v<decltype(HCommon::SS_BLACK), const std::int32_t>);
static_assert(std::is_same_v<decltype(MBridge::SS_COM), const std::int32_t>);

TEST(PlayerKindTest, EveryKindFromTheComputerCodeUpIsTheComputer) {
    EXPECT_FALSE(MBridge::IsComputer(MBridge::SS_MAN));
    EXPECT_FALSE(MBridge::IsComputer(MBridge::SS_NET));
    EXPECT_FALSE(MBridge::IsComputer(255));
    EXPECT_TRUE(MBridge::IsComputer(MBridge::SS_COM));
    EXPECT_TRUE(MBridge::IsComputer(MBridge::SS_ENGINE5_1));
    // A value past a named engine still counts as the computer, so the rule is a lower bound and
    // not a list.
    EXPECT_TRUE(MBridge::IsComputer(MBridge::SS_ENGINE5_1 + 7));
}

// Zero belongs to the recorded side; only the refused result must be strictly negative.
TEST(PlacementResultTest, SuicideIsARecordedMove) {
    EXPECT_GE(HCommon::SS_SUICIDE, 0);
    EXPECT_LT(HCommon::SS_NO_SUICIDE, 0);
}

}  // namespace
