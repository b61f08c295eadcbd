/*
 * Appends raw bytes to a growing vector and takes them back in order through a bounds-checked
 * cursor; ReadRaw and Skip both pass Require before moving it.
 */
#include "ByteStream.h"

#include <cstring>

void ByteWriter::WriteRaw(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

bool ByteReader::Require(std::size_t count, std::size_t itemSize) {
    // Dividing what remains avoids the overflow that count * itemSize could have: with 10 bytes
    // left and 4-byte items, 10 / 4 = 2, so 3 are refused.
    if (m_failed || (itemSize != 0 && count > Remaining() / itemSize)) {
        m_failed = true;
        return false;
    }
    return true;
}

bool ByteReader::ReadRaw(void* out, std::size_t size) {
    if (!Require(size, 1)) {
        std::memset(out, 0, size);
        return false;
    }
    std::memcpy(out, m_buffer.data() + m_position, size);
    m_position += size;
    return true;
}

std::span<const std::uint8_t> ByteReader::Peek(std::size_t size) const {
    if (m_failed || size > Remaining()) return {};
    return m_buffer.subspan(m_position, size);
}

void ByteReader::Skip(std::size_t size) {
    if (Require(size, 1)) m_position += size;
}
