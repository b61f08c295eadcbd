/*
 * Stops a pack install at successive points and checks that the next start leaves one complete
 * pack, or none, and no working folders. A table entry repeats by hand what the install had done
 * so far, using PackSwap on the same Resources folder the loader uses; then an ordinary start
 * without a reachable list has to put things right. The order imitated is unpacking, Begin,
 * MoveIn, recording the version and removing the old pack. A second test calls Recover directly
 * for the shipped pack.
 */
#include "PackSwap.h"

#include "PackFolders.h"
#include "PackTestSupport.h"

#include "igo/archive/ZipExtractor.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Where an install of pack 2 (two characters) over pack 1 (three characters,
// or none) was killed: the next start, offline, must find one whole pack.
enum class Outcome { OldPack, NewPack };

struct Interruption {
    const char* label;
    // Does what the install had done when it was killed, once pack 2 is in the staging folder.
    std::function<void(PackSwap&, const fs::path& dataFolder)> killedAfter;
    // OldPack means no pack at all when none was installed before.
    Outcome outcome;
};

// Stands in for the step in which the loader records its install. It is the turning point of the
// table: before it the old pack must come back, after it the new one must stay.
void RecordVersionTwo(const fs::path& dataFolder) {
    igo::prefs::Preferences preferences(dataFolder / "Preferences.json");
    preferences.SetInt("KMRB_01_galChaTotalNum", 2);
    preferences.SetInt("KMRB_01_initDownloaded", 1);
    preferences.SetInt("KMRB_01_RES_VERSION", 2);
    ASSERT_TRUE(preferences.Save());
}

// These helpers return void because ASSERT_TRUE can only be used in such functions.
void Begin(PackSwap& swap) {
    std::string error;
    ASSERT_TRUE(swap.Begin(2, error)) << error;
}

void BeginAndMoveIn(PackSwap& swap) {
    Begin(swap);
    std::string error;
    ASSERT_TRUE(swap.MoveIn(error)) << error;
}

void MovedInAndRecorded(PackSwap& swap, const fs::path& dataFolder) {
    BeginAndMoveIn(swap);
    RecordVersionTwo(dataFolder);
}

// Entries follow the order of the install. Moving the new pack in is not enough to keep it:
// AfterNewMovedIn still expects the old pack, since version 2 has not been recorded yet.
const Interruption kInterruptions[] = {
    {"DuringUnpack", [](PackSwap& swap, const fs::path&) { fs::remove_all(swap.StagingFolder() / "cha002"); },
     Outcome::OldPack},
    {"AfterUnpack", [](PackSwap&, const fs::path&) {}, Outcome::OldPack},
    {"DuringMarkerWrite",
     [](PackSwap& swap, const fs::path&) { WriteFile(swap.MarkerFile().string() + ".tmp.Ab12Cd", "2"); },
     Outcome::OldPack},
    {"AfterMarker", [](PackSwap& swap, const fs::path&) { Begin(swap); }, Outcome::OldPack},
    {"AfterOldMovedAside",
     [](PackSwap& swap, const fs::path&) {
         Begin(swap);
         std::error_code ec;
         fs::rename(swap.PackFolder(), swap.OldFolder(), ec);  // no old pack: nothing to move
     },
     Outcome::OldPack},
    {"AfterNewMovedIn", [](PackSwap& swap, const fs::path&) { BeginAndMoveIn(swap); }, Outcome::OldPack},
    {"AfterVersionRecorded", MovedInAndRecorded, Outcome::NewPack},
    {"DuringOldRemoval",
     [](PackSwap& swap, const fs::path& dataFolder) {
         MovedInAndRecorded(swap, dataFolder);
         // On a first install there is no old folder, and remove_all on a missing path does
         // nothing and throws nothing.
         fs::remove_all(swap.OldFolder() / "cha001");
     },
     Outcome::NewPack},
    {"AfterOldRemoved",
     [](PackSwap& swap, const fs::path& dataFolder) {
         MovedInAndRecorded(swap, dataFolder);
         fs::remove_all(swap.OldFolder());
     },
     Outcome::NewPack},
};

// The second parameter says whether pack 1 was installed beforehand. Nine interruptions with both
// values make eighteen tests.
class PackInterruptionTest : public ::testing::TestWithParam<std::tuple<Interruption, bool>> {
  protected:
    void SetUp() override {
        m_dataFolder = MakeTemporaryFolder("igo-pack-swap-");
        // The total is static, so the result of the previous test would otherwise still be there
        // when no pack is found.
        SimpleZipDownloader::galChaTotalNum = 0;
    }
    void TearDown() override { fs::remove_all(m_dataFolder); }

    PackSettings Settings(const std::string& listUrl) const {
        PackSettings settings;
        settings.versionUrl = listUrl;
        settings.dataFolder = m_dataFolder;
        return settings;
    }

    // Installs through a real start and not by copying folders, so that the preferences and the
    // pack agree as they would after normal use.
    void InstallPackOne() const {
        const fs::path archive = m_dataFolder / "pack" / "chara_1.zip";
        WriteFile(archive, MakePackArchive({1, 2, 3}, 1));
        WriteFile(m_dataFolder / "pack" / "urlset.txt", "1[*|*]file://" + archive.string());
        const auto start =
            RunGameStart(Settings("file://" + (m_dataFolder / "pack" / "urlset.txt").string()));
        ASSERT_EQ(SimpleZipDownloader::galChaTotalNum, 3);
    }

    fs::path m_dataFolder;
};

TEST_P(PackInterruptionTest, NextStartFindsOneWholePack) {
    const auto& [interruption, packOneInstalled] = GetParam();
    if (packOneInstalled) {
        InstallPackOne();
    }
    // Must name the Resources folder inside the data folder given to the loader, or the start
    // below would not see what was left behind.
    PackSwap swap(m_dataFolder / "Resources");
    ASSERT_TRUE(igo::archive::ExtractZip(MakePackArchive({1, 2}, 2), swap.StagingFolder()).ok);
    interruption.killedAfter(swap, m_dataFolder);

    // The list does not exist, so this start cannot download a pack, and what it finds must come
    // from recovery.
    const auto offline = RunGameStart(Settings("file://" + (m_dataFolder / "no-list.txt").string()));

    const bool newPack = interruption.outcome == Outcome::NewPack;
    // NewPack gives 2 characters at version 2; OldPack gives 3 at version 1 over pack 1, and 0 at
    // version 0 on a first install.
    const int characters = newPack ? 2 : packOneInstalled ? 3 : 0;
    const int version = newPack ? 2 : packOneInstalled ? 1 : 0;
    EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, characters);
    EXPECT_EQ(CountCharacterFolders(swap.PackFolder()), characters);
    EXPECT_FALSE(fs::exists(swap.PackFolder() / "cha003") && newPack)
        << "a character of the old pack is left";
    EXPECT_EQ(offline->loader->m_nResVersion, version);
    if (characters > 0) {
        // The colours differ by version, with a blue of 50 for pack 1 and 100 for pack 2, so a
        // mixture of both packs would be noticed even if the number of folders were right.
        ExpectPictures(*offline->loader, characters, version);
    }
    // Anything besides the pack folder itself is a leftover. An empty folder passes, which is the
    // result of a first install undone.
    for (const auto& entry : fs::directory_iterator(m_dataFolder / "Resources")) {
        EXPECT_EQ(entry.path().filename(), "Characters") << "left over";
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, PackInterruptionTest,
                         ::testing::Combine(::testing::ValuesIn(kInterruptions), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "OverPackOne" : "FirstInstall");
                         });

// The shipped pack is recorded as version 0, the version of no pack at all: only a recorded
// install (initDownloaded) may finish its swap.
class ShippedPackSwapTest : public ::testing::TestWithParam<bool> {};

TEST_P(ShippedPackSwapTest, CutShortSwapStandsOnlyOnceRecorded) {
    const bool recorded = GetParam();
    const fs::path dataFolder = MakeTemporaryFolder("igo-pack-swap-");
    PackSwap swap(dataFolder / "Resources");
    ASSERT_TRUE(igo::archive::ExtractZip(MakePackArchive({1, 2}, 3), swap.StagingFolder()).ok);
    std::string error;
    ASSERT_TRUE(swap.Begin(SimpleZipDownloader::kBundledPackVersion, error)) << error;
    ASSERT_TRUE(swap.MoveIn(error)) << error;

    // An absent value says that no install was recorded. Passing 0 instead would match the version
    // given to Begin, and the unfinished swap would be taken for a finished one.
    swap.Recover(recorded ? std::optional<int>(SimpleZipDownloader::kBundledPackVersion) : std::nullopt);

    // There was no earlier pack to return to, so undoing the swap leaves 0 folders. The marker,
    // staging and old folders must go in both cases.
    EXPECT_EQ(CountCharacterFolders(swap.PackFolder()), recorded ? 2 : 0);
    EXPECT_FALSE(fs::exists(swap.MarkerFile()));
    EXPECT_FALSE(fs::exists(swap.StagingFolder()));
    EXPECT_FALSE(fs::exists(swap.OldFolder()));
    fs::remove_all(dataFolder);
}

INSTANTIATE_TEST_SUITE_P(Records, ShippedPackSwapTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Recorded" : "NothingRecorded"; });

}  // namespace
