/*
 * Drives the loading panel through its steps and reads the result back from the node tree: message
 * texts, the width of the fill and which nodes are active. Each test builds a fixture of its own,
 * so no panel state carries over to the next one. The title screen of the base fixture stays in
 * place beneath the panel, which lets the last test watch what a back key does there.
 */
#include "NodeLoadingPanel.h"

#include <gtest/gtest.h>

#include "Lumo/Image.h"
#include "Lumo/Label.h"
#include "TitleFixture.h"
#include "scenes/layouts/LoadingLayout.h"

namespace app::testing {
namespace {

// The loading panel in a layer over the title screen, as the game builds it.
struct LoadingFixture : TitleFixture {
    // The base class is built before this member, so the harness already has a root to hang the
    // layer on.
    LoadingFixture() : loading(Scenes::BuildLoadingPanel(harness.Root()->AddChild("LoadingLayer"))) {}
    Lumo::Node* Panel() { return harness.Root()->Find("LoadingLayer/LoadingPanel"); }
    Lumo::Node* Progress() { return Panel()->Find("Progress"); }
    float FillWidth() { return Progress()->Find("Bar/Fill")->GetComponent<Lumo::Image>()->width; }
    std::string Text(const char* path) { return Panel()->Find(path)->GetComponent<Lumo::Label>()->text; }
    NodeLoadingPanel loading;
};

TEST(NodeLoadingPanel, SaysWhatItDoesAndShowsTheBarOnlyWhileDownloading) {
    LoadingFixture f;
    f.loading.Show();
    f.loading.ShowStep(LoadingStep::CheckingForUpdate);
    f.harness.Frame();
    EXPECT_EQ(f.Text("Message"), "更新を確認しています…");
    EXPECT_FALSE(f.Progress()->ActiveSelf());

    f.loading.ShowStep(LoadingStep::Downloading);
    f.loading.ShowDownloadProgress({12'345'678, 28'700'000});
    EXPECT_EQ(f.Text("Message"), "ダウンロードしています…");
    EXPECT_TRUE(f.Progress()->ActiveInHierarchy());
    EXPECT_TRUE(f.Progress()->Find("Bar")->ActiveSelf());
    // 12,345,678 of 28,700,000 bytes is about 0.430, so the fill covers 43.0% of the full bar
    // width.
    EXPECT_NEAR(f.FillWidth(), Scenes::kLoadingBarWidth * 12'345'678 / 28'700'000.0, 0.01);
    // Megabytes are decimal here: 12,345,678 / 1,000,000 gives 12.3, where binary ones would give
    // 11.8.
    EXPECT_EQ(f.Text("Progress/Amount"), "12.3 / 28.7 MB  43%");

    f.loading.ShowDownloadProgress({28'700'000, 28'700'000});
    EXPECT_FLOAT_EQ(f.FillWidth(), Scenes::kLoadingBarWidth);

    f.loading.ShowStep(LoadingStep::Installing);
    EXPECT_EQ(f.Text("Message"), "インストールしています…");
    EXPECT_FALSE(f.Progress()->ActiveSelf());
    f.loading.Hide();
    EXPECT_FALSE(f.Panel()->ActiveSelf());
}

TEST(NodeLoadingPanel, UnknownLengthShowsTheMegabytesAlone) {
    LoadingFixture f;
    f.loading.Show();
    f.loading.ShowStep(LoadingStep::Downloading);
    // Without a total there is no fraction to draw, so the bar goes while its parent stays up to
    // hold the amount.
    f.loading.ShowDownloadProgress({5'000'000, std::nullopt});
    EXPECT_TRUE(f.Progress()->ActiveInHierarchy());
    EXPECT_FALSE(f.Progress()->Find("Bar")->ActiveSelf());
    EXPECT_EQ(f.Text("Progress/Amount"), "5.0 MB");
}

// Under the panel the title screen must not open its quit question unseen.
TEST(NodeLoadingPanel, BackKeyDoesNothingWhileThePanelCovers) {
    LoadingFixture f;
    f.loading.Show();
    f.harness.BackKey();
    EXPECT_FALSE(f.title->AlertWndObj->ActiveSelf());
    f.loading.Hide();
    // The same key again, now uncovered: it proves that the first press was held back and not
    // simply lost on its way to the title screen.
    f.harness.BackKey();
    EXPECT_TRUE(f.title->AlertWndObj->ActiveSelf()) << "once the panel is gone the key works again";
}

}  // namespace
}  // namespace app::testing
