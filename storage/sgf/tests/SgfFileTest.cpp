/*
 * Checks which kinds of path sgf::OpenGameFile accepts as a game and which it refuses. For each
 * PlacedFile the fixture makes a scratch folder, place puts something at game.sgf in it, and a
 * child process tries to open that path. The child reports back one word, which is compared with
 * the opens flag, and the folder is removed afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "FileFixtures.h"
#include "SgfFile.h"

namespace fs = std::filesystem;

namespace {

struct PlacedFile {
    const char* name;
    std::function<void(const fs::path&)> place;
    bool opens;
};

class SgfFileTest : public ::testing::TestWithParam<PlacedFile> {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("igo-sgf-file-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

void WriteText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed when this statement ends and the
    // reader sees the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

TEST_P(SgfFileTest, OpensOnlyARegularFileOfAGameWithinTheBound) {
    const fs::path path = folder / "game.sgf";
    GetParam().place(path);
    // Run in a child, so that a reader blocking on a FIFO fails instead of hanging.
    const std::optional<std::string> outcome = file_test::RunInChild([&] {
        auto opened = sgf::OpenGameFile(path.string());
        return std::string(std::holds_alternative<GameKifuData>(opened) ? "opened" : "refused");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, GetParam().opens ? "opened" : "refused");
}

const std::string kGame = "(;SZ[9];B[ee];W[cc])";

// The two comment cases sit on either side of the limit. The head is 9 bytes and the tail 2, so
// filling with MAX_FILE_BYTES - 11 characters gives exactly MAX_FILE_BYTES, and one more filler
// character gives the first refused size. /dev/zero never reaches an end, so reading it until the
// end would not finish.
INSTANTIATE_TEST_SUITE_P(
    Files, SgfFileTest,
    ::testing::Values(
        PlacedFile{"Game", [](const fs::path& p) { WriteText(p, kGame); }, true},
        PlacedFile{"GameWithCommentsUpToTheBound",
                   [](const fs::path& p) {
                       const std::string head = "(;SZ[9]C[";
                       WriteText(p, head + std::string(sgf::MAX_FILE_BYTES - head.size() - 2, 'x') + "])");
                   },
                   true},
        PlacedFile{"OneByteOverTheBound",
                   [](const fs::path& p) {
                       const std::string head = "(;SZ[9]C[";
                       WriteText(p, head + std::string(sgf::MAX_FILE_BYTES - head.size() - 1, 'x') + "])");
                   },
                   false},
        PlacedFile{"LinkToAGame",
                   [](const fs::path& p) {
                       WriteText(p.string() + ".real", kGame);
                       file_test::MakeLink(p, p.string() + ".real");
                   },
                   true},
        PlacedFile{"Fifo", [](const fs::path& p) { file_test::MakeFifo(p); }, false},
        PlacedFile{"Folder", [](const fs::path& p) { fs::create_directory(p); }, false},
        PlacedFile{"LinkToDevZero", [](const fs::path& p) { file_test::MakeLink(p, "/dev/zero"); }, false},
        PlacedFile{"Missing", [](const fs::path&) {}, false},
        PlacedFile{"IllegalMove", [](const fs::path& p) { WriteText(p, "(;SZ[9];B[ee];W[ee])"); }, false},
        PlacedFile{"OtherSize", [](const fs::path& p) { WriteText(p, "(;SZ[11];B[ee])"); }, false}),
    [](const ::testing::TestParamInfo<PlacedFile>& info) { return std::string(info.param.name); });

}  // namespace
