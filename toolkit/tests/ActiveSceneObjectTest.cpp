/*
 * Checks an action component that switches its target nodes on or off, either on an event of its
 * own node or when DoAction is called. The fixture supplies an owner and two visible targets, and
 * AddHider attaches an action that hides them, so a hidden target is the evidence that the action
 * ran. The tests go through triggers, delays, chained actions, a group steered by another node's
 * state, and destroyed targets.
 */
#include "Lumo/ActiveSceneObject.h"
#include "SceneFixture.h"

using namespace Lumo;
using namespace Lumo::Utils::Action;

namespace {

class ActiveSceneObjectTest : public SceneFixture {
  protected:
    Node* owner = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    void SetUp() override {
        owner = Root()->AddChild("owner");
        a = Root()->AddChild("a");
        b = Root()->AddChild("b");
    }
    // The fields are filled in before the next Step, so they are in place when the component first
    // becomes active. Tests that need other targets or a delay overwrite them afterwards.
    ActiveSceneObject* AddHider(Node* on, ActiveSceneObjectType trigger) {
        auto* action = on->AddComponent<ActiveSceneObject>();
        action->eventTrigger = trigger;
        action->flag = false;
        action->target = {a, b};
        return action;
    }
};

TEST_F(ActiveSceneObjectTest, StartTriggerRunsOnceAtStart) {
    auto* action = AddHider(owner, ActiveSceneObjectType::Start);
    EXPECT_FALSE(action->isStart);
    Step();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(action->isStart);
    // Showing the target again makes a second run visible: it would hide the node once more when
    // the owner is switched off and on.
    a->SetActive(true);
    owner->SetActive(false);
    owner->SetActive(true);
    EXPECT_TRUE(a->ActiveSelf());
}

// The flags list the expected outcomes, but the test visits them in another order: first
// activation, deactivation, later activation.
struct TriggerCase {
    const char* name;
    ActiveSceneObjectType trigger;
    bool actsOnFirstActivation;
    bool actsOnLaterActivation;
    bool actsOnDeactivation;
};

class TriggerTest : public ActiveSceneObjectTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, RunsOnTheEventsOfItsTrigger) {
    const auto& c = GetParam();
    AddHider(owner, c.trigger);
    // Tells whether the action has run since the last check, then shows both targets again so that
    // the next event starts from a clean state.
    auto shown = [&] {
        const bool hiddenNow = !a->ActiveSelf();
        a->SetActive(true);
        b->SetActive(true);
        return hiddenNow;
    };
    Step();  // first activation and start
    EXPECT_EQ(shown(), c.actsOnFirstActivation);
    owner->SetActive(false);
    EXPECT_EQ(shown(), c.actsOnDeactivation);
    owner->SetActive(true);
    EXPECT_EQ(shown(), c.actsOnLaterActivation);
}

// Activate and Activate_Start differ only in the first activation, which Activate lets pass
// without acting.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerTest,
    ::testing::Values(TriggerCase{"Activate", ActiveSceneObjectType::Activate, false, true, false},
                      TriggerCase{"ActivateStart", ActiveSceneObjectType::Activate_Start, true, true, false},
                      TriggerCase{"Deactivate", ActiveSceneObjectType::Deactivate, false, false, true},
                      TriggerCase{"None", ActiveSceneObjectType::None, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActiveSceneObjectTest, DelayedActionRunsAfterItsDelay) {
    auto* action = AddHider(owner, ActiveSceneObjectType::None);
    action->delayTime = 0.2f;
    Step();
    action->DoAction();
    StepSeconds(0.15);
    EXPECT_TRUE(a->ActiveSelf());
    StepSeconds(0.05);
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ActiveSceneObjectTest, ChainRunsEachLinkAfterItsOwnDelay) {
    auto* first = AddHider(owner, ActiveSceneObjectType::Start);
    first->target = {a};
    first->delayTime = 0.2f;
    Node* secondHolder = Root()->AddChild("second");
    auto* second = AddHider(secondHolder, ActiveSceneObjectType::None);
    second->target = {b};
    second->delayTime = 0.3f;
    first->nextAction = second;
    Step();
    StepSeconds(0.2);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    // The second delay counts from the moment the first action ran, so b is due at 0.2 + 0.3 = 0.5
    // s. This check is at 0.45 s, the next at 0.5 s.
    StepSeconds(0.25);
    EXPECT_TRUE(b->ActiveSelf()) << "the second link waits its own 0.3 s after the first ran";
    StepSeconds(0.05);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(ActiveSceneObjectTest, ByObjectGivesTheGroupTheOppositeStateButLeavesTheDeciderAlone) {
    auto* group = AddHider(Root()->AddChild("group"), ActiveSceneObjectType::None);
    Node* decider = Root()->AddChild("decider");
    // The decider is placed between the two others, so the action has to pass over it and still
    // reach b.
    group->target = {a, decider, b};
    auto* byObject = owner->AddComponent<ActiveSceneObjectByObject>();
    byObject->eventTrigger = ActiveSceneObjectType::None;
    byObject->sceneObjectGroup = group;
    byObject->flagTarget = decider;
    byObject->DoAction();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(decider->ActiveSelf());
    // Without the reversal the group takes the decider's own state. The decider is visible, so a
    // and b are shown again.
    byObject->isReverseflag = false;
    byObject->DoAction();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    // The decider still counts as a member: it is passed over when the state is applied, not taken
    // out of the group.
    EXPECT_EQ(byObject->group().size(), 3u);
}

TEST_F(ActiveSceneObjectTest, DestroyedTargetsAreSkipped) {
    auto* action = AddHider(owner, ActiveSceneObjectType::None);
    // The action still lists a, ahead of b, so b is hidden only if the dead entry does not end the
    // run.
    a->Destroy();
    action->DoAction();
    EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
