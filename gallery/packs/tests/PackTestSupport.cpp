/*
 * Makes test packs whose pictures can be recognised by colour, runs the loader as the game loop
 * would, and compares the loaded pictures with the expected colours. PictureColour is the link
 * between both sides: MakePackArchive paints with it and ExpectPictures computes the same values
 * again. GameStart bundles a loader with the preferences, panel and log it works on.
 */
#include "PackTestSupport.h"

#include "PackFolders.h"
#include "SimpleZipDownloader.h"

#include "igo/archive/ZipWriter.h"
#include "platform/sdl/PngCodec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

bool RecordingLog::HasMessageStartingWith(std::string_view prefix) const {
    for (const std::string& message : messages) {
        // Searching from position 0 backwards can match only at the very start, so this is a
        // prefix test that does not scan the message.
        if (message.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// Character 2, picture 3, version 1 gives (20, 60, 50). The values are cut to a byte, so they stay
// distinct only up to character 25, picture 12 and version 5; version 6 would make 300 and wrap to
// 44.
Lumo::Color32 PictureColour(int number, int picture, int packVersion) {
    return {static_cast<std::uint8_t>(number * 10), static_cast<std::uint8_t>(picture * 20),
            static_cast<std::uint8_t>(packVersion * 50), 255};
}

std::vector<std::uint8_t> SolidPng(Lumo::Color32 colour) {
    // Small but not square, and of one colour, so a check may read whichever pixel it likes.
    Platform::RgbaImage image(3, 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
    return Platform::EncodePng(image);
}

// Numbers are used as given, so a list such as {1, 2, 4} makes a pack with a gap.
std::vector<std::uint8_t> MakePackArchive(const std::vector<int>& folderNumbers, int packVersion) {
    igo::archive::ZipWriter zip;
    for (const int number : folderNumbers) {
        const std::string folder = CharacterFolderName(number) + "/";
        zip.AddFolder(folder);
        for (std::size_t picture = 0; picture < PICTURE_FILES.size(); ++picture) {
            zip.AddFile(folder + PICTURE_FILES[picture],
                        SolidPng(PictureColour(number, static_cast<int>(picture), packVersion)),
                        igo::archive::ZipWriter::Compression::Store);
        }
    }
    return zip.Finish();
}

fs::path MakeTemporaryFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X in the buffer itself, so the string must be writable and holds
    // the real name afterwards. On failure the result is an empty path.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // Lets callers write into folders that do not exist yet; an existing file is replaced whole.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const fs::path& path, const std::string& text) {
    WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

GameStart::GameStart(const PackSettings& settings) : preferences(settings.dataFolder / "Preferences.json") {
    // The loader works on the members of this object, so the start has to stay alive as long as
    // its loader does.
    loader = std::make_unique<SimpleZipDownloader>(settings, preferences, panel, log);
}

void RunUntilIdle(GameStart& start) {
    using Clock = std::chrono::steady_clock;
    // Longer than the loader's own time-outs put together: only a hang ends the wait.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    auto last = Clock::now();
    while (start.loader->IsBusy() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        // Passes the time that really went by since the last call, not a fixed step, so bounds
        // such as 0.3 s without data keep their meaning.
        start.loader->Update(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    // The loop also ends at the deadline, so this is where a hang becomes a failure.
    EXPECT_FALSE(start.loader->IsBusy());
    EXPECT_FALSE(start.panel.visible) << "the player is left behind the loading panel";
}

std::unique_ptr<GameStart> RunGameStart(const PackSettings& settings) {
    auto start = std::make_unique<GameStart>(settings);
    start->loader->Start();
    // The panel must already be up when Start() returns, and must have been shown once only.
    EXPECT_EQ(start->panel.shows, 1);
    RunUntilIdle(*start);
    return start;
}

void ExpectPictures(const SimpleZipDownloader& loader, int characters, int version) {
    // The sizes are asserted first because the loop below indexes these lists.
    ASSERT_EQ(loader.OnDemand(kOrdinaryPicture).size(), static_cast<size_t>(characters));
    ASSERT_EQ(loader.gameImgNames.size(), static_cast<size_t>(characters));
    for (int i = 0; i < characters; ++i) {
        ASSERT_TRUE(loader.galImgGalleryBtns[i]);
        const Lumo::TexturePtr picture = loader.PictureOf(kOrdinaryPicture, i);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(loader.gameImgNames[i]);
        // Entry i belongs to character i + 1. The three lists are checked against pictures 0, 3
        // and 7 of the archive, so swapped files or characters show up as a wrong colour.
        EXPECT_EQ(loader.galImgGalleryBtns[i]->GetPixel(0, 0), PictureColour(i + 1, 0, version));
        EXPECT_EQ(picture->GetPixel(2, 1), PictureColour(i + 1, 3, version));
        EXPECT_EQ(loader.gameImgNames[i]->GetPixel(1, 0), PictureColour(i + 1, 7, version));
    }
}
