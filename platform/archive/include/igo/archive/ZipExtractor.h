#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace igo::archive {

// Bounds on what one archive may unpack. An archive whose declared sizes
// exceed them is refused before anything is written; as declarations may lie,
// the bytes actually decompressed are counted against them too.
struct ExtractLimits {
    std::size_t maxEntries = 4096;
    std::uint64_t maxEntryBytes = 32u << 20;
    std::uint64_t maxTotalBytes = 512u << 20;
};

struct ExtractResult {
    bool ok = false;
    std::string error;  // why the archive was refused; empty on success
    int filesWritten = 0;
};

// Unpacks a zip archive held in memory into `destination`, keeping its folder
// structure, in archive order. An archive that cannot be read, holds an entry
// whose name could escape `destination`, or exceeds a limit is refused as a
// whole; files written before the refusal are left for the caller to discard,
// so extract into a folder of your own.
ExtractResult ExtractZip(std::span<const std::uint8_t> data, const std::filesystem::path& destination,
                         const ExtractLimits& limits = {});

}  // namespace igo::archive
