/*
 * Computes the MD5 of a clamped part of a span with OpenSSL's one-shot digest call.
 */
#include "CryptUtil.h"

#include <openssl/evp.h>

#include <algorithm>

std::optional<CryptUtil::Digest> CryptUtil::_calcMD5(std::span<const std::uint8_t> data, int count,
                                                     int offset) {
    const std::int64_t size = std::int64_t(data.size());
    const std::int64_t begin = std::clamp<std::int64_t>(offset, 0, size);
    // For data under 16 bytes this goes negative and the clamp below makes it 0; with 238 bytes,
    // count -1 and offset 0 it is 222.
    const std::int64_t wanted = count < 0 ? size - MD5LENGTH : count;
    const std::int64_t length = std::clamp<std::int64_t>(wanted, 0, size - begin);

    Digest digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(data.data() + begin, std::size_t(length), digest.data(), &digestLength, EVP_md5(),
                   nullptr) != 1 ||
        digestLength != MD5LENGTH) {
        return std::nullopt;
    }
    return digest;
}
