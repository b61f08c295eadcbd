#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ByteStream.h"

// Base of every stored record. A record is the plain sequence of its field encodings
// (little-endian numbers, UTF-8 texts) with no header, so its layout is its field order.
class ByteSerialize {
  public:
    virtual ~ByteSerialize() = default;

    virtual void Reset() {}
    // Writes the record's fields and returns the writer it wrote to.
    virtual ByteWriter& Save(ByteWriter& binWriter) { return binWriter; }
    // Reads the fields in the order Save writes them.
    virtual ByteReader& Load(ByteReader& binReader) { return binReader; }

    // Save into a fresh in-memory writer.
    ByteWriter Save();
    std::vector<std::uint8_t> GetBytes();
    static std::vector<std::uint8_t> GetBytes(const ByteWriter& binWriter);

    // Reads the record from the front of `buffer`; later bytes are ignored. Returns false when
    // the buffer ends before the record does or a stored count is negative: the fields are then
    // only partly read, so callers load into a fresh record (LoadRecord) and keep it only on success.
    bool Load(std::span<const std::uint8_t> buffer);
    bool Load(const std::vector<std::uint8_t>& buffer) { return Load(std::span(buffer)); }
    // An absent buffer (a missing or damaged slot) resets the record and loads nothing.
    bool Load(const std::optional<std::vector<std::uint8_t>>& buffer);

    // A deep copy through the byte form.
    void Copy(ByteSerialize& source) { Load(source.GetBytes()); }

    template <typename T, typename Value>
    static void Fill(std::span<T> arr, const Value& value) {
        std::fill(arr.begin(), arr.end(), value);
    }

    static void Write(ByteWriter& binWriter, std::int32_t value);
    static void Write(ByteWriter& binWriter, std::int16_t value);
    static void Write(ByteWriter& binWriter, bool value);
    static void Write(ByteWriter& binWriter, std::uint8_t value);
    static void Write(ByteWriter& binWriter, std::uint32_t value);
    static void Write(ByteWriter& binWriter, std::int64_t value);
    static void Write(ByteWriter& binWriter, double value);

    static void Read(ByteReader& binReader, std::int32_t& value);
    static void Read(ByteReader& binReader, std::int16_t& value);
    static void Read(ByteReader& binReader, bool& value);
    static void Read(ByteReader& binReader, std::uint8_t& value);
    static void Read(ByteReader& binReader, std::uint32_t& value);
    static void Read(ByteReader& binReader, std::int64_t& value);
    static void Read(ByteReader& binReader, double& value);

    // Array forms: `length` elements from element 0, a negative length meaning the whole array
    // (a longer one is cut to the array). `start` is kept for callers and has no effect.
    // Reading fills the existing array; its size is fixed by the record, not by the file.
    static void Write(ByteWriter& binWriter, std::span<const std::int32_t> arr, int start, int length);
    static void Write(ByteWriter& binWriter, std::span<const std::uint8_t> arr, int start, int length);
    static void Read(ByteReader& binReader, std::span<std::int32_t> arr, int start, int length);
    static void Read(ByteReader& binReader, std::span<std::uint8_t> arr, int start, int length);
    static void Read(ByteReader& binReader, std::span<std::int64_t> arr, int start, int length);
    static void Read(ByteReader& binReader, std::span<double> arr, int start, int length);

    // Texts: exactly `count` + 1 UTF-16 code units of `str` (U+0000 beyond its end), as UTF-8.
    // Reading keeps all count + 1 of them, the final U+0000 included. A negative count fails the read.
    static void Write(ByteWriter& binWriter, const std::string& str, std::int32_t count);
    static void Read(ByteReader& binReader, std::string& str, std::int32_t count);
};

// Loads a fresh record from slot bytes; nothing when the bytes are absent or do not hold a whole record.
template <typename Record>
std::optional<Record> LoadRecord(const std::optional<std::vector<std::uint8_t>>& buffer) {
    Record record;
    if (!record.Load(buffer)) return std::nullopt;
    return record;
}
