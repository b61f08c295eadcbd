/*
 * Drives tweens frame by frame and checks the curve values, play modes, directions and the actions
 * that start or stop them. A tween turns elapsed time into a progress from 0 to 1, passes it
 * through its animation curve and applies the result to a component or to the scale of its node.
 * Most tests use one panel with a CanvasGroup and an Image, and advance the scene with Step, which
 * counts frames, or StepSeconds. A frame is a sixtieth of a second, so frame counts and play times
 * have to be changed together.
 */
#include "Lumo/CanvasGroup.h"
#include "Lumo/Curve.h"
#include "Lumo/Image.h"
#include "Lumo/Tween.h"
#include "SceneFixture.h"

using namespace Lumo;
using namespace Lumo::UI::Tween;

namespace {

// Overshoots to 1.2 at 0.7 and settles at 1.
Curve Overshoot() {
    return Curve::Keyed({{0, 0, 0, 0}, {0.7f, 1.2f, 0, 0}, {1, 1, 0, 0}});
}

struct CurveCase {
    const char* name;
    Curve curve;
    float t, expected;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, Evaluates) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// The expected values fix the formulas: ease-in is t * t, ease-out at 0.5 is 1 - 0.5 * 0.5 = 0.75,
// and ease-in-out at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028. Linear input outside 0 to 1 is held at
// the ends. Keys given out of order are still read by time, so the key at 0 yields 1.
INSTANTIATE_TEST_SUITE_P(Cases, CurveTest,
                         ::testing::Values(CurveCase{"LinearMiddle", Curve::Linear(), 0.25f, 0.25f},
                                           CurveCase{"LinearBeforeStart", Curve::Linear(), -1, 0},
                                           CurveCase{"LinearAfterEnd", Curve::Linear(), 2, 1},
                                           CurveCase{"EaseInIsSquare", Curve::EaseIn(), 0.5f, 0.25f},
                                           CurveCase{"EaseOut", Curve::EaseOut(), 0.5f, 0.75f},
                                           CurveCase{"EaseInOutSymmetric", Curve::EaseInOut(), 0.5f, 0.5f},
                                           CurveCase{"EaseInOutSlowStart", Curve::EaseInOut(), 0.1f, 0.028f},
                                           CurveCase{"KeyedHitsItsKey", Overshoot(), 0.7f, 1.2f},
                                           CurveCase{"KeyedEndsAtLastKey", Overshoot(), 1, 1},
                                           CurveCase{"KeysInAnyOrder",
                                                     Curve::Keyed({{1, 3, 0, 0}, {0, 1, 0, 0}}), 0, 1},
                                           CurveCase{"EmptyIsZero", Curve::Keyed({}), 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The panel carries a CanvasGroup and an Image because the alpha and colour tweens work on those
// components of their own node.
class TweenTest : public SceneFixture {
  protected:
    Node* panel = nullptr;
    void SetUp() override {
        panel = Root()->AddChild("panel");
        panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>();
    }
    // The tween comes back enabled and runs from the next frame. Tests that start it by hand
    // switch it off first.
    template <class T>
    T* AddTween(float playTime) {
        auto* t = panel->AddComponent<T>();
        t->playTime = playTime;
        return t;
    }
};

TEST_F(TweenTest, OnceReachesTheEndRaisesFinishOnceAndStops) {
    auto* tween = AddTween<TweenScale>(0.5f);
    tween->startValue = {1, 1, 1};
    tween->endValue = {2, 2, 2};
    int finished = 0;
    tween->event_finish.Connect([&] { ++finished; });
    // 0.5 s is 30 frames, so after 29 the tween is one frame short of its end.
    Step(29);
    EXPECT_LT(tween->timePrograss(), 1);
    EXPECT_TRUE(tween->IsEnabled());
    Step();
    EXPECT_FLOAT_EQ(tween->timePrograss(), 1);
    EXPECT_EQ(panel->LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->IsEnabled());
    // Another full play time passes to show that a finished tween neither restarts nor raises the
    // event again.
    Step(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, LoopRestartsAndNeverFinishes) {
    auto* tween = AddTween<TweenScale>(0.5f);
    tween->playMode = TweenBase::PlayMode::Loop;
    int finished = 0;
    tween->event_finish.Connect([&] { ++finished; });
    Step(30);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 0) << "back at 0 after a forward run, the overshoot dropped";
    // 45 frames are 0.75 s, or 1.5 play times: one more wrap to 0 and then half a run.
    Step(45);
    EXPECT_NEAR(tween->timePrograss(), 0.5f, 1e-4f);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tween->IsEnabled());
}

TEST_F(TweenTest, ZeroPlayTimeStopsOnItsFirstFrameWithoutApplying) {
    auto* tween = AddTween<TweenScale>(0);
    // A start value unlike the node's own scale makes it visible if the tween wrote anything: the
    // scale must stay at one and not become 3.
    tween->startValue = {3, 3, 3};
    Step();
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(panel->LocalScale(), Vec3::One());
}

TEST_F(TweenTest, ScaleOvershootsWhileAlphaAndColourStopAtTheEnd) {
    auto* scale = AddTween<TweenScale>(1);
    scale->startValue = {1, 1, 1};
    scale->endValue = {2, 2, 2};
    auto* alpha = AddTween<TweenCanvasGroup>(1);
    alpha->startValue = 0;
    alpha->endValue = 1;
    auto* colour = AddTween<TweenImageColor>(1);
    colour->startValue = Color::Black();
    colour->endValue = Color::White();
    for (TweenBase* t : std::initializer_list<TweenBase*>{scale, alpha, colour})
        t->animationCurve = Overshoot();
    Step(42);  // 0.7 s: the curve's peak
    // At progress 0.7 the curve gives 1.2, so the scale is 1 + 1.2 * (2 - 1) = 2.2. The same 1.2
    // would take alpha and colour past their end values, where they are held.
    EXPECT_NEAR(panel->LocalScale().x, 2.2f, 1e-3f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(panel->GetComponent<Image>()->color, Color::White());
}

TEST_F(TweenTest, IgnoringTimeScaleUsesRealFrameTime) {
    scene.SetTimeScale(0.5);
    auto* real = AddTween<TweenScale>(1);
    auto* scaled = AddTween<TweenImageColor>(1);
    // Ignoring the time scale is the default, so only this tween is slowed. Half a real second at
    // scale 0.5 is 0.25 s for it and 0.5 s for the other.
    scaled->ignoreTimeScale = false;
    StepSeconds(0.5);
    EXPECT_NEAR(real->timePrograss(), 0.5f, 1e-4f);
    EXPECT_NEAR(scaled->timePrograss(), 0.25f, 1e-4f);
}

TEST_F(TweenTest, PlayReverseRunsBackToZero) {
    auto* tween = AddTween<TweenCanvasGroup>(0.5f);
    tween->SetEnabled(false);
    tween->PlayReverse(true);
    // No frame has run yet: the true argument moves the tween to its end and applies that value at
    // once.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 0);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(tween->IsEnabled());
}

// The cases place the limit above 0.05 and no higher than 0.1, with 0.1 itself counting as visible
// enough to interact.
struct FadeEndCase {
    float endAlpha;
    bool interactable;
};
class FadeEndTest : public TweenTest, public ::testing::WithParamInterface<FadeEndCase> {};

TEST_P(FadeEndTest, FinalAlphaDecidesWhetherTheGroupTakesPointers) {
    auto* tween = AddTween<TweenCanvasGroup>(0.3f);
    tween->startValue = 1;
    tween->endValue = GetParam().endAlpha;
    auto* group = panel->GetComponent<CanvasGroup>();
    // Five frames are about 0.08 s, well inside the 0.3 s run, so these flags are the temporary
    // ones and not the final ones.
    Step(5);
    EXPECT_TRUE(group->interactable) << "during a run: interactable";
    EXPECT_FALSE(group->blocksRaycasts) << "during a run: not blocking";
    // With the five frames before it, this passes the end of the run, and the flags now follow the
    // final alpha.
    StepSeconds(0.3);
    EXPECT_EQ(group->interactable, GetParam().interactable);
    EXPECT_EQ(group->blocksRaycasts, GetParam().interactable);
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeEndTest,
                         ::testing::Values(FadeEndCase{0.05f, false}, FadeEndCase{0.1f, true},
                                           FadeEndCase{0.0f, false}, FadeEndCase{1.0f, true}));

TEST_F(TweenTest, PanelFadeInOfTheScreenProtocol) {
    auto* fade = AddTween<TweenCanvasGroup>(0.3f);
    fade->SetEnabled(false);
    Step();
    // Hiding and showing the panel must not disturb the stopped fade; it is the explicit
    // PlayForward that starts it.
    panel->SetActive(false);
    panel->SetActive(true);
    fade->PlayForward(true);
    // Alpha is already 0 before the next frame, so the panel does not appear at full strength for
    // one frame.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);
    StepSeconds(0.15);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(panel->GetComponent<CanvasGroup>()->blocksRaycasts);
}

// ---- play actions ------------------------------------------------------------------------------

TEST_F(TweenTest, PlayActionWithoutTargetDrivesTweensOfItsNodeAndActiveChildren) {
    Node* holder = Root()->AddChild("holder");
    Node* shown = holder->AddChild("shown");
    Node* hidden = holder->AddChild("hidden");
    hidden->SetActive(false);
    auto* a = shown->AddComponent<TweenScale>();
    auto* b = hidden->AddComponent<TweenScale>();
    a->SetEnabled(false);
    b->SetEnabled(false);
    auto* action = holder->AddComponent<TweenPlayActionBase>();
    action->playMode = TweenPlayActionBase::PlayMode::PlayReverse;
    // No target is set, so the action gathers the tweens itself. The one on the inactive child is
    // left out and stays disabled.
    action->DoAction();
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_EQ(a->playDirection, -1);
    EXPECT_FLOAT_EQ(a->timePrograss(), 1) << "resetPlayPos puts a reverse run at its end";
    EXPECT_FALSE(b->IsEnabled());
    action->playMode = TweenPlayActionBase::PlayMode::Pause;
    action->DoAction();
    EXPECT_FALSE(a->IsEnabled());
}

TEST_F(TweenTest, PlayActionTriggersOnActivationDeactivationAndStart) {
    auto* tween = AddTween<TweenScale>(1);
    tween->SetEnabled(false);
    Node* other = Root()->AddChild("trigger");
    auto* onActive = other->AddComponent<TweenPlayActionIfActive>();
    // Both actions sit on the trigger node but drive the tween on the panel, so switching the
    // trigger does not change the panel's own active state.
    onActive->target = tween;
    onActive->playMode = TweenPlayActionBase::PlayMode::PlayForward;
    auto* onInactive = other->AddComponent<TweenPlayActionIfDeactive>();
    onInactive->target = tween;
    onInactive->playMode = TweenPlayActionBase::PlayMode::Pause;
    Step();
    EXPECT_TRUE(tween->IsEnabled()) << "the first activation";
    other->SetActive(false);
    // Deactivation pauses the tween within SetActive; no frame is needed in between.
    EXPECT_FALSE(tween->IsEnabled());
    other->SetActive(true);
    EXPECT_TRUE(tween->IsEnabled());

    tween->SetEnabled(false);
    Node* late = Root()->AddChild("late");
    // The play mode is left at its default, which starts the tween.
    auto* onStart = late->AddComponent<TweenPlayActionIfStart>();
    onStart->target = tween;
    Step();
    EXPECT_TRUE(tween->IsEnabled());
    tween->SetEnabled(false);
    late->SetActive(false);
    late->SetActive(true);
    Step();
    EXPECT_FALSE(tween->IsEnabled()) << "start comes once";
}

TEST_F(TweenTest, ActiveTweenActionModes) {
    auto* tween = AddTween<TweenScale>(1);
    tween->SetEnabled(false);
    // With an argument this call sets the progress; without one it reads it. The value 0.5 tells a
    // continued run from one restarted at either end.
    tween->timePrograss(0.5f);
    Node* n = Root()->AddChild("actor");
    auto* action = n->AddComponent<Lumo_ActiveTweenAction>();
    action->tweeners = {tween};
    using M = Lumo_ActiveTweenAction::PlayMode;

    action->Play(M::PlayForword);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_FLOAT_EQ(tween->timePrograss(), 0.5f) << "without force the tween goes on from where it is";
    // With force set, a play call first moves the tween to the end it starts from: 1 for a
    // backward run.
    action->isForcePlay = true;
    action->Play(M::PlayBack);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 1);
    EXPECT_EQ(tween->playDirection, -1);
    // The skip modes jump to an end and leave the tween stopped there.
    action->Play(M::SkipBegin);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 0);
    EXPECT_FALSE(tween->IsEnabled());
    action->Play(M::SkipEnd);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 1);
    EXPECT_FALSE(tween->IsEnabled());
    tween->timePrograss(0.3f);
    action->Play(M::None);
    EXPECT_FLOAT_EQ(tween->timePrograss(), 0.3f);
}

TEST_F(TweenTest, ActiveTweenActionPlaysOnEnableThenStartAndHidesAndDestroysLater) {
    auto* tween = AddTween<TweenScale>(1);
    tween->SetEnabled(false);
    Node* n = Root()->AddChild("popup");
    auto* action = n->AddComponent<Lumo_ActiveTweenAction>();
    action->tweeners = {tween};
    action->isForcePlay = true;
    // Opposite directions are chosen so that the direction left after the first frame shows which
    // of the two ran last.
    action->isPlayEnable = Lumo_ActiveTweenAction::PlayMode::PlayBack;
    action->isPlayStart = Lumo_ActiveTweenAction::PlayMode::PlayForword;
    action->deactivateDelay = 0.5f;
    action->destroyDelay = 1.0f;
    Step();
    EXPECT_EQ(tween->playDirection, 1) << "start runs after the first activation";
    // The raw pointer cannot be tested once the node is destroyed; this reference turns false
    // instead.
    Ref<Node> ref(n);
    StepSeconds(0.5);
    EXPECT_FALSE(n->ActiveSelf());
    // Both delays count from the same moment. Were the destroy delay counted from the hiding, the
    // node would still have half a second left here.
    StepSeconds(0.5);
    EXPECT_FALSE(ref) << "destroyed after its delay, even while hidden";
}

TEST_F(TweenTest, ActiveTweenActionDelaysAreSkippedWhenTheComponentIsGone) {
    Node* n = Root()->AddChild("popup");
    n->AddComponent<Lumo_ActiveTweenAction>()->deactivateDelay = 0.2f;
    Node* keep = Root()->AddChild("keep");
    Step();
    // Destroyed after one frame, long before the 0.2 s delay ends. The pending routine has to be
    // dropped with the component, which the running count of 0 confirms.
    n->Destroy();
    StepSeconds(0.5);
    EXPECT_TRUE(keep->ActiveSelf());
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

}  // namespace
