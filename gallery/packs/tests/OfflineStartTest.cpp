#include "SimpleZipDownloader.h"

#include "FileFixtures.h"
#include "PackDownloadFixture.h"
#include "PackTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Differs from kBundledPackVersion on purpose of the checks: a recorded 5 means the shipped list
// was read as the configured one, while the fallback install records kBundledPackVersion instead.
constexpr int kBundledListVersion = 5;
// Passed to MakePackArchive as the pack version, so the shipped pictures have a blue value of 3 *
// 50 = 150. The pictures therefore show where a pack came from, whatever version number was
// recorded for it.
constexpr int kShippedPictures = 3;

// The game as shipped: a configured https list, and beside the game a file://
// list of its own pack (two characters whose pictures are those of a pack
// version of their own, kShippedPictures).
class OfflineStartTest : public PackDownloadTest {
  public:
    void SetUp() override {
        PackDownloadTest::SetUp();
        m_shipped = MakeTemporaryFolder("igo-packs-shipped-");
        WriteFile(m_shipped / "chara_shipped.zip", MakePackArchive({1, 2}, kShippedPictures));
        // The list names its archive without scheme or folder, so an install from it works only if
        // the loader looks for the archive beside the list.
        WriteFile(m_shipped / "urlset.txt", std::to_string(kBundledListVersion) + "[*|*]chara_shipped.zip");
    }
    void TearDown() override {
        fs::remove_all(m_shipped);
        PackDownloadTest::TearDown();
    }

    PackSettings ShippedSettings(const std::string& listUrl) const {
        PackSettings settings = Settings(listUrl);
        settings.bundledListUrl = "file://" + (m_shipped / "urlset.txt").string();
        return settings;
    }
    // A start from Start() until the panel is gone, counting failure notices.
    std::unique_ptr<GameStart> Start(const PackSettings& settings) {
        auto start = std::make_unique<GameStart>(settings);
        // Set before Start(), so a failure reported during that call is counted as well. The
        // counter belongs to the fixture and not to the start, and so goes on counting over
        // several starts.
        start->loader->onUpdateFailed = [this] { ++m_notices; };
        start->loader->Start();
        RunUntilIdle(*start);
        return start;
    }
    std::unique_ptr<GameStart> Start(const std::string& listUrl) { return Start(ShippedSettings(listUrl)); }

    // Asks for a port anew on each call, so two calls in one test need not give the same address.
    static std::string RefusedAddress() {
        return "https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()) + "/urlset.txt";
    }
    // Tells the fallback install from an ordinary one by the start of its log message. The wording
    // must match the loader's, or the tests expecting false would pass without checking anything.
    bool LoggedShippedInstall(const GameStart& start) const {
        return start.log.HasMessageStartingWith("installing the character pack that ships with the game");
    }

    fs::path m_shipped;
    int m_notices = 0;
};

// What the configured list does on a first start; the shipped pack installs in every case.
struct UnreachableCase;

// The fixture and its parameter type refer to each other: the case holds a function taking this
// fixture, and the fixture takes the case as its parameter. Declaring the struct first and
// defining it after the class resolves that. The members are public because the case lambdas call
// them from outside.
class FirstStartOfflineTest : public OfflineStartTest, public ::testing::WithParamInterface<UnreachableCase> {
  public:
    // Only the no-data bound may end a transfer that never answers.
    PackSettings Silent(const std::string& listUrl) const {
        PackSettings settings = ShippedSettings(listUrl);
        // Half a minute or more never passes here: the silence ends after 0.3 s. The 600 s given
        // to the other bounds exceed the 120 s that RunUntilIdle waits, so if one of them had to
        // end the transfer, the start would still be busy and the test would fail.
        settings.noDataSeconds = 0.3;
        settings.connectTimeoutSeconds = 600;
        settings.lowSpeedSeconds = 600;
        settings.listTimeoutSeconds = 600;
        settings.archiveTimeoutSeconds = 600;
        settings.startupWaitSeconds = 600;
        return settings;
    }
    // A member and not a local of the case lambda, because the address made from it is used only
    // after the lambda has returned.
    igo::net::testing::SilentListener listener;
};

struct UnreachableCase {
    const char* label;
    // Called inside the test body and not when the cases are registered, since publishing a file
    // needs the server and the web folder that the fixture sets up first.
    std::function<PackSettings(FirstStartOfflineTest&)> settings;
};

TEST_P(FirstStartOfflineTest, InstallsThePackThatShipsWithTheGame) {
    const auto start = Start(GetParam().settings(*this));

    // The data folder is new, so there is no older pack to fall back on: the two characters can
    // only come from the shipped archive, recorded under kBundledPackVersion and painted as
    // version 3.
    ExpectInstalled(*start, 2, SimpleZipDownloader::kBundledPackVersion, kShippedPictures);
    EXPECT_TRUE(LoggedShippedInstall(*start));
    EXPECT_FALSE(start->log.errors.empty()) << "the console keeps the detail";
    // Installing the shipped pack does not hide the failed update: the flag stays set and the
    // player gets exactly one notice, not a second one for the fallback.
    EXPECT_TRUE(start->loader->UpdateFailed());
    EXPECT_EQ(m_notices, 1);
}

// The cases fail at successive stages: connecting, the HTTP status, the text of the list, the
// content of the archive, and then silence from the listener, for the list and for the archive.
// The list "3" is bad because it has no separator and so no archive address.
INSTANTIATE_TEST_SUITE_P(
    Lists, FirstStartOfflineTest,
    ::testing::Values(
        UnreachableCase{"Refused",
                        [](FirstStartOfflineTest& t) { return t.ShippedSettings(t.RefusedAddress()); }},
        UnreachableCase{"HttpError",
                        [](FirstStartOfflineTest& t) { return t.ShippedSettings(t.Address("missing.txt")); }},
        UnreachableCase{"BadList",
                        [](FirstStartOfflineTest& t) { return t.ShippedSettings(t.PublishList("3")); }},
        UnreachableCase{"ArchiveNotAZip",
                        [](FirstStartOfflineTest& t) {
                            // The list itself is good and offers version 3, so the failure comes
                            // only once the 300 bytes have arrived and prove not to be a zip.
                            // Version 3 must not be recorded then.
                            const std::string archive =
                                t.Publish("chara_3.zip", std::vector<std::uint8_t>(300, 'z'));
                            return t.ShippedSettings(t.PublishList("3[*|*]" + archive));
                        }},
        UnreachableCase{"AcceptedNeverAnswered",
                        [](FirstStartOfflineTest& t) { return t.Silent(t.listener.Url("urlset.txt")); }},
        UnreachableCase{
            "ListNeverAnswered",
            [](FirstStartOfflineTest& t) { return t.Silent(PackDownloadTest::s_server->Url("silent")); }},
        UnreachableCase{"ArchiveNeverAnswered",
                        [](FirstStartOfflineTest& t) {
                            // The list answers normally and only the archive address is silent,
                            // which shows that the no-data bound covers the second transfer too.
                            return t.Silent(
                                t.PublishList("3[*|*]" + PackDownloadTest::s_server->Url("silent")));
                        }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(OfflineStartTest, StalledListGivesUpAfterTheNoDataTime) {
    // Declared before the start, so it is destroyed after the loader that talks to it.
    igo::net::testing::SilentListener listener;
    PackSettings settings = ShippedSettings(listener.Url("urlset.txt"));
    settings.noDataSeconds = 0.3;
    settings.connectTimeoutSeconds = 600;
    const auto start = Start(settings);
    // Exactly one error also means that the fallback install logged none of its own. The assertion
    // guards the index below, and the text shows that the 0.3 s bound ended the transfer and not
    // another time-out.
    ASSERT_EQ(start->log.errors.size(), 1u);
    EXPECT_NE(start->log.errors[0].find("no data received for 0.3 s"), std::string::npos)
        << start->log.errors[0];
}

TEST_F(OfflineStartTest, ListReachedLaterReplacesTheShippedPack) {
    // The returned start is dropped at once, so its loader is gone before the next one opens the
    // same data folder.
    Start(RefusedAddress());
    const std::string list = PublishPack(1, {1, 2, 3});
    const auto online = Start(list);

    // Version 1 counts as newer because the fallback recorded kBundledPackVersion. Had it recorded
    // the 5 of the shipped list, a configured list at version 1 would have looked older and the
    // shipped pack would have stayed.
    ExpectInstalled(*online, 3, 1);
    EXPECT_FALSE(LoggedShippedInstall(*online));
    EXPECT_FALSE(online->loader->UpdateFailed());
    EXPECT_EQ(m_notices, 1) << "only the first, offline start told of a failure";
}

TEST_F(OfflineStartTest, LaterOfflineStartKeepsTheShippedPackWithoutReinstalling) {
    Start(RefusedAddress());
    fs::remove(m_shipped / "chara_shipped.zip");  // a second install would fail
    const auto again = Start(RefusedAddress());

    ExpectInstalled(*again, 2, SimpleZipDownloader::kBundledPackVersion, kShippedPictures);
    EXPECT_FALSE(LoggedShippedInstall(*again));
    // Keeping the installed pack is not a success of the update: the configured list was refused
    // again, and the loader still says so.
    EXPECT_TRUE(again->loader->UpdateFailed());
}

TEST_F(OfflineStartTest, ListWithNothingNewerOnAFirstStartInstallsTheShippedPack) {
    // Version 0 is not above the version of having no pack, so the three published characters are
    // passed over and the shipped two are installed. Nothing failed on the way, hence no error and
    // no notice.
    const auto start = Start(PublishPack(0, {1, 2, 3}));
    ExpectInstalled(*start, 2, SimpleZipDownloader::kBundledPackVersion, kShippedPictures);
    EXPECT_TRUE(start->log.errors.empty());
    EXPECT_FALSE(start->loader->UpdateFailed());
    EXPECT_EQ(m_notices, 0);
}

TEST_F(OfflineStartTest, FailedUpdateKeepsTheInstalledPackAndTellsThePlayer) {
    Start(PublishPack(1, {1, 2, 3}));
    // The first start succeeded and gave no notice, so the single one counted below comes from
    // this start. The pack of version 1 must keep its three characters and not give way to the
    // shipped two.
    const auto failing = Start(RefusedAddress());
    ExpectInstalled(*failing, 3, 1);
    EXPECT_FALSE(LoggedShippedInstall(*failing));
    EXPECT_EQ(m_notices, 1);
}

TEST_F(OfflineStartTest, ShippedListAsTheConfiguredOneIsFetchedOnce) {
    // Taken only for its bundled address, which then becomes the configured address as well.
    const PackSettings shipped = ShippedSettings("");
    PackSettings settings = shipped;
    settings.versionUrl = shipped.bundledListUrl;
    const auto start = Start(settings);
    // The list goes the ordinary way here, so its own 5 is recorded and the fallback message is
    // absent. The picture version is passed separately because the archive was painted as 3.
    ExpectInstalled(*start, 2, kBundledListVersion, kShippedPictures);
    EXPECT_FALSE(LoggedShippedInstall(*start));
    EXPECT_FALSE(start->loader->UpdateFailed());
}

// A download the player can follow: each step is shown in turn, and while the
// archive comes in parts its share grows to the whole.
TEST_F(OfflineStartTest, PanelShowsEachStepAndTheDownloadsProgress) {
    const std::vector<std::uint8_t> archive = MakePackArchive({1, 2, 3}, 1);
    Publish("chara_1.zip", archive);
    // The same file is asked for under the slow/ route of the server, so that the loader has time
    // to report more than the start and the end.
    const auto start = Start(PublishList("1[*|*]" + s_server->Url("slow/" + m_webFolder + "/chara_1.zip")));

    ExpectInstalled(*start, 3, 1);
    // Comparing the whole vector checks the order and also that no step is shown twice or left
    // out.
    EXPECT_EQ(start->panel.steps,
              (std::vector<LoadingStep>{LoadingStep::CheckingForUpdate, LoadingStep::Downloading,
                                        LoadingStep::Installing, LoadingStep::LoadingPictures}));
    const auto& progress = start->panel.progress;
    ASSERT_FALSE(progress.empty());
    // Neighbouring reports may be equal, since is_sorted only objects to a value smaller than the
    // one before it.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end(), [](const auto& a, const auto& b) {
        return a.receivedBytes < b.receivedBytes;
    }));
    EXPECT_EQ(progress.back().receivedBytes, archive.size());
    EXPECT_EQ(progress.back().expectedBytes, archive.size());
    // Share() can be empty, so it is tested before its value is read. Reports of only 0 and 1
    // would fail this check.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [&](const DownloadProgress& p) {
        return p.Share() && *p.Share() > 0 && *p.Share() < 1;
    })) << "no share between none and all was shown";
}

// Old numbered folders all go, whatever gaps lie between them: cha004 stayed
// uncounted behind the gap and would count again beside a new cha003.
TEST_F(OfflineStartTest, NewPackRemovesEveryOldNumberedFolder) {
    Start(PublishPack(1, {1, 2, 4}));
    // Makes sure the folder behind the gap really was unpacked; otherwise its absence at the end
    // would prove nothing.
    ASSERT_TRUE(fs::is_directory(PackFolder() / "cha004"));
    const auto second = Start(PublishPack(2, {1, 2, 3}));
    // With cha004 still there, the folders 1 to 4 would have no gap and the count would be 4
    // instead of 3.
    ExpectInstalled(*second, 3, 2);
    EXPECT_FALSE(fs::exists(PackFolder() / "cha004"));
}

// A picture file someone else put in place is neither waited on nor followed
// nor read whole: its entry stays empty and the start goes on. The start runs
// in a child process so that a reader that blocks fails instead of hanging.
struct OddPictureCase {
    const char* label;
    // Puts the odd file at path, whose name must be free by then; elsewhere is a valid picture
    // that a link can point to.
    std::function<void(const fs::path& path, const fs::path& elsewhere)> make;
};

class OddPictureFileTest : public OfflineStartTest, public ::testing::WithParamInterface<OddPictureCase> {};

TEST_P(OddPictureFileTest, LeavesAnEmptyEntry) {
    Start(PublishPack(1, {1, 2}));
    const fs::path picture = PackFolder() / "cha002" / "gallery-details_character_02.png";
    const fs::path elsewhere = m_dataFolder / "elsewhere.png";
    // Has exactly the colour the real picture of character 2 had. A loader that followed the link
    // would load it without complaint, and " second" would appear in the outcome.
    WriteFile(elsewhere, SolidPng(PictureColour(2, 3, 1)));
    // Neither a FIFO nor a link can be created under a name that is still taken.
    fs::remove(picture);
    GetParam().make(picture, elsewhere);

    const PackSettings offline = ShippedSettings(RefusedAddress());
    // The findings come back as text because test failures noted in a child process do not count
    // in the parent.
    const auto outcome = file_test::RunInChild([&] {
        GameStart start(offline);
        start.loader->Start();
        RunUntilIdle(start);
        const auto& loader = *start.loader;
        return std::to_string(loader.OnDemand(kOrdinaryPicture).size()) +
               (loader.PictureOf(kOrdinaryPicture, 0) ? " first" : "") +
               (loader.PictureOf(kOrdinaryPicture, 1) ? " second" : "") +
               (start.log.errors.size() == 2 ? " told" : "");
    });
    ASSERT_TRUE(outcome.has_value()) << "the start hung or crashed";
    // Two entries exist, the first has its picture and the second is empty. "told" stands for
    // exactly two errors, one for the refused list and one for the picture.
    EXPECT_EQ(*outcome, "2 first told");
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddPictureFileTest,
    ::testing::Values(
        OddPictureCase{"Fifo", [](const fs::path& p, const fs::path&) { file_test::MakeFifo(p); }},
        OddPictureCase{"Link", [](const fs::path& p, const fs::path& e) { file_test::MakeLink(p, e); }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
