/*
 * Turns the fields of a record into bytes and back. A record's overrides of Save and Load call the
 * static Write and Read overloads field by field; the argument type picks the overload and with it
 * the stored width, so both sides must use the same types in the same order. Numbers, single or in
 * arrays, end in WriteNumber and ReadNumber, while texts are counted in UTF-16 units and stored as
 * UTF-8. Read reports nothing to its caller: failure is kept in the reader, and Load asks for it
 * once at the end.
 */
#include "ByteSerialize.h"

#include <bit>
#include <cstring>

#include "Utf16Text.h"

// Numbers are copied just as they lie in memory, so the int32 value 1 is stored as 01 00 00 00. A
// big-endian build stops here instead of producing files with swapped bytes.
static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

namespace {

template <typename T>
void WriteNumber(ByteWriter& writer, T value) {
    writer.WriteRaw(&value, sizeof value);
}

template <typename T>
void ReadNumber(ByteReader& reader, T& value) {
    reader.ReadRaw(&value, sizeof value);
}

// For an array of 5, a length of -1 or 9 gives 5, 3 gives 3 and 0 gives 0.
std::size_t ElementCount(std::size_t arraySize, int length) {
    return length < 0 ? arraySize : std::min(arraySize, std::size_t(length));
}

// The count is not stored, so the reader has to pass the same length for an array of the same
// size.
template <typename T>
void WriteArray(ByteWriter& writer, std::span<const T> arr, int length) {
    for (std::size_t i = 0; i < ElementCount(arr.size(), length); ++i) WriteNumber(writer, arr[i]);
}

template <typename T>
void ReadArray(ByteReader& reader, std::span<T> arr, int length) {
    std::size_t count = ElementCount(arr.size(), length);
    // The whole block is checked before the first element, so a refused read leaves the array as
    // it was.
    if (!reader.Require(count, sizeof(T))) return;
    for (std::size_t i = 0; i < count; ++i) ReadNumber(reader, arr[i]);
}

}  // namespace

// Calls the virtual Save, so the derived record's fields are written. A record that overrides
// Save(ByteWriter&) hides this overload by name unless it adds a using declaration.
ByteWriter ByteSerialize::Save() {
    ByteWriter writer;
    Save(writer);
    return writer;
}

std::vector<std::uint8_t> ByteSerialize::GetBytes() {
    return GetBytes(Save());
}

std::vector<std::uint8_t> ByteSerialize::GetBytes(const ByteWriter& binWriter) {
    return binWriter.Bytes();
}

bool ByteSerialize::Load(std::span<const std::uint8_t> buffer) {
    ByteReader reader(buffer);
    Load(reader);
    return !reader.Failed();
}

bool ByteSerialize::Load(const std::optional<std::vector<std::uint8_t>>& buffer) {
    if (!buffer) {
        // Reset does nothing in the base class, so a record without its own override keeps its
        // fields here.
        Reset();
        return false;
    }
    return Load(std::span(*buffer));
}

void ByteSerialize::Write(ByteWriter& w, std::int32_t value) {
    WriteNumber(w, value);
}
void ByteSerialize::Write(ByteWriter& w, std::int16_t value) {
    WriteNumber(w, value);
}
void ByteSerialize::Write(ByteWriter& w, bool value) {
    // Stored as one byte of 0 or 1, whatever size the compiler gives bool.
    WriteNumber(w, std::uint8_t(value ? 1 : 0));
}
void ByteSerialize::Write(ByteWriter& w, std::uint8_t value) {
    WriteNumber(w, value);
}
void ByteSerialize::Write(ByteWriter& w, std::uint32_t value) {
    WriteNumber(w, value);
}
void ByteSerialize::Write(ByteWriter& w, std::int64_t value) {
    WriteNumber(w, value);
}
void ByteSerialize::Write(ByteWriter& w, double value) {
    WriteNumber(w, value);
}

void ByteSerialize::Read(ByteReader& r, std::int32_t& value) {
    ReadNumber(r, value);
}
void ByteSerialize::Read(ByteReader& r, std::int16_t& value) {
    ReadNumber(r, value);
}
void ByteSerialize::Read(ByteReader& r, bool& value) {
    // Read through a byte because a bool must not hold other bit patterns; any nonzero byte counts
    // as true.
    std::uint8_t byte = 0;
    ReadNumber(r, byte);
    value = byte != 0;
}
void ByteSerialize::Read(ByteReader& r, std::uint8_t& value) {
    ReadNumber(r, value);
}
void ByteSerialize::Read(ByteReader& r, std::uint32_t& value) {
    ReadNumber(r, value);
}
void ByteSerialize::Read(ByteReader& r, std::int64_t& value) {
    ReadNumber(r, value);
}
void ByteSerialize::Read(ByteReader& r, double& value) {
    ReadNumber(r, value);
}

void ByteSerialize::Write(ByteWriter& w, std::span<const std::int32_t> arr, int, int length) {
    WriteArray(w, arr, length);
}
void ByteSerialize::Write(ByteWriter& w, std::span<const std::uint8_t> arr, int, int length) {
    WriteArray(w, arr, length);
}
void ByteSerialize::Read(ByteReader& r, std::span<std::int32_t> arr, int, int length) {
    ReadArray(r, arr, length);
}
void ByteSerialize::Read(ByteReader& r, std::span<std::uint8_t> arr, int, int length) {
    ReadArray(r, arr, length);
}
void ByteSerialize::Read(ByteReader& r, std::span<std::int64_t> arr, int, int length) {
    ReadArray(r, arr, length);
}
void ByteSerialize::Read(ByteReader& r, std::span<double> arr, int, int length) {
    ReadArray(r, arr, length);
}

void ByteSerialize::Write(ByteWriter& w, const std::string& str, std::int32_t count) {
    if (count < 0) return;
    std::u16string units = Utf16Text::FromUtf8(str);
    // Pads or cuts to count + 1 units: "AB" with count 3 becomes 41 42 00 00, while "ABCDE" keeps
    // ABCD and has no closing U+0000. The cast comes before the + 1 so that the largest count does
    // not overflow.
    units.resize(std::size_t(count) + 1, u'\0');
    std::string utf8 = Utf16Text::ToUtf8(units);
    w.WriteRaw(utf8.data(), utf8.size());
}

void ByteSerialize::Read(ByteReader& r, std::string& str, std::int32_t count) {
    // Every code unit takes at least one byte, so a count the buffer cannot hold is refused
    // before anything is decoded or allocated.
    if (count < 0 || !r.Require(std::size_t(count) + 1, 1)) {
        r.MarkFailed();
        return;
    }
    // Counts UTF-16 units, not bytes, since the byte length depends on the characters.
    std::size_t unitsLeft = std::size_t(count) + 1;
    std::string text;
    while (unitsLeft > 0) {
        char32_t c = 0;
        // A UTF-8 character has at most four bytes, and fewer are asked for near the end of the
        // buffer.
        std::size_t used = Utf16Text::DecodeOne(r.Peek(std::min<std::size_t>(4, r.Remaining())), c);
        // A character above U+FFFF takes two units. With one unit left it is refused, which also
        // keeps the unsigned subtraction below from wrapping.
        if (used == 0 || Utf16Text::UnitsOf(c) > unitsLeft) {
            r.MarkFailed();
            return;
        }
        r.Skip(used);
        Utf16Text::AppendUtf8(text, c);
        unitsLeft -= Utf16Text::UnitsOf(c);
    }
    // Assigned only once every unit is decoded, so a failed read leaves the old text.
    str = std::move(text);
}
