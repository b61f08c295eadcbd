/*
 * Checks routines that call a function once after a delay, or repeatedly at intervals the function
 * itself returns, and the bag of named values passed to it. The scene tests start a routine, step
 * the manual clock and read from calls when, or how often, the function ran. The tests of the bag
 * alone need no scene: they store values, read them back, and tell a missing name from a wrong
 * type.
 */
#include "Lumo/DelayCall.h"
#include "SceneFixture.h"

#include <string>
#include <vector>

using namespace Lumo;

namespace {

class DelayCallTest : public SceneFixture {
  protected:
    std::vector<double> calls;  // real time of each call
    DelayCall_Func Record() {
        return [this](DelayCall_Param&) { calls.push_back(scene.Time().realTime); };
    }
};

TEST_F(DelayCallTest, RealtimeWithoutDelayCallsBeforeTheFirstYield) {
    Step();
    // No Step follows, so the call must happen while StartRoutine is still running.
    scene.StartRoutine(DelayCall::Excute(DelayCall_Param::Create(), 0, Record()));
    EXPECT_EQ(calls.size(), 1u);
}

struct ExcuteCase {
    const char* name;
    float delay;
    bool isRealtime;  // true: game time
    double timeScale;
    int framesBeforeCall;  // frames after the starting one
};

class ExcuteTest : public DelayCallTest, public ::testing::WithParamInterface<ExcuteCase> {};

TEST_P(ExcuteTest, CallsOnceInTheFirstFrameThatReachesTheDelay) {
    const auto& c = GetParam();
    scene.SetTimeScale(c.timeScale);
    Step();
    scene.StartRoutine(DelayCall::Excute(DelayCall_Param::Create(), c.delay, Record(), c.isRealtime));
    // Stops one frame short of the expected call, so that the next Step pins down the exact frame.
    // For a case of one frame this is Step(0).
    Step(c.framesBeforeCall - 1);
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls.size(), 1u);
    // Two more seconds, longer than the delay in each of the cases, would bring out a repeated
    // call.
    Step(120);
    EXPECT_EQ(calls.size(), 1u);
}

// Half a second is 30 frames at 60 frames a second. In game time at half speed it takes twice as
// many, 60, while the real-time case at half speed stays at 30.
INSTANTIATE_TEST_SUITE_P(Cases, ExcuteTest,
                         ::testing::Values(ExcuteCase{"RealTime", 0.5f, false, 1, 30},
                                           ExcuteCase{"RealTimeIgnoresTimeScale", 0.5f, false, 0.5, 30},
                                           ExcuteCase{"GameTimeFollowsTimeScale", 0.5f, true, 0.5, 60},
                                           ExcuteCase{"GameTimeZeroWaitsAFrame", 0, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayCallTest, LoopRunsAtTheIntervalsItsCallbackReturns) {
    // Each value is the wait until the next call, and 0 ends the loop. The third call returns 0,
    // so the index does not run past the end.
    std::vector<float> intervals{0.5f, 0.5f, 0};
    std::size_t n = 0;
    auto loop = [&](DelayCall_Param&) -> float {
        calls.push_back(scene.Time().realTime);
        return intervals[n++];
    };
    Step();
    auto handle = scene.StartRoutine(DelayCall::ExcuteLoop(DelayCall_Param::Create(), 0.2f, loop));
    StepSeconds(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(handle.Finished());
    // The start delay costs one frame on top of its 0.2 s; the intervals between later calls do
    // not.
    EXPECT_NEAR(calls[0], 0.2 + ManualClock::kFrame, 1e-9);
    EXPECT_NEAR(calls[1] - calls[0], 0.5, 1e-9);
    EXPECT_NEAR(calls[2] - calls[1], 0.5, 1e-9);
}

TEST_F(DelayCallTest, LoopStartDelayIsGameTimeEvenWhenRealtime) {
    scene.SetTimeScale(0.5);
    auto once = [&](DelayCall_Param&) -> float {
        calls.push_back(scene.Time().realTime);
        return 0;
    };
    // The last argument selects real time for the intervals, yet the start delay still follows the
    // time scale. At half speed 0.5 s of game time takes 1 s, so nothing has been called after the
    // first half second.
    scene.StartRoutine(DelayCall::ExcuteLoop(DelayCall_Param::Create(), 0.5f, once, false));
    StepSeconds(0.5);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelayCallTest, TheCallbackGetsTheBagAndCanChangeIt) {
    auto loop = [&](DelayCall_Param& p) -> float {
        // The count is read from the bag and written back, so the next call sees it only if the
        // same bag is kept between calls. Calls see 0, 1 and 2, and the third returns 0 to stop.
        // Here calls holds these counts, not times.
        const int count = p.vI("count");
        p.Add("count", count + 1);
        calls.push_back(count);
        return count < 2 ? 0.1f : 0;
    };
    scene.StartRoutine(DelayCall::ExcuteLoop(DelayCall_Param::Create().Add("count", 0), 0, loop));
    StepSeconds(1);
    EXPECT_EQ(calls, (std::vector<double>{0, 1, 2}));
}

TEST(DelayCallParam, ReadersReturnStoredValuesAndAddReplaces) {
    // The types are given exactly, such as 0.5f and std::uint8_t{7}, because stored values are not
    // converted on reading, as the error cases below show.
    auto p = DelayCall_Param::Create()
                 .Add("i", 5)
                 .Add("f", 0.5f)
                 .Add("b", std::uint8_t{7})
                 .Add("flag", true)
                 .Add("s", "テキスト")
                 .Add("empty", std::any{});
    EXPECT_EQ(p.vI("i"), 5);
    EXPECT_FLOAT_EQ(p.vF("f"), 0.5f);
    EXPECT_EQ(p.vB("b"), 7);
    EXPECT_TRUE(p.vb("flag"));
    EXPECT_EQ(p.vS("s"), "テキスト");
    EXPECT_EQ(p.vC<int>("i"), 5);
    EXPECT_EQ(p.vC<std::string>("empty"), std::nullopt);
    EXPECT_FALSE(p.vO("empty").has_value());
    // Adding under a name already in use replaces the old value.
    p.Add("i", 6);
    EXPECT_EQ(p.vI("i"), 6);
}

struct BadReadCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the case table capture nothing.
    void (*read)(const DelayCall_Param&);
    bool missing;  // MissingKeyError, else InvalidCastError
};

class DelayCallParamErrorTest : public ::testing::TestWithParam<BadReadCase> {};

TEST_P(DelayCallParamErrorTest, MissingNamesAndWrongTypesFailDistinctly) {
    // "empty" is present but holds no value, so reading it as an int counts as a wrong type, not
    // as a missing name. "d" is a double, which is not accepted as a float.
    const auto p = DelayCall_Param::Create().Add("i", 5).Add("d", 0.5).Add("s", "x").Add("empty", std::any{});
    if (GetParam().missing)
        EXPECT_THROW(GetParam().read(p), MissingKeyError);
    else
        EXPECT_THROW(GetParam().read(p), InvalidCastError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayCallParamErrorTest,
    ::testing::Values(
        BadReadCase{"MissingInt", [](const DelayCall_Param& p) { p.vI("nothing"); }, true},
        BadReadCase{"MissingAny", [](const DelayCall_Param& p) { p.vO("nothing"); }, true},
        BadReadCase{"MissingCast", [](const DelayCall_Param& p) { p.vC<int>("nothing"); }, true},
        BadReadCase{"IntAsFloat", [](const DelayCall_Param& p) { p.vF("i"); }, false},
        BadReadCase{"DoubleAsFloat", [](const DelayCall_Param& p) { p.vF("d"); }, false},
        BadReadCase{"StringAsBool", [](const DelayCall_Param& p) { p.vb("s"); }, false},
        BadReadCase{"EmptyAsInt", [](const DelayCall_Param& p) { p.vI("empty"); }, false},
        BadReadCase{"CastToWrongType", [](const DelayCall_Param& p) { p.vC<float>("i"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
