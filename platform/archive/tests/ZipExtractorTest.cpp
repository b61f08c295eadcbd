/*
 * Tests extraction against real folders, with archives built by ZipWriter, so the two classes are
 * checked against each other. The fixture gives each test a temporary root in which "dest"
 * receives the files and its sibling "outside" must stay empty. Single tests cover correct
 * unpacking, replacement, links and exact limits, while a table of bad archives runs through one
 * parameterised refusal test.
 */
#include "igo/archive/ZipExtractor.h"
#include "igo/archive/ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using igo::archive::ExtractLimits;
using igo::archive::ExtractZip;
using igo::archive::ZipWriter;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ZipExtractorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "igo-zip-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in `pattern`, so
        // m_root must be set afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "outside");
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Not created by SetUp, so most tests also show that ExtractZip makes it. As a sibling of
    // "outside", it makes "../outside/evil.txt" a name that would really land there.
    fs::path Destination() const { return m_root / "dest"; }

    bool OutsideIsUntouched() const { return fs::is_empty(m_root / "outside"); }

    fs::path m_root;
};

TEST_F(ZipExtractorTest, UnpacksFoldersAndFilesInArchiveOrder) {
    ZipWriter zip;
    zip.AddFolder("cha001/");
    zip.AddFile("cha001/a.txt", "first");
    zip.AddFile("cha002/deep/b.txt", "second", ZipWriter::Compression::Store);
    zip.AddFolder("empty/");
    zip.AddFile("top.txt", "");

    const auto result = ExtractZip(zip.Finish(), Destination());

    ASSERT_TRUE(result.ok) << result.error;
    // Folder entries are not counted, but the empty top.txt is.
    EXPECT_EQ(result.filesWritten, 3);
    EXPECT_EQ(ReadText(Destination() / "cha001/a.txt"), "first");
    EXPECT_EQ(ReadText(Destination() / "cha002/deep/b.txt"), "second");
    EXPECT_TRUE(fs::is_directory(Destination() / "empty"));
    EXPECT_TRUE(fs::exists(Destination() / "top.txt"));
}

TEST_F(ZipExtractorTest, CopiesEntriesLargerThanOneBlockExactly) {
    std::vector<std::uint8_t> data(10000);
    for (size_t i = 0; i < data.size(); ++i) {
        // i * 7 alone repeats every 256 bytes, which would make all 2048-byte blocks alike and
        // hide a swapped or repeated one; i / 300 makes them differ. The 10000 bytes take four
        // full blocks and a last one of 1808.
        data[i] = static_cast<std::uint8_t>(i * 7 + i / 300);
    }
    ZipWriter zip;
    zip.AddFile("big.bin", data);
    ASSERT_TRUE(ExtractZip(zip.Finish(), Destination()).ok);
    const std::string written = ReadText(Destination() / "big.bin");
    EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), data);
}

TEST_F(ZipExtractorTest, ReplacesAnExistingFile) {
    fs::create_directories(Destination() / "cha001");
    // Longer than the new contents, so leftover bytes of the old file would show.
    std::ofstream(Destination() / "cha001/a.txt") << "old and longer contents";
    ZipWriter zip;
    zip.AddFile("cha001/a.txt", "new");
    ASSERT_TRUE(ExtractZip(zip.Finish(), Destination()).ok);
    EXPECT_EQ(ReadText(Destination() / "cha001/a.txt"), "new");
}

TEST_F(ZipExtractorTest, RefusesAnEntryThroughALinkLeadingOutside) {
    fs::create_directories(Destination());
    fs::create_directory_symlink(m_root / "outside", Destination() / "link");
    ZipWriter zip;
    // The name is harmless as text and passes IsSafeEntryName; only resolving the link on disk
    // reveals where it leads.
    zip.AddFile("link/evil.txt", "x");
    EXPECT_FALSE(ExtractZip(zip.Finish(), Destination()).ok);
    EXPECT_TRUE(OutsideIsUntouched());
}

struct RefusalCase {
    const char* label;
    // A function, so that the archive is built when the test runs and not while the table is set
    // up.
    std::function<std::vector<std::uint8_t>()> archive;
    ExtractLimits limits;
};

std::vector<std::uint8_t> ArchiveWithEntry(const std::string& name) {
    ZipWriter zip;
    // The good entry comes first, so an extractor that checked names only as it went along would
    // already have written it.
    zip.AddFile("cha001/good.txt", "good");
    zip.AddFile(name, "evil");
    return zip.Finish();
}

std::vector<std::uint8_t> Truncated() {
    ZipWriter zip;
    zip.AddFile("cha001/a.txt", std::string(5000, 'a'));
    auto bytes = zip.Finish();
    // The central directory of a zip file is at its end, so cutting off the second half loses it.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// A stored entry whose bytes were changed after the checksum was computed.
std::vector<std::uint8_t> CorruptedEntry() {
    ZipWriter zip;
    const std::string contents = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Stored, not deflated, so that the contents can be found as plain text in the archive bytes.
    zip.AddFile("cha001/a.txt", contents, ZipWriter::Compression::Store);
    auto bytes = zip.Finish();
    const auto at = std::search(bytes.begin(), bytes.end(), contents.begin(), contents.end());
    *at ^= 0x55;
    return bytes;
}

std::vector<std::uint8_t> ManyEntries(int count) {
    ZipWriter zip;
    for (int i = 0; i < count; ++i) {
        zip.AddFile("f" + std::to_string(i), "x");
    }
    return zip.Finish();
}

std::vector<std::uint8_t> Zeros(int entries, size_t bytesEach) {
    ZipWriter zip;
    for (int i = 0; i < entries; ++i) {
        zip.AddFile("z" + std::to_string(i), std::vector<std::uint8_t>(bytesEach, 0));
    }
    return zip.Finish();
}

// Takes the parameter through WithParamInterface because TestWithParam would bring in
// ::testing::Test a second time beside the fixture.
class ZipRefusalTest : public ZipExtractorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ZipRefusalTest, RefusesAndWritesNothingOutside) {
    const auto result = ExtractZip(GetParam().archive(), Destination(), GetParam().limits);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(OutsideIsUntouched());
}

ExtractLimits SmallLimits() {
    ExtractLimits limits;
    // The total lies below twice the entry limit, so two entries that are each allowed can exceed
    // it together.
    limits.maxEntries = 3;
    limits.maxEntryBytes = 4096;
    limits.maxTotalBytes = 6000;
    return limits;
}

// The limit cases each break one bound: 4 entries against 3, 4097 bytes against 4096, and 2 times
// 3500 against 6000. Zeros deflate to very little, so it is the unpacked size that counts.
INSTANTIATE_TEST_SUITE_P(
    Archives, ZipRefusalTest,
    ::testing::Values(
        RefusalCase{"Empty", [] { return std::vector<std::uint8_t>{}; }, {}},
        RefusalCase{"Garbage", [] { return std::vector<std::uint8_t>(300, 0x4b); }, {}},
        RefusalCase{"Truncated", Truncated, {}}, RefusalCase{"CorruptedEntry", CorruptedEntry, {}},
        RefusalCase{"ParentPart", [] { return ArchiveWithEntry("../outside/evil.txt"); }, {}},
        RefusalCase{"NestedParentPart", [] { return ArchiveWithEntry("cha001/../../outside/evil.txt"); }, {}},
        RefusalCase{"AbsoluteName", [] { return ArchiveWithEntry("/tmp/igo-evil.txt"); }, {}},
        RefusalCase{"DriveLetter", [] { return ArchiveWithEntry("C:/evil.txt"); }, {}},
        RefusalCase{"Backslash", [] { return ArchiveWithEntry("..\\outside\\evil.txt"); }, {}},
        RefusalCase{"TooManyEntries", [] { return ManyEntries(4); }, SmallLimits()},
        RefusalCase{"EntryTooLarge", [] { return Zeros(1, 4097); }, SmallLimits()},
        RefusalCase{"TooManyBytesInAll", [] { return Zeros(2, 3500); }, SmallLimits()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipExtractorTest, UnsafeNameRefusesTheArchiveBeforeWritingAnything) {
    EXPECT_FALSE(ExtractZip(ArchiveWithEntry("../evil.txt"), Destination()).ok);
    EXPECT_FALSE(fs::exists(Destination() / "cha001/good.txt"));
}

TEST_F(ZipExtractorTest, DeclaredSizesOverALimitRefuseTheArchiveBeforeWritingAnything) {
    EXPECT_FALSE(ExtractZip(Zeros(2, 3500), Destination(), SmallLimits()).ok);
    // z0 would fit both limits by itself, so its absence shows that the declared total was checked
    // before copying began.
    EXPECT_FALSE(fs::exists(Destination() / "z0"));
}

TEST_F(ZipExtractorTest, LimitsCountUnpackedBytesAtTheEdge) {
    // Exactly at the bounds, 4096 bytes and 3 entries, extraction must still succeed.
    EXPECT_TRUE(ExtractZip(Zeros(1, 4096), Destination(), SmallLimits()).ok);
    EXPECT_TRUE(ExtractZip(ManyEntries(3), Destination(), SmallLimits()).ok);
}

}  // namespace
