/*
 * Unpacks a zip archive from memory in two phases. ExtractZip first opens the archive and checks
 * entry count, names and declared sizes without touching the disk; only then does it create the
 * destination and hand over to Extraction, which writes entry by entry. Extraction checks each
 * path again against the real folders and counts the bytes it really gets. Errors travel as
 * strings, where an empty string means that all went well.
 */
#include "igo/archive/ZipExtractor.h"

#include "igo/archive/EntryName.h"

#include <zip.h>
#include <array>
#include <fstream>
#include <memory>
#include <system_error>

namespace igo::archive {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kCopyBlock = 2048;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryPtr = std::unique_ptr<zip_file_t, EntryCloser>;

ExtractResult Refuse(std::string error) {
    return {false, std::move(error), 0};
}

std::string ErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

// The archive reads straight from the caller's bytes, as the 0 tells libzip not to free them, so
// they must stay alive as long as the returned pointer. A null return comes with the reason in
// `error`.
ArchivePtr OpenFromMemory(std::span<const std::uint8_t> data, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &zipError);
    if (source == nullptr) {
        error = ErrorText(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    // On success the archive takes over the source; on failure it still belongs to this function,
    // hence the zip_source_free below.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (archive == nullptr) {
        zip_source_free(source);
        error = "not a readable zip archive: " + ErrorText(&zipError);
    }
    zip_error_fini(&zipError);
    return ArchivePtr(archive);
}

// A path below `root` once both are resolved, so that a folder created
// earlier cannot redirect later entries elsewhere.
bool StaysInside(const fs::path& root, const fs::path& target) {
    // weakly_canonical resolves links in the part of the path that exists and merely normalises
    // the rest, so the target need not exist yet. Any failure to resolve counts as outside.
    std::error_code ec;
    const fs::path resolvedRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    const fs::path resolvedTarget = fs::weakly_canonical(target, ec);
    if (ec) {
        return false;
    }
    // With root /a/dest, the target /a/dest/x gives "x" and is accepted, while /a/outside/x gives
    // "../outside/x" and is rejected by its first part. Comparing path parts instead of string
    // prefixes also keeps /a/dest2 from passing as inside /a/dest.
    const fs::path relative = resolvedTarget.lexically_relative(resolvedRoot);
    return !relative.empty() && *relative.begin() != "..";
}

// The writing phase for one archive. It owns neither the archive nor the limits, so both must
// outlive it, and its byte and file counts run on over all entries, so an object serves for a
// single Run.
class Extraction {
  public:
    Extraction(zip_t* archive, fs::path destination, const ExtractLimits& limits)
        : m_archive(archive), m_destination(std::move(destination)), m_limits(limits) {}

    ExtractResult Run(zip_int64_t entryCount) {
        for (zip_int64_t i = 0; i < entryCount; ++i) {
            if (std::string error = ExtractEntry(static_cast<zip_uint64_t>(i)); !error.empty()) {
                // The count goes out with the error because files from earlier entries are already
                // on disk.
                return {false, std::move(error), m_filesWritten};
            }
        }
        return {true, {}, m_filesWritten};
    }

  private:
    std::string ExtractEntry(zip_uint64_t index) {
        // Relies on FirstUnsafeName having run before: a null name is refused there and must not
        // reach this std::string.
        const std::string name = zip_get_name(m_archive, index, ZIP_FL_ENC_RAW);
        const EntryNameParts parts = SplitEntryName(name);
        std::error_code ec;
        if (!parts.directory.empty()) {
            const fs::path folder = m_destination / fs::path(parts.directory);
            // Checked before create_directories, which would otherwise follow a link and make
            // folders outside the destination.
            if (!StaysInside(m_destination, folder)) {
                return "entry leaves the destination folder: " + name;
            }
            fs::create_directories(folder, ec);
            if (ec) {
                return "cannot create folder for " + name + ": " + ec.message();
            }
        }
        // A name ending in '/' is a folder entry, and its folder has just been created.
        if (parts.file.empty()) {
            return {};
        }
        const fs::path target = m_destination / fs::path(name);
        // The folder check does not cover the last part of the name, which may itself be an
        // existing link.
        if (!StaysInside(m_destination, target)) {
            return "entry leaves the destination folder: " + name;
        }
        // Removing the old file first makes the stream create a new one instead of writing through
        // a link of that name. A file that does not exist is no error here.
        fs::remove(target, ec);
        if (ec) {
            return "cannot replace " + name + ": " + ec.message();
        }
        return CopyEntry(index, name, target);
    }

    // Streams one entry to disk through a small block, so memory use does not depend on the
    // entry's size. On an error the partly written file stays behind and is not counted.
    std::string CopyEntry(zip_uint64_t index, const std::string& name, const fs::path& target) {
        EntryPtr entry(zip_fopen_index(m_archive, index, 0));
        if (!entry) {
            return "cannot open entry " + name + ": " + zip_strerror(m_archive);
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) {
            return "cannot create " + name;
        }
        std::array<char, kCopyBlock> block;
        std::uint64_t entryBytes = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), block.data(), block.size());
            // Damage can show up late: libzip compares the checksum when it reaches the end of the
            // entry, after the earlier blocks have been written.
            if (read < 0) {
                return "damaged entry " + name + ": " + zip_file_strerror(entry.get());
            }
            if (read == 0) {
                break;
            }
            entryBytes += static_cast<std::uint64_t>(read);
            m_totalBytes += static_cast<std::uint64_t>(read);
            // Both limits are tested before the block is written, so the bytes that cross a limit
            // never reach the disk. Exactly maxEntryBytes is still allowed.
            if (entryBytes > m_limits.maxEntryBytes) {
                return "entry too large: " + name;
            }
            if (m_totalBytes > m_limits.maxTotalBytes) {
                return "archive unpacks to too many bytes";
            }
            out.write(block.data(), read);
        }
        // Closing flushes what is still buffered, so a write that fails only now, on a full disk
        // for instance, is noticed before the file is counted.
        out.close();
        if (!out) {
            return "cannot write " + name;
        }
        ++m_filesWritten;
        return {};
    }

    zip_t* m_archive;
    fs::path m_destination;
    const ExtractLimits& m_limits;
    std::uint64_t m_totalBytes = 0;
    int m_filesWritten = 0;
};

std::string FirstUnsafeName(zip_t* archive, zip_int64_t entryCount) {
    for (zip_int64_t i = 0; i < entryCount; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr || !IsSafeEntryName(name)) {
            // An empty result means nothing was found, so a null name is reported by a placeholder
            // text.
            return name == nullptr ? std::string("(unnamed entry)") : std::string(name);
        }
    }
    return {};
}

// The sizes the archive declares, so that an archive too large is refused
// before anything is written. Declarations may lie, so the bytes actually
// unpacked are counted again while copying.
std::string FirstDeclaredExcess(zip_t* archive, zip_int64_t entryCount, const ExtractLimits& limits) {
    std::uint64_t totalBytes = 0;
    for (zip_int64_t i = 0; i < entryCount; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0) {
            // An entry without a declared size is passed over here and left to the counting in
            // CopyEntry.
            continue;
        }
        if (stat.size > limits.maxEntryBytes) {
            return std::string("entry too large: ") + ((stat.valid & ZIP_STAT_NAME) != 0 ? stat.name : "");
        }
        totalBytes += stat.size;
        // With limits of 4096 per entry and 6000 in all, two entries of 3500 each pass the first
        // test, but the sum reaches 7000 at the second one and the archive is refused.
        if (totalBytes > limits.maxTotalBytes) {
            return "archive unpacks to too many bytes";
        }
    }
    return {};
}

}  // namespace

ExtractResult ExtractZip(std::span<const std::uint8_t> data, const fs::path& destination,
                         const ExtractLimits& limits) {
    if (data.empty()) {
        return Refuse("empty download, not a zip archive");  // libzip would read it as an empty archive
    }
    std::string error;
    const ArchivePtr archive = OpenFromMemory(data, error);
    if (!archive) {
        return Refuse(error);
    }
    const zip_int64_t entryCount = zip_get_num_entries(archive.get(), 0);
    if (entryCount < 0 || static_cast<std::uint64_t>(entryCount) > limits.maxEntries) {
        return Refuse("archive has too many entries");
    }
    // Refuse a hostile archive before anything is written.
    if (const std::string unsafe = FirstUnsafeName(archive.get(), entryCount); !unsafe.empty()) {
        return Refuse("unsafe entry name: " + unsafe);
    }
    if (std::string excess = FirstDeclaredExcess(archive.get(), entryCount, limits); !excess.empty()) {
        return Refuse(std::move(excess));
    }
    std::error_code ec;
    // Comes after the checks, so an archive refused by them does not even leave an empty folder. A
    // destination that already exists is fine.
    fs::create_directories(destination, ec);
    if (ec) {
        return Refuse("cannot create " + destination.string() + ": " + ec.message());
    }
    return Extraction(archive.get(), destination, limits).Run(entryCount);
}

}  // namespace igo::archive
