// HEngineFindMoveWithin: one search's own budget; SS_GetSearchStats: the figures behind it.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "EngineHarness.h"

namespace igo::test {
namespace {

using Stats = std::array<int32_t, size_t(IGO_MAX_CANDIDATES) * IGO_CANDIDATE_STATS_SIZE>;

// One reading of the engine's figures, as rows laid end to end, each IGO_CANDIDATE_STATS_SIZE
// wide. Only the first count rows carry figures, and Visits() adds up just those.
struct Figures {
    int32_t count = 0;
    Stats stats{};
    int32_t At(int i, int field) const { return stats[size_t(i * IGO_CANDIDATE_STATS_SIZE + field)]; }
    int Visits() const {
        int total = 0;
        for (int i = 0; i < count; ++i) total += At(i, IGO_CS_VISITS);
        return total;
    }
};

// The buffer has room for IGO_MAX_CANDIDATES rows whatever max says, so max must not be larger
// than that.
Figures GetFigures(IgoEngineHandle h, int32_t max = IGO_MAX_CANDIDATES) {
    Figures f;
    f.count = SS_GetSearchStats(h, max, f.stats.data());
    return f;
}

const std::vector<std::string> kMiddleGame = {
    ".........", ".........", "..X...O..", "...OOO...", "..OXXXO..",
    "...OO.X..", "...X.....", "..X......", ".........",
};

TEST(SearchBudget, APlayoutBudgetBoundsTheStrongestLevel) {
    EngineHarness engine;
    engine.NewGame({.size = 9, .level = 7});
    EXPECT_EQ(GetFigures(engine.Handle()).count, 0);  // no search yet
    SS_SetTimerFlag(engine.Handle(), 1);              // a given budget wins over the halved level time
    // The last two arguments are a time in milliseconds and a number of playouts. Here 0 and 100
    // make the playouts the limit; the last test turns this round with 1 and 0.
    const int32_t move = HEngineFindMoveWithin(engine.Handle(), IGO_SS_BLACK, 0, 100);
    const Figures f = GetFigures(engine.Handle());
    ASSERT_GT(f.count, 0);
    EXPECT_EQ(f.At(0, IGO_CS_MOVE), move);  // level 7 plays the most visited move
    EXPECT_LE(f.Visits(), 100 + 32);        // the probe's minimum may come on top of a tiny budget
    EXPECT_GT(f.Visits(), 0);
}

TEST(SearchBudget, FiguresAreOrderedBoundedAndTheirPriorsShareOne) {
    EngineHarness engine;
    engine.Load(kMiddleGame, IGO_SS_WHITE);
    const auto level4 = SettingsArray({.size = 9, .level = 4});  // plays the most visited move
    // The final 0 changes the level without starting a new game, so the loaded position stays.
    SS_SetPlayInfo(engine.Handle(), level4.data(), 0);
    const int32_t move = HEngineFindMoveWithin(engine.Handle(), IGO_SS_WHITE, 0, 400);
    const Figures f = GetFigures(engine.Handle());
    ASSERT_GT(f.count, 1);
    EXPECT_EQ(f.At(0, IGO_CS_MOVE), move);
    int priorTotal = 0;
    std::set<int32_t> priors;
    for (int i = 0; i < f.count; ++i) {
        if (i > 0) EXPECT_GE(f.At(i - 1, IGO_CS_VISITS), f.At(i, IGO_CS_VISITS));
        EXPECT_GE(f.At(i, IGO_CS_WINRATE), 0);
        EXPECT_LE(f.At(i, IGO_CS_WINRATE), 10000);
        EXPECT_GT(f.At(i, IGO_CS_PRIOR), 0);
        priorTotal += f.At(i, IGO_CS_PRIOR);
        priors.insert(f.At(i, IGO_CS_PRIOR));
        const int32_t m = f.At(i, IGO_CS_MOVE);
        // A move is x plus IGO_BOARD_STRIDE times y, so both parts must be below 9 to name a point
        // of this board.
        EXPECT_TRUE(m % IGO_BOARD_STRIDE < 9 && m / IGO_BOARD_STRIDE < 9) << m;
    }
    // Priors are whole numbers out of 10000. Allowing one unit of rounding for each row, 20 rows
    // may add up to 10020.
    EXPECT_LE(priorTotal, 10000 + f.count);  // rounding
    EXPECT_GT(priors.size(), 1u);            // the priors tell moves apart
    // More than one row is known to exist here, so a count of 1 shows that max cuts the list; a
    // negative max yields no rows.
    EXPECT_EQ(GetFigures(engine.Handle(), 1).count, 1);
    EXPECT_EQ(GetFigures(engine.Handle(), -5).count, 0);
}

TEST(SearchBudget, ATimeOfOneMillisecondStopsFarShortOfTheLevelsPlayouts) {
    EngineHarness engine;
    engine.NewGame({.size = 19, .level = 7});  // 150000 playouts, 4.8 s a move
    HEngineFindMoveWithin(engine.Handle(), IGO_SS_BLACK, 1, 0);
    EXPECT_LT(GetFigures(engine.Handle()).Visits(), 150000);
}

}  // namespace
}  // namespace igo::test
