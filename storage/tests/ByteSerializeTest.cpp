/*
 * Pins down the byte form that ByteSerialize gives to numbers, arrays, texts and whole records.
 * Written runs a few writes against a fresh ByteWriter and returns the bytes, which are compared
 * with hex literals; the reading tests start from such bytes and also look at the reader's failure
 * flag and remaining count. Text counts are in UTF-16 units although the bytes are UTF-8, and a
 * count of n stands for n + 1 characters. The Sample class at the end ties these pieces together
 * as a small record.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "ByteSerialize.h"
#include "SlotTestSupport.h"
#include "Utf16Text.h"

using slot_test::Bytes;
using slot_test::Hex;

namespace {

template <typename Writing>
Bytes Written(Writing writing) {
    ByteWriter w;
    writing(w);
    return ByteSerialize::GetBytes(w);
}

// The casts choose the width, and the lowest byte comes first. Shifting -1 left by 40 clears five
// bytes, so five 00 come before three FF. The double -2.5 has the bits C004000000000000, which
// puts 04 C0 at the end.
TEST(ByteSerializeEncodingTest, NumbersAreLittleEndianOfTheirWidth) {
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, std::int32_t(-2)); }), Hex("FEFFFFFF"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, std::int16_t(0x1234)); }), Hex("3412"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, true); }), Hex("01"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, false); }), Hex("00"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, std::uint8_t(0xAB)); }), Hex("AB"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, std::uint32_t(0xDEADBEEF)); }),
              Hex("EFBEADDE"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, std::int64_t(-1) << 40); }),
              Hex("0000000000FFFFFF"));
    EXPECT_EQ(Written([](ByteWriter& w) { ByteSerialize::Write(w, -2.5); }), Hex("00000000000004C0"));
}

TEST(ByteSerializeEncodingTest, BoolReadsAnyNonZeroByteAsTrue) {
    for (std::uint8_t stored : {0x01, 0x02, 0x80, 0xFF}) {
        Bytes buffer{stored};
        ByteReader r(buffer);
        // Starts as false, so a true result can come only from the read.
        bool value = false;
        ByteSerialize::Read(r, value);
        EXPECT_TRUE(value) << int(stored);
    }
}

TEST(ByteSerializeEncodingTest, DoubleReadsBackUnchanged) {
    // The smallest denormal has just its lowest bit set, so a detour through a narrower type or
    // through decimal text could lose it. The comparison is exact for that reason.
    for (double value : {-0.1, 1234.5678, -1e300, std::numeric_limits<double>::denorm_min()}) {
        Bytes bytes = Written([&](ByteWriter& w) { ByteSerialize::Write(w, value); });
        ByteReader r(bytes);
        double read = 0;
        ByteSerialize::Read(r, read);
        EXPECT_EQ(read, value);
    }
}

// A length of -1 stands for the whole array and 2 for its first two elements. In the byte array
// case the third argument is 7, beyond the three elements, and the output is still the whole
// array.
TEST(ByteSerializeArrayTest, NegativeLengthWritesWholeArrayAndCountWritesThatMany) {
    const std::array<std::int32_t, 3> values{1, -1, 256};
    EXPECT_EQ(Written([&](ByteWriter& w) {
                  ByteSerialize::Write(w, std::span<const std::int32_t>(values), 0, -1);
              }),
              Hex("01000000 FFFFFFFF 00010000"));
    EXPECT_EQ(
        Written([&](ByteWriter& w) { ByteSerialize::Write(w, std::span<const std::int32_t>(values), 0, 2); }),
        Hex("01000000 FFFFFFFF"));
    const std::array<std::uint8_t, 3> board{0, 1, 2};
    EXPECT_EQ(
        Written([&](ByteWriter& w) { ByteSerialize::Write(w, std::span<const std::uint8_t>(board), 7, -1); }),
        Hex("000102"));
}

// The size of the target decides how much is taken: three numbers use 12 of the 16 bytes. The 4
// bytes left over are not a failure.
TEST(ByteSerializeArrayTest, ReadingFillsTheExistingArrayOnly) {
    Bytes bytes = Hex("01000000 02000000 03000000 04000000");
    std::array<std::int32_t, 3> target{};
    ByteReader r(bytes);
    ByteSerialize::Read(r, std::span<std::int32_t>(target), 0, -1);
    EXPECT_EQ(target, (std::array<std::int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(r.Remaining(), 4u);
    EXPECT_FALSE(r.Failed());
}

// Both reads share one reader, so the second starts at byte 8, where the first stopped.
TEST(ByteSerializeArrayTest, LongAndDoubleArraysRead) {
    Bytes bytes = Hex("FFFFFFFFFFFFFFFF 000000000000F03F");
    std::array<std::int64_t, 1> longs{};
    std::array<double, 1> doubles{};
    ByteReader r(bytes);
    ByteSerialize::Read(r, std::span<std::int64_t>(longs), 0, -1);
    ByteSerialize::Read(r, std::span<double>(doubles), 0, -1);
    EXPECT_EQ(longs[0], -1);
    EXPECT_EQ(doubles[0], 1.0);
}

// Three numbers need 12 bytes and there are 8. The first two would fit, yet they must not be
// stored either, so the size has to be checked before the first element is written.
TEST(ByteSerializeArrayTest, ArrayLongerThanTheBufferFailsAndLeavesTheArray) {
    Bytes bytes = Hex("01000000 02000000");
    std::array<std::int32_t, 3> target{7, 7, 7};
    ByteReader r(bytes);
    ByteSerialize::Read(r, std::span<std::int32_t>(target), 0, -1);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(target, (std::array<std::int32_t, 3>{7, 7, 7}));
}

struct TextCase {
    const char* label;
    std::string text;
    // One less than the number of UTF-16 units written, so the length of the text itself makes
    // room for exactly one terminator.
    std::int32_t count;
    Bytes expected;
};

class ByteSerializeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ByteSerializeTextTest, WritesCountPlusOneCharactersAsUtf8) {
    const TextCase& c = GetParam();
    EXPECT_EQ(Written([&](ByteWriter& w) { ByteSerialize::Write(w, c.text, c.count); }), c.expected);
}

// With "ab", a count of 2 writes a, b and one zero, while 4 pads to five characters. With "abcdef"
// a count of 2 keeps abc and leaves no terminator. The pair U+1F600 needs a count of 2 to come out
// whole with its terminator; at 0 just its first half is taken, which has no UTF-8 form and
// becomes U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Texts, ByteSerializeTextTest,
    ::testing::Values(TextCase{"WholeTextAndTerminator", "ab", 2, Hex("616200")},
                      TextCase{"ShorterTextIsPadded", "ab", 4, Hex("6162000000")},
                      TextCase{"LongerTextIsCut", "abcdef", 2, Hex("616263")},
                      TextCase{"JapaneseTakesThreeBytes", "対局", 2, Hex("E5AFBE E5B180 00")},
                      TextCase{"EmptyText", "", 0, Hex("00")},
                      // U+1F600 is two UTF-16 units; cutting between them leaves a lone surrogate.
                      TextCase{"SurrogatePairCountsTwo", "\xF0\x9F\x98\x80", 2, Hex("F09F9880 00")},
                      TextCase{"CutPairBecomesReplacement", "\xF0\x9F\x98\x80", 0, Hex("EFBFBD")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ByteSerializeTextReadTest, ReadsCountPlusOneCharactersKeepingTheTerminator) {
    const std::string title = "プレイヤー1対プレイヤー2";
    const std::int32_t count = Utf16Text::Length(title);
    EXPECT_EQ(count, 13);
    Bytes bytes = Written([&](ByteWriter& w) { ByteSerialize::Write(w, title, count); });
    // Eleven characters of three bytes, two digits and the terminator make 33 + 2 + 1 = 36.
    EXPECT_EQ(bytes.size(), 36u);
    ByteReader r(bytes);
    std::string read;
    ByteSerialize::Read(r, read, count);
    // The terminator stays in the string that was read, so a caller comparing it with plain text
    // has to allow for the extra zero character.
    EXPECT_EQ(read, title + std::string(1, '\0'));
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteSerializeTextReadTest, SupplementaryCharactersCountTwoUnitsWhenRead) {
    Bytes bytes = Hex("F09F9880 61 00");  // U+1F600 'a' U+0000: four units
    ByteReader r(bytes);
    std::string read;
    ByteSerialize::Read(r, read, 3);
    EXPECT_FALSE(r.Failed());
    // The literal is split because an a directly after \x80 would be read as another hex digit.
    EXPECT_EQ(read, std::string("\xF0\x9F\x98\x80"
                                "a") +
                        std::string(1, '\0'));
}

// The byte FF cannot occur in UTF-8. It counts as one unit and turns into U+FFFD, so a count of 1
// still reaches the letter after it, and the reader goes on.
TEST(ByteSerializeTextReadTest, MalformedBytesReadAsReplacementCharacters) {
    Bytes bytes = Hex("FF 61");
    ByteReader r(bytes);
    std::string read;
    ByteSerialize::Read(r, read, 1);
    EXPECT_EQ(read,
              "\xEF\xBF\xBD"
              "a");
}

struct BadCountCase {
    const char* label;
    std::int32_t count;
    Bytes buffer;
};

class ByteSerializeBadTextTest : public ::testing::TestWithParam<BadCountCase> {};

TEST_P(ByteSerializeBadTextTest, FailsWithoutTouchingTheText) {
    const BadCountCase& c = GetParam();
    ByteReader r(c.buffer);
    std::string read = "kept";
    ByteSerialize::Read(r, read, c.count);
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(read, "kept");
}

// A count of -1 would mean zero characters, but it fails all the same. For the largest count,
// adding one no longer fits 32 bits. OneTooMany asks for four characters from three bytes. In the
// last case one unit is wanted and the next character is two units, so the count would end inside
// it.
INSTANTIATE_TEST_SUITE_P(
    Counts, ByteSerializeBadTextTest,
    ::testing::Values(BadCountCase{"Negative", -1, Hex("6100")},
                      BadCountCase{"VeryNegative", std::numeric_limits<std::int32_t>::min(), {}},
                      BadCountCase{"TwoBillion", 2000000000, Hex("616263")},
                      BadCountCase{"Largest", std::numeric_limits<std::int32_t>::max(), {}},
                      BadCountCase{"OneTooMany", 3, Hex("616263")},
                      BadCountCase{"PairAcrossTheEnd", 0, Hex("F09F9880")}),
    [](const auto& info) { return std::string(info.param.label); });

// A record with one of each field, for the whole-record operations.
class Sample : public ByteSerialize {
  public:
    std::int32_t number = 0;
    std::string text;
    using ByteSerialize::Load;
    using ByteSerialize::Save;
    // Overriding one Save hides the base class's other overloads of that name, and likewise for
    // Load, hence the using declarations. The length goes ahead of the text because the text's
    // bytes do not carry it.
    ByteWriter& Save(ByteWriter& binWriter) override {
        ByteWriter& w = ByteSerialize::Save(binWriter);
        const std::int32_t length = Utf16Text::Length(text);
        Write(w, number);
        Write(w, length);
        Write(w, text, length);
        return w;
    }
    // Must read the fields in the order Save writes them, since nothing in the bytes marks where a
    // field begins.
    ByteReader& Load(ByteReader& binReader) override {
        ByteReader& r = ByteSerialize::Load(binReader);
        std::int32_t length = 0;
        Read(r, number);
        Read(r, length);
        Read(r, text, length);
        return r;
    }
};

TEST(ByteSerializeRecordTest, GetBytesIsTheFieldEncodingsWithoutHeader) {
    Sample s;
    s.number = 5;
    s.text = "x";
    // The number 5, the length 1, then x with its terminator.
    EXPECT_EQ(s.GetBytes(), Hex("05000000 01000000 7800"));
}

TEST(ByteSerializeRecordTest, AbsentBufferLoadsNothing) {
    Sample s;
    s.number = 9;
    EXPECT_FALSE(s.Load(std::optional<Bytes>()));
    EXPECT_EQ(s.number, 9);
}

TEST(ByteSerializeRecordTest, BytesBeyondTheRecordAreIgnored) {
    Sample s;
    // Number 7, length 0 and the lone terminator take 9 bytes, and the three FF after them do not
    // make the load fail.
    EXPECT_TRUE(s.Load(Hex("07000000 00000000 00 FFFFFF")));
    EXPECT_EQ(s.number, 7);
}

TEST(ByteSerializeRecordTest, CopyIsDeepThroughTheByteForm) {
    Sample source;
    source.number = 42;
    Sample copy;
    copy.Copy(source);
    // Changed after the copy, so a copy that shared state with its source would show 1.
    source.number = 1;
    EXPECT_EQ(copy.number, 42);
}

TEST(ByteSerializeRecordTest, FillSetsEveryElement) {
    std::array<std::int32_t, 4> values{1, 2, 3, 4};
    ByteSerialize::Fill(std::span<std::int32_t>(values), -3);
    EXPECT_EQ(values, (std::array<std::int32_t, 4>{-3, -3, -3, -3}));
}

}  // namespace
