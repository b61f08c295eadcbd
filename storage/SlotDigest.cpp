/*
 * Seals and checks slot files by one rule: both functions hash with count -1, which leaves out the
 * 16 digest bytes, so writing the digest does not change the hash it is compared with.
 */
#include "SlotDigest.h"

#include <optional>

#include "ByteUtil.h"
#include "CryptUtil.h"

namespace SlotDigest {

bool Matches(std::span<const std::uint8_t> file) {
    if (file.size() < std::size_t(CryptUtil::MD5LENGTH)) return false;
    std::optional<CryptUtil::Digest> digest = CryptUtil::_calcMD5(file, -1, 0);
    return digest && ByteUtil::_equalsEnd(file, *digest);
}

bool Seal(std::span<std::uint8_t> record) {
    if (record.size() < std::size_t(CryptUtil::MD5LENGTH)) return false;
    std::optional<CryptUtil::Digest> digest = CryptUtil::_calcMD5(record, -1, 0);
    return digest && ByteUtil::_copyEnd(record, *digest);
}

}  // namespace SlotDigest
