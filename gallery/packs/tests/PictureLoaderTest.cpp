#include "PictureLoader.h"

#include "PackTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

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
    paths.insert(paths.begin() + 5, m_folder / "missing.png");
    paths.insert(paths.begin() + 9, m_folder / "broken.png");
    WriteFile(paths[9], std::string("\x89PNG but not really"));

    const std::vector<LoadedPicture> pictures = LoadPictureFiles(paths);

    ASSERT_EQ(pictures.size(), paths.size());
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
    const auto one = LoadPictureFiles({m_folder / "missing.png"});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(one[0].texture);
    EXPECT_FALSE(one[0].unreadable);
}

}  // namespace
