/*
 * Runs the bounded Read against files of many kinds, one parameterised case for each. A case makes
 * its file in a fresh temporary folder, a child process reads it and sends the outcome back as
 * text, and the test compares that with the expected bytes or "none". A reader that blocks
 * therefore fails one case and leaves the others to run.
 */
#include "igo/system/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "FileFixtures.h"

namespace fs = std::filesystem;
using igo::system::WholeFile::Links;

namespace {

// Small enough to test both sides of the bound: FULL has 16 bytes and is read, FULL plus "y" has
// 17 and is refused.
constexpr std::size_t LIMIT = 16;

struct ReadCase {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> make;
    Links links;
    // An empty string expects a successful read of an empty file, which differs from nullopt, a
    // refusal.
    std::optional<std::string> expected;  // the bytes read, or nothing
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What the bounded read gives, as text ("none" for nothing), computed away from the test process
// so that a read that blocks fails the case instead of hanging it.
std::optional<std::string> ReadInChild(const fs::path& file, Links links) {
    return file_test::RunInChild([&] {
        const auto bytes = igo::system::WholeFile::Read(file.string(), LIMIT, links);
        // The prefix keeps an empty file ("bytes:") apart from a refused one ("none").
        return bytes ? "bytes:" + std::string(bytes->begin(), bytes->end()) : std::string("none");
    });
}

class BoundedReadTest : public ::testing::TestWithParam<ReadCase> {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so afterwards the string holds the name of the folder
        // it made.
        std::string pattern = (fs::temp_directory_path() / "igo-wholefile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "folder");
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

TEST_P(BoundedReadTest, ReadsOnlySmallRegularFiles) {
    const ReadCase& c = GetParam();
    // Only the parent folder exists at this point; making a FIFO, link or folder would fail if the
    // path were already taken.
    const fs::path file = m_root / "folder" / "file";
    c.make(file, m_root / "outside");
    const std::optional<std::string> got = ReadInChild(file, c.links);
    ASSERT_TRUE(got.has_value()) << "the read blocked or crashed";
    EXPECT_EQ(*got, c.expected ? "bytes:" + *c.expected : "none");
}

const std::string FULL(LIMIT, 'x');

// Fifo and LinkToDevZero follow links, so the kind of file refuses them and not O_NOFOLLOW. The
// two LinkToFile cases build the same link and differ only in the Links value. The names become
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, BoundedReadTest,
    ::testing::Values(
        ReadCase{"Small", [](auto& f, auto&) { WriteText(f, "abc"); }, Links::Refused, "abc"},
        ReadCase{"Empty", [](auto& f, auto&) { WriteText(f, ""); }, Links::Refused, ""},
        ReadCase{"AtTheLimit", [](auto& f, auto&) { WriteText(f, FULL); }, Links::Refused, FULL},
        ReadCase{"OneByteOver", [](auto& f, auto&) { WriteText(f, FULL + "y"); }, Links::Refused,
                 std::nullopt},
        ReadCase{"SparseGibibyte", [](auto& f, auto&) { file_test::MakeSparseFile(f, 1ull << 30); },
                 Links::Refused, std::nullopt},
        ReadCase{"Missing", [](auto&, auto&) {}, Links::Refused, std::nullopt},
        ReadCase{"Folder", [](auto& f, auto&) { fs::create_directory(f); }, Links::Refused, std::nullopt},
        ReadCase{"Fifo", [](auto& f, auto&) { file_test::MakeFifo(f); }, Links::Followed, std::nullopt},
        ReadCase{"LinkToDevZero", [](auto& f, auto&) { file_test::MakeLink(f, "/dev/zero"); },
                 Links::Followed, std::nullopt},
        ReadCase{"LinkToFileRefused",
                 [](auto& f, auto& outside) {
                     WriteText(outside, "abc");
                     file_test::MakeLink(f, outside);
                 },
                 Links::Refused, std::nullopt},
        ReadCase{"LinkToFileFollowed",
                 [](auto& f, auto& outside) {
                     WriteText(outside, "abc");
                     file_test::MakeLink(f, outside);
                 },
                 Links::Followed, "abc"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
