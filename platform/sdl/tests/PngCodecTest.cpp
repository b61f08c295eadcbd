/*
 * Checks PNG encoding and decoding, in memory and through files. Gradient builds a picture with
 * varied colours and alpha that must survive a round trip byte for byte. The refusal cases either
 * damage the output of ValidPng or supply bytes that were never a PNG, and expect DecodePng to
 * give an empty optional rather than throw or return part of a picture.
 */
#include "platform/sdl/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <random>

namespace Platform {
namespace {

// Each channel follows its own formula, so swapped channels, rows or columns show up as
// differences. Low alpha meets nonzero colour, as at (1, 0) with 7, 0, 1 and alpha 3; a codec that
// premultiplied colours would round the 7 away.
RgbaImage Gradient(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>((x + y) * 3);  // every alpha, zero included
        }
    return image;
}

TEST(PngCodec, RoundTripKeepsEveryPixelAndAlpha) {
    // The sides differ, so exchanging width and height cannot go unnoticed.
    const RgbaImage original = Gradient(37, 23);
    const std::vector<std::uint8_t> bytes = EncodePng(original);
    ASSERT_FALSE(bytes.empty());
    const std::optional<RgbaImage> decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 23);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(PngCodec, FileRoundTrip) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const auto path =
        std::filesystem::temp_directory_path() / ("igo-png-codec-test-" + std::to_string(getpid()) + ".png");
    const RgbaImage original = Gradient(16, 40);
    ASSERT_TRUE(SavePngFile(original, path.string()));
    const std::optional<RgbaImage> loaded = LoadPngFile(path.string());
    // Removed before the assertion, because a failed ASSERT_TRUE returns from the test at once and
    // would leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels, original.pixels);
}

TEST(PngCodec, MissingFileGivesNoImage) {
    EXPECT_FALSE(LoadPngFile("no-such-folder/no-such-picture.png"));
    // A folder where the picture should be fails to read: no image, no exception.
    EXPECT_FALSE(LoadPngFile(std::filesystem::temp_directory_path().string()));
}

TEST(PngCodec, EmptyImageIsNotEncoded) {
    // An empty byte vector is how EncodePng reports that it produced nothing.
    EXPECT_TRUE(EncodePng(RgbaImage{}).empty());
}

std::vector<std::uint8_t> ValidPng() {
    return EncodePng(Gradient(20, 20));
}

// Overwrites the four bytes from `at`, highest first, as PNG stores its integers. 100000 is
// 0x000186a0 and becomes 00 01 86 a0. The vector must already reach at + 4, since nothing is
// resized.
void PutBigEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// `make` is a plain function pointer, so the lambdas in the table must not capture anything. The
// bytes are built when the test runs, not when the table is set up.
struct GarbageCase {
    const char* name;
    std::vector<std::uint8_t> (*make)();
};

class PngGarbage : public ::testing::TestWithParam<GarbageCase> {};

TEST_P(PngGarbage, GivesNoImage) {
    const std::vector<std::uint8_t> bytes = GetParam().make();
    EXPECT_FALSE(DecodePng(bytes));
}

INSTANTIATE_TEST_SUITE_P(Inputs, PngGarbage,
                         ::testing::Values(GarbageCase{"Empty", [] { return std::vector<std::uint8_t>{}; }},
                                           GarbageCase{"SignatureOnly",
                                                       [] {
                                                           std::vector<std::uint8_t> b = ValidPng();
                                                           // A PNG signature is 8 bytes long, so no chunk is
                                                           // left after it.
                                                           b.resize(8);
                                                           return b;
                                                       }},
                                           GarbageCase{"Truncated",
                                                       [] {
                                                           std::vector<std::uint8_t> b = ValidPng();
                                                           b.resize(b.size() / 2);
                                                           return b;
                                                       }},
                                           GarbageCase{"CorruptImageData",
                                                       [] {
                                                           std::vector<std::uint8_t> b = ValidPng();
                                                           // The signature and header chunk take the first 33
                                                           // bytes and the closing IEND chunk the last 12. Both
                                                           // stay intact, so the damage lies between them. XOR
                                                           // with a nonzero value changes each byte it touches.
                                                           for (std::size_t i = 40; i < b.size() - 12; ++i)
                                                               b[i] ^= 0x5a;
                                                           return b;
                                                       }},
                                           GarbageCase{"HugeSides",
                                                       [] {
                                                           std::vector<std::uint8_t> b = ValidPng();
                                                           // Width sits at byte 16 and height at byte 20, after
                                                           // the signature and the header chunk's length and
                                                           // type. These sides would need 100000 * 100000 * 4
                                                           // bytes, about 40 GB, so the decoder has to refuse
                                                           // them.
                                                           PutBigEndian32(b, 16, 100000);
                                                           PutBigEndian32(b, 20, 100000);
                                                           return b;
                                                       }},
                                           GarbageCase{"ZeroWidth",
                                                       [] {
                                                           std::vector<std::uint8_t> b = ValidPng();
                                                           // PNG does not allow a side of zero.
                                                           PutBigEndian32(b, 16, 0);
                                                           return b;
                                                       }},
                                           GarbageCase{"JpegHeader",
                                                       [] {
                                                           return std::vector<std::uint8_t>{
                                                               0xff, 0xd8, 0xff, 0xe0, 0, 0x10,
                                                               'J',  'F',  'I',  'F',  0};
                                                       }},
                                           GarbageCase{"RandomBytes",
                                                       [] {
                                                           // The fixed seed gives the same 4096 bytes on each
                                                           // run, so a failure can be repeated.
                                                           std::mt19937 random(7);
                                                           std::vector<std::uint8_t> b(4096);
                                                           for (auto& v : b)
                                                               v = static_cast<std::uint8_t>(random());
                                                           return b;
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Platform
