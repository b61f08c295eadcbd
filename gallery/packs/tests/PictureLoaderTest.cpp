/*
 * Writes small PNG files into a fresh temporary folder, loads them through the picture loader and
 * checks what comes back for good, missing, broken and oversized files. Each result sits at the
 * index of its request. A missing file gives no texture and is not called unreadable, while a file
 * that is there but cannot be used gives no texture and is.
 */
#include "PictureLoader.h"

#include "PackTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr PictureRule kAnySize{PictureUse::Resident, 4096, 4096};

std::vector<PictureFile> FilesOf(const std::vector<fs::path>& paths, const PictureRule& rule = kAnySize) {
    std::vector<PictureFile> files;
    for (const fs::path& path : paths) files.push_back({path, rule});
    return files;
}

class PictureLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override { m_folder = MakeTemporaryFolder("igo-pictures-"); }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_F(PictureLoaderTest, LoadsManyFilesInOrderOnWorkerThreads) {
    std::vector<fs::path> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back(m_folder / ("p" + std::to_string(i) + ".png"));
        WriteFile(paths.back(), SolidPng(PictureColour(i, i % 8, 1)));
    }
    // The second insert comes after the first, so the missing file stays at index 5, the broken
    // one lands at index 9, and 42 paths are asked for.
    paths.insert(paths.begin() + 5, m_folder / "missing.png");
    paths.insert(paths.begin() + 9, m_folder / "broken.png");
    WriteFile(paths[9], std::string("\x89PNG but not really"));

    const std::vector<LoadedPicture> pictures = LoadPictureFiles(FilesOf(paths));

    ASSERT_EQ(pictures.size(), paths.size());
    // Counts the good files alone: result 6 must hold picture 5 and result 10 picture 8, so a
    // result put in the wrong place shows up as a wrong colour.
    int expected = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i == 5 || i == 9) {
            EXPECT_FALSE(pictures[i].texture);
            EXPECT_EQ(pictures[i].unreadable, i == 9);
            continue;
        }
        ASSERT_TRUE(pictures[i].texture) << paths[i];
        EXPECT_EQ(pictures[i].texture->GetPixel(1, 1), PictureColour(expected, expected % 8, 1));
        ++expected;
    }
}

TEST_F(PictureLoaderTest, NoFilesGiveNoPictures) {
    EXPECT_TRUE(LoadPictureFiles({}).empty());
    const auto one = LoadPictureFiles(FilesOf({m_folder / "missing.png"}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(one[0].texture);
    EXPECT_FALSE(one[0].unreadable);
}

// The solid test pictures are 3 x 2: one a pixel narrower or lower than that is refused undecoded.
TEST_F(PictureLoaderTest, PictureLargerThanItsRuleIsUnreadable) {
    const fs::path path = m_folder / "three-by-two.png";
    WriteFile(path, SolidPng(PictureColour(1, 1, 1)));
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_TRUE(header.present && header.readable);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    // 3 x 2 pixels at 4 bytes each.
    EXPECT_EQ(header.DecodedBytes(), 24u);

    struct Case {
        PictureRule rule;
        bool loads;
    };
    // The second case fails on width alone (3 > 2) and the third on height alone (2 > 1); the
    // first shows that a picture exactly at its limit still loads.
    for (const Case& c : {Case{{PictureUse::Resident, 3, 2}, true}, Case{{PictureUse::Resident, 2, 2}, false},
                          Case{{PictureUse::OnDemand, 3, 1}, false}}) {
        const LoadedPicture picture = LoadPictureFile(path, c.rule);
        EXPECT_EQ(picture.texture != nullptr, c.loads) << c.rule.maxWidth << "x" << c.rule.maxHeight;
        EXPECT_EQ(picture.unreadable, !c.loads);
    }
}

}  // namespace
