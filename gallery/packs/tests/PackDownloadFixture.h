/*
 * Gives tests a local HTTPS server, helpers that publish lists and archives on it, and checks of
 * what a start has installed. A test publishes a pack, passes the returned list address to
 * StartGame, and hands the finished start to ExpectInstalled. The server and its root folder are
 * static and shared by the tests of a suite, while the web folder and data folder belong to one
 * test.
 */
#pragma once

#include "LocalHttpsServer.h"
#include "PackFolders.h"
#include "PackTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using igo::net::testing::LocalHttpsServer;

// Starts of the game against one local HTTPS server for the whole program,
// each test with a folder of its own on the server and a fresh data folder.
class PackDownloadTest : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        // The folder comes first because the server is built on it; teardown goes the other way
        // round and stops the server before deleting what it serves.
        s_webRoot = new std::filesystem::path(MakeTemporaryFolder("igo-packs-web-"));
        s_server = new LocalHttpsServer(*s_webRoot);
    }
    static void TearDownTestSuite() {
        delete s_server;
        std::filesystem::remove_all(*s_webRoot);
        delete s_webRoot;
    }

    void SetUp() override {
        ASSERT_TRUE(s_server->IsRunning());
        m_dataFolder = MakeTemporaryFolder("igo-packs-data-");
        // The number is never reset, so no two tests of the program share a folder, and
        // RequestsFor cannot count the requests of another test.
        m_webFolder = "test" + std::to_string(++s_testNumber);
        // These counters are static in the loader and outlive a start, so a new test would
        // otherwise begin with the numbers of the previous one.
        SimpleZipDownloader::galChaTotalNum = 0;
        SimpleZipDownloader::galSelChaNum = 0;
        SimpleZipDownloader::gameSelChaNum = 0;
    }
    void TearDown() override { std::filesystem::remove_all(m_dataFolder); }

    // Puts a file on the server under this test's folder; returns its address.
    std::string Publish(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        WriteFile(*s_webRoot / m_webFolder / name, bytes);
        return Address(name);
    }
    std::string Address(const std::string& name) const { return s_server->Url(m_webFolder + "/" + name); }

    // Always writes the same file name, so a second list in one test replaces the first and the
    // address stays the same.
    std::string PublishList(const std::string& text) const {
        return Publish("urlset.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // PublishPack(2, {1, 2, 3}) stores chara_2.zip and a list reading "2[*|*]" followed by its
    // address. The version also sets the colours of the pictures.
    std::string PublishPack(int version, const std::vector<int>& folders) const {
        const std::string archive =
            Publish("chara_" + std::to_string(version) + ".zip", MakePackArchive(folders, version));
        return PublishList(std::to_string(version) + "[*|*]" + archive);
    }

    int RequestsFor(const std::string& name) const {
        int count = 0;
        for (const std::string& path : s_server->RequestedPaths()) {
            // Compares the whole path, so a file fetched through slow/ is not counted.
            count += path == "/" + m_webFolder + "/" + name ? 1 : 0;
        }
        return count;
    }

    PackSettings Settings(const std::string& listUrl) const {
        PackSettings settings;
        settings.versionUrl = listUrl;
        settings.dataFolder = m_dataFolder;
        settings.caFile = s_server->CaFile().string();
        // Together these bounds make 25 s, well below the 120 s after which RunUntilIdle gives up.
        settings.connectTimeoutSeconds = 5;
        settings.listTimeoutSeconds = 10;
        settings.archiveTimeoutSeconds = 10;
        return settings;
    }

    std::unique_ptr<GameStart> StartGame(const std::string& listUrl) const {
        return RunGameStart(Settings(listUrl));
    }

    std::filesystem::path PackFolder() const { return m_dataFolder / "Resources" / "Characters"; }

    // The pictures are those of pack `pictureVersion`, by default the recorded version.
    void ExpectInstalled(const GameStart& start, int characters, int version, int pictureVersion = -1) const {
        // The total is static and holds the result of the latest start, so check one start before
        // running the next.
        EXPECT_EQ(SimpleZipDownloader::galChaTotalNum, characters);
        EXPECT_EQ(start.loader->m_nResVersion, version);
        // Reads the file again from disk, which shows that the values were saved and not merely
        // set in memory.
        const igo::prefs::Preferences stored(m_dataFolder / "Preferences.json");
        EXPECT_EQ(stored.GetInt("KMRB_01_galChaTotalNum"), characters);
        EXPECT_EQ(stored.GetInt("KMRB_01_RES_VERSION"), version);
        EXPECT_EQ(stored.GetInt("KMRB_01_initDownloaded"), 1);
        EXPECT_EQ(CountCharacterFolders(PackFolder()), characters);
        ExpectNoSwapLeftovers();
        ExpectPictures(*start.loader, characters, pictureVersion < 0 ? version : pictureVersion);
    }

    void ExpectNoSwapLeftovers() const {
        for (const char* name : {"Characters.staging", "Characters.old", "Characters.swap"}) {
            EXPECT_FALSE(std::filesystem::exists(m_dataFolder / "Resources" / name)) << name;
        }
    }

    static inline int s_testNumber = 0;
    static inline std::filesystem::path* s_webRoot = nullptr;
    static inline LocalHttpsServer* s_server = nullptr;
    std::filesystem::path m_dataFolder;
    std::string m_webFolder;
};
