/*
 * Checks SwitchWindow and the show and leave protocol the screens share. The fixture's panels
 * record the arguments of their showWindow calls in `calls`, and VisiblePanels gives the
 * identifiers of the panels on show. Fades are followed by stepping the harness's time.
 */
#include <gtest/gtest.h>

#include "Lumo/CanvasGroup.h"
#include "ShellFixture.h"

namespace app::testing {
namespace {

using IgoGame::WND_LIST;

TEST(PanelManager, EachIdentifierShowsExactlyItsPanel) {
    ShellFixture f;
    for (int id = 1; id <= 9; ++id) {
        f.manager->SwitchWindow(WND_LIST::WND_TITLE, static_cast<WND_LIST>(id), true);
        // The whole list is compared, so the panel before must also be hidden: after 4 it is {4},
        // not {3, 4}.
        EXPECT_EQ(f.VisiblePanels(), std::vector<int>{id});
    }
}

TEST(PanelManager, IdentifiersOutsideOneToNineSwitchNothing) {
    ShellFixture f;
    // The game screen, 6, is put up first, so a rejected identifier must leave it standing; 0 and
    // 10 lie just outside the valid range.
    f.manager->SwitchWindow(WND_LIST::WND_NONE, WND_LIST::WND_GAME, false);
    for (int id : {-1, 0, 10, 600}) {
        f.manager->SwitchWindow(WND_LIST::WND_GAME, static_cast<WND_LIST>(id), false);
        EXPECT_EQ(f.VisiblePanels(), std::vector<int>{6}) << id;
    }
}

TEST(PanelManager, BackFlagPassedExceptToTheRecordOpenScreen) {
    ShellFixture f;
    f.manager->SwitchWindow(WND_LIST::WND_GAME, WND_LIST::WND_KIFU_SAVE, true);
    // Both switches pass true, but the record-open screen must receive false.
    f.manager->SwitchWindow(WND_LIST::WND_GAME, WND_LIST::WND_KIFU_OPEN, true);
    ASSERT_EQ(f.Panel(WND_LIST::WND_KIFU_SAVE).calls.size(), 1u);
    EXPECT_TRUE(f.Panel(WND_LIST::WND_KIFU_SAVE).calls[0].isBackReq);
    EXPECT_EQ(f.Panel(WND_LIST::WND_KIFU_SAVE).calls[0].prev, WND_LIST::WND_GAME);
    ASSERT_EQ(f.Panel(WND_LIST::WND_KIFU_OPEN).calls.size(), 1u);
    EXPECT_FALSE(f.Panel(WND_LIST::WND_KIFU_OPEN).calls[0].isBackReq);
}

TEST(PanelManager, PanelFadesInOverThreeTenthsOfASecond) {
    ShellFixture f;
    f.manager->SwitchWindow(WND_LIST::WND_NONE, WND_LIST::WND_TITLE, false);
    auto* group = f.Panel(WND_LIST::WND_TITLE).GetNode()->GetComponent<Lumo::CanvasGroup>();
    // One frame in, the fade has barely begun. About 0.15 s later it is near the middle, with wide
    // bounds to allow for frame length, and 0.2 s more takes it past 0.3 s, where alpha must be
    // exactly 1.
    f.harness.Frame();
    EXPECT_LT(group->alpha, 0.2f);
    f.harness.Step(0.15);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.8f);
    f.harness.Step(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST(PanelManager, LeaveRoutineSwitchesWithOwnIdentifierAsPrevious) {
    ShellFixture f;
    f.manager->SwitchWindow(WND_LIST::WND_NONE, WND_LIST::WND_RULESET, false);
    // The test names only the target; the previous identifier checked below has to come from the
    // panel's own LeavingWndID.
    f.Panel(WND_LIST::WND_RULESET).LeaveFor(WND_LIST::WND_OPTION, true);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{2});
    ASSERT_EQ(f.Panel(WND_LIST::WND_OPTION).calls.size(), 1u);
    EXPECT_EQ(f.Panel(WND_LIST::WND_OPTION).calls[0].prev, WND_LIST::WND_RULESET);
    EXPECT_TRUE(f.Panel(WND_LIST::WND_OPTION).calls[0].isBackReq);
}

TEST(PanelManager, ScreenLeftAndReenteredWithinFadeShowsNormally) {
    ShellFixture f;
    // The title is left 0.1 s into its 0.3 s fade and entered again about 0.1 s later. The
    // broken-off fade must not leave alpha stuck below 1.
    f.manager->SwitchWindow(WND_LIST::WND_NONE, WND_LIST::WND_TITLE, false);
    f.harness.Step(0.1);
    f.Panel(WND_LIST::WND_TITLE).LeaveFor(WND_LIST::WND_OPTION, false);
    f.harness.Step(0.1);
    f.Panel(WND_LIST::WND_OPTION).LeaveFor(WND_LIST::WND_TITLE, false);
    f.harness.Step(1.0);
    EXPECT_EQ(f.VisiblePanels(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(f.Panel(WND_LIST::WND_TITLE).GetNode()->GetComponent<Lumo::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
}  // namespace app::testing
