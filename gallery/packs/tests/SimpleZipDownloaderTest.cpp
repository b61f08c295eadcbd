/*
 * Plays whole game starts against a local HTTPS server and checks which character pack ends up
 * installed, shown and recorded. A test publishes a list holding a version, the separator [*|*]
 * and an archive address, starts the game on it, then looks at the server's request counts, the
 * log, the data folder and the loaded pictures. Starts within one test share the data folder, so a
 * later one finds what an earlier one installed. Many tests install version 1 first and then offer
 * a version 2 that must replace it or fail without harming it.
 */
#include "SimpleZipDownloader.h"

#include "PackDownloadFixture.h"
#include "PackFolders.h"
#include "PackTestSupport.h"

#include "igo/archive/ZipWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// For the cases set up outside a test.
auto& s_server = PackDownloadTest::s_server;
// These are references, so the case lambdas below see what the fixture's statics hold when a test
// runs, not what they held when the tables were built.
auto& s_webRoot = PackDownloadTest::s_webRoot;

TEST_F(PackDownloadTest, FirstStartWithVersionOneInstallsThePack) {
    const std::string list = PublishPack(1, {1, 2, 3});
    const auto start = StartGame(list);

    ExpectInstalled(*start, 3, 1);
    EXPECT_EQ(SimpleZipDownloader::Me, start->loader.get());
    EXPECT_EQ(start->loader->zip_url, Address("chara_1.zip"));
    // Reads the file again from disk, which shows that the address was saved and not just held in
    // the loader.
    EXPECT_EQ(igo::prefs::Preferences(m_dataFolder / "Preferences.json").GetString("KMRB_01_zip_url"),
              Address("chara_1.zip"));
    EXPECT_TRUE(start->log.HasMessageStartingWith("new zip URL: " + Address("chara_1.zip")));
    EXPECT_TRUE(start->log.errors.empty());
    EXPECT_EQ(start->panel.shows, 1);
    EXPECT_EQ(start->panel.hides, 1);
}

// The list is fetched on both starts, because its version decides whether the archive is needed;
// the archive itself is fetched once.
TEST_F(PackDownloadTest, LaterStartWithTheSameVersionDownloadsNothing) {
    const std::string list = PublishPack(1, {1, 2});
    StartGame(list);
    const auto second = StartGame(list);

    EXPECT_EQ(RequestsFor("urlset.txt"), 2);
    EXPECT_EQ(RequestsFor("chara_1.zip"), 1);
    EXPECT_TRUE(second->log.HasMessageStartingWith("same zip URL: " + Address("chara_1.zip")));
    EXPECT_FALSE(second->log.HasMessageStartingWith("new zip URL: "));
    ExpectInstalled(*second, 2, 1);
}

TEST_F(PackDownloadTest, FirstStartWithoutNetworkShowsNoCharacters) {
    const auto start =
        StartGame("https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()) + "/urlset.txt");
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 0);
    EXPECT_TRUE(start->loader->OnDemand(kCoverPicture).empty());
    EXPECT_EQ(start->loader->initDownloaded, 0);
    EXPECT_EQ(start->log.errors.size(), 1u);
    // A start that installs nothing must not leave a preferences file behind.
    EXPECT_FALSE(fs::exists(m_dataFolder / "Preferences.json"));
}

class PackVersionTest : public PackDownloadTest, public ::testing::WithParamInterface<const char*> {};

// Nothing is installed here, yet version 0 is already not high enough, so the lowest version that
// downloads is 1. The skipped archive is logged as the same address, not as an error.
TEST_P(PackVersionTest, VersionNotAboveTheInstalledOneNeverDownloads) {
    const std::string archive = Publish("chara.zip", MakePackArchive({1}, 1));
    const auto start = StartGame(PublishList(std::string(GetParam()) + "[*|*]" + archive));
    EXPECT_EQ(RequestsFor("chara.zip"), 0);
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 0);
    EXPECT_TRUE(start->log.HasMessageStartingWith("same zip URL: "));
    EXPECT_FALSE(fs::exists(PackFolder() / "cha001"));
}

// Text that is not a whole number (one, 1.5, nothing) is treated like a version that is too low.
// 2147483648 is one more than a 32-bit int holds and must not wrap round or download.
INSTANTIATE_TEST_SUITE_P(Versions, PackVersionTest,
                         ::testing::Values("0", "-1", " -7 ", "-2147483648", "one", "", "1.5", "2147483648"));

// White space and a plus sign around the version are accepted, and a third field after the archive
// address is ignored.
TEST_F(PackDownloadTest, VersionWithSignAndWhiteSpaceDownloads) {
    const std::string archive = Publish("chara_1.zip", MakePackArchive({1}, 1));
    const auto start = StartGame(PublishList(" +1\t[*|*]" + archive + "[*|*]ignored"));
    ExpectInstalled(*start, 1, 1);
}

// Folders are counted upwards from 1, so with 1, 2 and 4 present the gap at 3 ends the count at 2
// and character 4 is not shown.
TEST_F(PackDownloadTest, CountStopsAtTheFirstMissingFolder) {
    const auto start = StartGame(PublishPack(1, {1, 2, 4}));
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 2);
    ExpectPictures(*start->loader, 2, 1);
}

// Unpacking version 2 over the old folder would leave characters 3 and 4 behind, and the count
// from disk would then find four instead of two.
TEST_F(PackDownloadTest, SmallerNewPackLeavesNoStaleCharacter) {
    StartGame(PublishPack(1, {1, 2, 3, 4}));
    const auto second = StartGame(PublishPack(2, {1, 2}));
    ExpectInstalled(*second, 2, 2);
    EXPECT_FALSE(fs::exists(PackFolder() / "cha003"));
    EXPECT_FALSE(fs::exists(PackFolder() / "cha004"));
}

TEST_F(PackDownloadTest, MissingPictureLeavesAnEmptyEntry) {
    const auto first = StartGame(PublishPack(1, {1, 2}));
    // The list still says version 1, so the second start downloads nothing and the deleted picture
    // is not restored.
    fs::remove(PackFolder() / "cha002" / "gallery-details_character_04.png");
    const auto second = StartGame(Address("urlset.txt"));
    ASSERT_EQ(second->loader->OnDemand(kCompletionPicture).size(), 2u);
    EXPECT_TRUE(second->loader->PictureOf(kCompletionPicture, 0));
    // Index 1 is character 2. Its entry stays, empty, so the indexes of the characters after a gap
    // would not shift, and its other pictures still load.
    EXPECT_FALSE(second->loader->PictureOf(kCompletionPicture, 1));
    EXPECT_TRUE(second->loader->PictureOf(kCoverPicture, 1));
}

TEST_F(PackDownloadTest, OfflineDefaultInstallsFromFileAddresses) {
    const fs::path folder = MakeTemporaryFolder("igo-packs-local-");
    WriteFile(folder / "chara_0001.zip", MakePackArchive({1, 2}, 1));
    WriteFile(folder / "urlset.txt", "1[*|*]file://" + (folder / "chara_0001.zip").string());
    const auto start = StartGame("file://" + (folder / "urlset.txt").string());
    ExpectInstalled(*start, 2, 1);
    fs::remove_all(folder);
}

// The archive is really published and its version is new, so the request count of 0 shows that the
// address was refused before anything was asked of the server.
TEST_F(PackDownloadTest, FileListCannotPointAtAnHttpsArchive) {
    const fs::path folder = MakeTemporaryFolder("igo-packs-local-");
    const std::string archive = Publish("chara_1.zip", MakePackArchive({1}, 1));
    WriteFile(folder / "urlset.txt", "1[*|*]" + archive);
    const auto start = StartGame("file://" + (folder / "urlset.txt").string());
    EXPECT_EQ(RequestsFor("chara_1.zip"), 0);
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 0);
    EXPECT_FALSE(start->log.errors.empty());
    fs::remove_all(folder);
}

TEST_F(PackDownloadTest, PlainHttpListAddressIsRefused) {
    PublishPack(1, {1});
    const auto start =
        StartGame("http://127.0.0.1:" + std::to_string(s_server->Port()) + "/" + m_webFolder + "/urlset.txt");
    EXPECT_FALSE(start->log.errors.empty());
    EXPECT_EQ(RequestsFor("urlset.txt"), 0);
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 0);
}

// After version 1 with three characters is installed, a start whose list or
// archive fails must keep that pack and record nothing.
struct FallbackCase {
    // Becomes the test's name, so letters and digits only.
    const char* label;
    // Publishes what the failing start sees; returns the list address.
    std::function<std::string(const PackDownloadTest&)> setUp;
};

class PackFallbackTest : public PackDownloadTest, public ::testing::WithParamInterface<FallbackCase> {};

// Each case runs on top of a good version 1, so the checks afterwards can tell a kept pack from
// one that was replaced or partly deleted.
TEST_P(PackFallbackTest, KeepsTheInstalledPack) {
    StartGame(PublishPack(1, {1, 2, 3}));
    const auto failing = StartGame(GetParam().setUp(*this));

    EXPECT_FALSE(failing->log.errors.empty());
    ExpectInstalled(*failing, 3, 1);
    // The entry ../../escaped.txt would land here if it were unpacked two levels below the data
    // folder, and in Resources if unpacked one level deeper. Both places must stay empty.
    EXPECT_FALSE(fs::exists(m_dataFolder / "escaped.txt"));
    EXPECT_FALSE(fs::exists(m_dataFolder / "Resources" / "escaped.txt"));
}

std::string RefusedAddress(const std::string& name) {
    return "https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()) + "/" + name;
}

// A zip keeps its directory of entries at the end, so dropping the last third takes that away: 900
// bytes become 600.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() * 2 / 3);
    return bytes;
}

// The harmless entry comes first, so an unpacker that checks names as it goes has already met a
// good file when it reaches the bad one; the pack must still be refused as a whole.
std::vector<std::uint8_t> ZipSlipPack() {
    igo::archive::ZipWriter zip;
    zip.AddFile("cha001/gallery_button_01.png", "x");
    zip.AddFile("../../escaped.txt", "escaped");
    return zip.Finish();
}

// Version 2 is above the installed 1, so the start goes on to the archive instead of stopping at
// the version.
std::string ListFor(const PackDownloadTest& test, const std::string& archiveAddress) {
    return test.PublishList("2[*|*]" + archiveAddress);
}

// The lambdas run inside the test body, after version 1 is installed, so what they publish is seen
// by the second start alone. The cases cover a list that cannot be fetched or parsed, an archive
// that cannot be fetched or unpacked, and archive addresses of a kind an HTTPS list may not use.
INSTANTIATE_TEST_SUITE_P(
    Failures, PackFallbackTest,
    ::testing::Values(
        FallbackCase{"ListNotFound",
                     [](const PackDownloadTest&) { return s_server->Url("no-such-folder/urlset.txt"); }},
        FallbackCase{"ListRefused", [](const PackDownloadTest&) { return RefusedAddress("urlset.txt"); }},
        FallbackCase{"ListWithOneField", [](const PackDownloadTest& t) { return t.PublishList("2"); }},
        FallbackCase{"ArchiveNotFound",
                     [](const PackDownloadTest& t) { return ListFor(t, t.Address("missing.zip")); }},
        FallbackCase{"ArchiveRefused",
                     [](const PackDownloadTest& t) { return ListFor(t, RefusedAddress("chara_2.zip")); }},
        FallbackCase{"ArchiveTruncated",
                     [](const PackDownloadTest& t) {
                         return ListFor(t, t.Publish("chara_2.zip", Truncated(MakePackArchive({1, 2}, 2))));
                     }},
        FallbackCase{"ArchiveNotAZip",
                     [](const PackDownloadTest& t) {
                         return ListFor(t, t.Publish("chara_2.zip", std::vector<std::uint8_t>(500, 'z')));
                     }},
        FallbackCase{
            "ArchiveWithZipSlip",
            [](const PackDownloadTest& t) { return ListFor(t, t.Publish("chara_2.zip", ZipSlipPack())); }},
        FallbackCase{"ArchiveOverPlainHttp",
                     [](const PackDownloadTest& t) {
                         t.Publish("chara_2.zip", MakePackArchive({1}, 2));
                         return ListFor(
                             t, "http://127.0.0.1:" + std::to_string(s_server->Port()) + "/chara_2.zip");
                     }},
        FallbackCase{"ArchiveAsLocalFile",
                     [](const PackDownloadTest& t) {
                         // This file exists and holds a proper version 2 pack, so the address kind
                         // is the one thing left to refuse it for.
                         const fs::path local = *s_webRoot / "local_chara_2.zip";
                         WriteFile(local, MakePackArchive({1}, 2));
                         return ListFor(t, "file://" + local.string());
                     }}),
    [](const auto& info) { return std::string(info.param.label); });

// Preferences edited by hand (they carry no digest) must not size anything.
TEST_F(PackDownloadTest, StoredCountIsBoundByTheFoldersOnDisk) {
    StartGame(PublishPack(1, {1, 2}));
    igo::prefs::Preferences edited(m_dataFolder / "Preferences.json");
    // Far above the two folders on disk; a loader that trusted it would make 100000 entries.
    edited.SetInt("KMRB_01_galChaTotalNum", 100000);
    ASSERT_TRUE(edited.Save());

    // With the list out of reach, no new install can overwrite the edited count, so the start has
    // to deal with it.
    const auto offline = StartGame(RefusedAddress("urlset.txt"));
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 2);
    ExpectPictures(*offline->loader, 2, 1);
}

TEST_F(PackDownloadTest, CountStopsAtTheMostCharactersAPackMayHold) {
    StartGame(PublishPack(1, {1}));
    // Makes folders up to one past the limit, so the count must stop at the limit and not at a
    // missing folder. The added folders are empty, yet each counted one still gets its entry.
    for (int number = 2; number <= kMaxCharacters + 1; ++number) {
        fs::create_directories(PackFolder() / CharacterFolderName(number));
    }
    const auto offline = StartGame(RefusedAddress("urlset.txt"));
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, kMaxCharacters);
    EXPECT_EQ(offline->loader->OnDemand(kCoverPicture).size(), static_cast<size_t>(kMaxCharacters));
}

TEST_F(PackDownloadTest, PackUnpackingToTooManyBytesIsRefused) {
    StartGame(PublishPack(1, {1, 2, 3}));
    // Each entry within its own limit, together over the pack's: zeros squeeze to a small download.
    igo::archive::ZipWriter zip;
    // 9 entries of 30 MiB make 270 MiB unpacked.
    for (int i = 0; i < 9; ++i) {
        zip.AddFile("cha001/filler" + std::to_string(i), std::vector<std::uint8_t>(30u << 20, 0));
    }
    const auto second = StartGame(ListFor(*this, Publish("chara_2.zip", zip.Finish())));
    EXPECT_FALSE(second->log.errors.empty());
    ExpectInstalled(*second, 3, 1);
}

// The preferences are the record of which pack is installed: when they cannot
// be written the new pack must not stay either.
TEST_F(PackDownloadTest, PackThatCannotBeRecordedIsNotInstalled) {
    StartGame(PublishPack(1, {1, 2, 3}));
    const std::string list = PublishPack(2, {1, 2});
    // The preferences are read here, while the file is still in place, so this start knows that
    // version 1 is installed. Moving the file before this line would make it look like a first
    // start.
    GameStart start(Settings(list));
    const fs::path stored = m_dataFolder / "Preferences.json";
    const fs::path kept = m_dataFolder / "Preferences.kept";
    fs::rename(stored, kept);
    // The folder inside makes the blocking folder non-empty, so it cannot be replaced as an empty
    // one might be.
    fs::create_directories(stored / "in-the-way");  // no file can be renamed over it
    start.loader->Start();
    RunUntilIdle(start);
    // The kept file goes back before the checks, so whatever they read from it is the record of
    // version 1.
    fs::remove_all(stored);
    fs::rename(kept, stored);

    EXPECT_FALSE(start.log.errors.empty());
    ExpectInstalled(start, 3, 1);
}

// A link in place of a pack folder could lead anywhere on the device: nothing
// is read, deleted or written through it, and nothing is downloaded.
class PackFolderLinkTest : public PackDownloadTest, public ::testing::WithParamInterface<const char*> {};

// Sorted because directory iteration has no fixed order. Paths are relative to the folder, and
// names are compared, not file contents.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(PackFolderLinkTest, LeavesTheLinkedFolderAlone) {
    StartGame(PublishPack(1, {1, 2, 3}));
    const fs::path outside = MakeTemporaryFolder("igo-packs-outside-");
    // The two copies suit different links: seen through a link at Resources the first is a
    // character's picture, through one at Resources/Characters the second is. Either way there is
    // something to find if the link is followed.
    WriteFile(outside / "Characters" / "cha001" / "gallery_button_01.png", SolidPng({1, 2, 3, 255}));
    WriteFile(outside / "cha001" / "gallery_button_01.png", SolidPng({1, 2, 3, 255}));
    WriteFile(outside / "keep.txt", "kept");
    const std::vector<std::string> before = Listing(outside);
    const fs::path link = m_dataFolder / GetParam();
    // The installed folder has to go first, since a link cannot be made where something exists. A
    // staging folder that is not there is no error for remove_all.
    fs::remove_all(link);
    fs::create_directory_symlink(outside, link);

    const std::string list = PublishPack(2, {1, 2});
    // The first start has already fetched a list, so the count is compared with this value and not
    // with 0.
    const int listRequests = RequestsFor("urlset.txt");
    const auto start = StartGame(list);

    EXPECT_EQ(Listing(outside), before);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(start->log.errors.empty());
    EXPECT_EQ(RequestsFor("urlset.txt"), listRequests);
    EXPECT_EQ(RequestsFor("chara_2.zip"), 0);
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, 0);
    EXPECT_TRUE(start->loader->galImgGalleryBtns.empty());
    // Removes the link itself, not what it points at; the linked folder is deleted separately.
    fs::remove(link);
    fs::remove_all(outside);
}

INSTANTIATE_TEST_SUITE_P(Links, PackFolderLinkTest,
                         ::testing::Values("Resources", "Resources/Characters",
                                           "Resources/Characters.staging"),
                         [](const auto& info) {
                             // Test names may not hold slashes or dots:
                             // Resources/Characters.staging becomes Charactersstaging.
                             std::string name = fs::path(info.param).filename().string();
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

// A server that trickles bytes is given up after the low-speed time, long
// before the transfer's own timeout; the installed pack stays.
class SlowServerTest : public PackDownloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SlowServerTest, SlowTransferIsGivenUp) {
    // True makes the list itself trickle; false serves a normal list whose archive trickles, so
    // both transfers are tried with one test body.
    const bool slowList = GetParam();
    StartGame(PublishPack(1, {1, 2, 3}));
    PackSettings settings =
        Settings(slowList ? s_server->Url("trickle") : ListFor(*this, s_server->Url("trickle")));
    // Less than 1000 bytes a second for 1 second ends the transfer.
    settings.lowSpeedBytesPerSecond = 1000;
    settings.lowSpeedSeconds = 1;
    const auto slow = RunGameStart(settings);

    ASSERT_EQ(slow->log.errors.size(), 1u);
    EXPECT_NE(slow->log.errors[0].find("too slow"), std::string::npos) << slow->log.errors[0];
    ExpectInstalled(*slow, 3, 1);
}

INSTANTIATE_TEST_SUITE_P(Transfers, SlowServerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "List" : "Archive"; });

// The wait for the list and the archive together is bounded in frame time,
// whatever the transfers still do: frames of given lengths drive it here.
class StartUpWaitTest : public SlowServerTest {
  protected:
    // Frames of no length until `done`; real time bounds only a hang.
    static void FramesUntil(GameStart& start, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && start.loader->IsBusy() && std::chrono::steady_clock::now() < deadline) {
            // A frame of length 0 lets the loader take in finished work without using up any of
            // the start-up wait.
            start.loader->Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_P(StartUpWaitTest, WaitEndsWithTheInstalledPack) {
    const bool slowList = GetParam();
    StartGame(PublishPack(1, {1, 2, 3}));
    PackSettings settings =
        Settings(slowList ? s_server->Url("trickle") : ListFor(*this, s_server->Url("trickle")));
    settings.startupWaitSeconds = 60;
    settings.lowSpeedBytesPerSecond = 0;  // only the start-up bound may end the trickle
    // Far beyond the 60 s wait, so neither transfer timeout can end the test early.
    settings.listTimeoutSeconds = 600;
    settings.archiveTimeoutSeconds = 600;
    GameStart start(settings);
    start.loader->Start();

    // The frames add up to 40 + 19 = 59 s, still inside the 60 s, and then to 61 s, which is over.
    start.loader->Update(40);
    if (!slowList) {
        // The archive download must have begun before the clock moves on. The 40 s spent on the
        // list still count, so if the archive had a fresh 60 s of its own the last frame would not
        // end it.
        FramesUntil(start, [&] { return start.log.HasMessageStartingWith("new zip URL: "); });
    }
    start.loader->Update(19);
    EXPECT_TRUE(start.log.errors.empty());
    EXPECT_TRUE(start.panel.visible);
    start.loader->Update(2);
    EXPECT_EQ(start.log.errors.size(), 1u) << "the wait is over: the download is given up";
    RunUntilIdle(start);  // the pictures load in a frame of their own

    ASSERT_EQ(start.log.errors.size(), 1u);
    // The message names the start-up wait, which tells this end apart from a low-speed or timeout
    // error.
    EXPECT_NE(start.log.errors[0].find("60 s"), std::string::npos) << start.log.errors[0];
    ExpectInstalled(start, 3, 1);
}

INSTANTIATE_TEST_SUITE_P(Transfers, StartUpWaitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "List" : "Archive"; });

}  // namespace
