#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The in-memory byte stream a record writes itself into.
class ByteWriter {
  public:
    void WriteRaw(const void* data, std::size_t size);
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads a record back from a buffer. A read that would pass the end of the buffer
// takes nothing, yields zeros and marks the reader failed for good, so a record
// with impossible counts is refused instead of read out of bounds.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> buffer) : m_buffer(buffer) {}

    bool ReadRaw(void* out, std::size_t size);
    // Whether `count` items of `itemSize` bytes are still left; marks the reader failed if not.
    bool Require(std::size_t count, std::size_t itemSize);
    // The next `size` bytes without consuming them, or an empty span when fewer remain.
    std::span<const std::uint8_t> Peek(std::size_t size) const;
    void Skip(std::size_t size);

    std::size_t Remaining() const { return m_buffer.size() - m_position; }
    bool Failed() const { return m_failed; }
    void MarkFailed() { m_failed = true; }

  private:
    std::span<const std::uint8_t> m_buffer;
    std::size_t m_position = 0;
    bool m_failed = false;
};
