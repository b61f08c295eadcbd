// The controller's clock: what each move may spend, and the commands that set it.
#include <gtest/gtest.h>

#include "GameClock.h"
#include "GtpSession.h"

namespace igo::gtp {
namespace {

constexpr int kBlack = IGO_SS_BLACK;
constexpr int kWhite = IGO_SS_WHITE;

TEST(GameClock, NoClockLeavesTheLevelsOwnBudget) {
    GameClock clock;
    EXPECT_FALSE(clock.MoveMillis(kBlack, 81));
    clock.Set(60, GameClock::Overtime::kNone, 0, 0);
    EXPECT_TRUE(clock.MoveMillis(kBlack, 81));
    clock.SetUnlimited();
    EXPECT_FALSE(clock.MoveMillis(kBlack, 81));
}

struct ClockCase {
    const char* what;
    GameClock::Overtime overtime;
    double main, period;
    int count;
    double leftSeconds;  // < 0: as set
    int leftStones;
    int emptyPoints;
    int atLeast, atMost;  // milliseconds for the next move
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.what;
}

class ClockAllotment : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockAllotment, SpendsTheClockAndKeepsAMarginOfEveryMove) {
    const ClockCase& c = GetParam();
    GameClock clock;
    clock.Set(c.main, c.overtime, c.period, c.count);
    if (c.leftSeconds >= 0) clock.SetLeft(kBlack, c.leftSeconds, c.leftStones);
    const std::optional<int> millis = clock.MoveMillis(kBlack, c.emptyPoints);
    ASSERT_TRUE(millis);
    EXPECT_GE(*millis, c.atLeast);
    EXPECT_LE(*millis, c.atMost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockAllotment,
    ::testing::Values(
        // One second a move: well inside it.
        ClockCase{"canadian 1 s for 1 stone", GameClock::Overtime::kCanadian, 0, 1, 1, -1, 0, 81, 400, 700},
        ClockCase{"japanese 1 s periods", GameClock::Overtime::kJapanese, 0, 1, 5, -1, 0, 81, 400, 700},
        ClockCase{"canadian 10 s for 10 stones left", GameClock::Overtime::kCanadian, 0, 30, 10, 10, 10, 81,
                  400, 700},
        // Main time spread over the moves still to come.
        ClockCase{"absolute 5 min on 19 lines", GameClock::Overtime::kNone, 300, 0, 0, -1, 0, 361, 1000,
                  1500},
        ClockCase{"absolute 1 s left", GameClock::Overtime::kNone, 300, 0, 0, 1, 0, 361, 20, 20},
        // Main time nearly gone with overtime after it: a move may take what one in overtime would.
        ClockCase{"1 s main then 30 s periods", GameClock::Overtime::kJapanese, 600, 30, 3, 1, 0, 200, 20000,
                  22500}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return "case" + std::to_string(info.index); });

TEST(GameClock, KeepsItsOwnAccountBetweenTheControllersReports) {
    GameClock clock;
    clock.Set(10, GameClock::Overtime::kCanadian, 20, 2);
    clock.Spent(kBlack, 9.5);  // half a second of main time left: a move may take an overtime move's share
    const int overtimeMove = *clock.MoveMillis(kBlack, 81);
    EXPECT_LT(overtimeMove, 10000);
    clock.Spent(kBlack, 1);  // main time is over: the first period, 20 s for 2 stones
    EXPECT_EQ(*clock.MoveMillis(kBlack, 81), overtimeMove);
    clock.Spent(kBlack, 4);  // 16 s for the period's last stone
    EXPECT_GT(*clock.MoveMillis(kBlack, 81), 10000);
    EXPECT_LT(*clock.MoveMillis(kBlack, 81), 16000);
    clock.Spent(kBlack, 4);  // the period's stones are played: a new period
    EXPECT_EQ(*clock.MoveMillis(kBlack, 81), overtimeMove);
    EXPECT_GT(*clock.MoveMillis(kWhite, 81), 10 * 1000 / 40);  // White's clock is its own
}

TEST(GtpClock, CommandsCheckTheirArguments) {
    GtpSession session(0);
    const std::pair<const char*, const char*> cases[] = {
        {"time_settings 300 30 5", "= \n\n"},
        {"time_settings 0 0 0", "= \n\n"},
        {"time_settings 300 30", "? syntax error\n\n"},
        {"time_settings -1 30 5", "? syntax error\n\n"},
        {"time_settings a b c", "? syntax error\n\n"},
        {"kgs-time_settings none", "= \n\n"},
        {"kgs-time_settings absolute 600", "= \n\n"},
        {"kgs-time_settings byoyomi 600 30 5", "= \n\n"},
        {"kgs-time_settings canadian 600 300 25", "= \n\n"},
        {"kgs-time_settings canadian 600 300", "? syntax error\n\n"},
        {"kgs-time_settings hourglass 60", "? syntax error\n\n"},
        {"kgs-time_settings none 5", "? syntax error\n\n"},
        {"kgs-time_settings", "? syntax error\n\n"},
        {"time_left b 12.5 0", "= \n\n"},
        {"time_left white 30 5", "= \n\n"},
        {"time_left b", "? syntax error\n\n"},
        {"time_left red 30 5", "? syntax error\n\n"},
        {"time_left b -3 0", "? syntax error\n\n"},
        {"time_left b 3 -1", "? syntax error\n\n"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(session.Handle(line), answer) << line;
}

TEST(GtpClock, GenmoveUnderAClockStillAnswersALegalMove) {
    GtpSession session(7);
    const std::pair<const char*, const char*> setup[] = {
        {"boardsize 9", "= \n\n"}, {"time_settings 0 1 1", "= \n\n"}, {"time_left w 1 1", "= \n\n"}};
    for (const auto& [line, answer] : setup) ASSERT_EQ(session.Handle(line), answer) << line;
    const std::string reply = session.Handle("genmove w");
    EXPECT_EQ(reply[0], '=') << reply;
    EXPECT_NE(reply, "= pass\n\n");
}

}  // namespace
}  // namespace igo::gtp
