/*
 * Collects entries as plain data and turns them into a zip archive only in Finish. That call
 * replays the entries in order through AddEntry into an archive that libzip keeps in memory,
 * closes it, which is when the bytes are produced, and copies them out with ReadWholeSource. The
 * entries are left unchanged, so more can be added and Finish called again.
 */
#include "igo/archive/ZipWriter.h"

#include <zip.h>
#include <cstdio>
#include <ctime>

namespace igo::archive {
namespace {

bool AddEntry(zip_t* archive, const std::string& name, const std::vector<std::uint8_t>& data, bool folder,
              ZipWriter::Compression compression, const std::optional<std::int64_t>& modificationTime) {
    zip_int64_t index = -1;
    if (folder) {
        index = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
        // The source only points at `data`, and libzip reads it in zip_close, so the vector must
        // stay alive and unchanged until then. Finish meets this by passing its stored entries.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (source == nullptr) {
            return false;
        }
        index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once zip_file_add has succeeded.
            zip_source_free(source);
            return false;
        }
        const zip_int32_t method =
            compression == ZipWriter::Compression::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0) {
            return false;
        }
    }
    if (index < 0) {
        return false;
    }
    return !modificationTime || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index),
                                                   static_cast<time_t>(*modificationTime), 0) == 0;
}

std::vector<std::uint8_t> ReadWholeSource(zip_source_t* source) {
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(source) != 0) {
        return bytes;
    }
    // Seeking to the end and asking for the position gives the size, so the vector is allocated
    // once. A short read clears it, so half an archive is not returned.
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        if (zip_source_read(source, bytes.data(), bytes.size()) != size) {
            bytes.clear();
        }
    }
    zip_source_close(source);
    return bytes;
}

}  // namespace

void ZipWriter::AddFile(std::string name, std::vector<std::uint8_t> data, Compression compression) {
    m_entries.push_back({std::move(name), std::move(data), compression, false});
}

void ZipWriter::AddFile(std::string name, const std::string& text, Compression compression) {
    AddFile(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()), compression);
}

void ZipWriter::AddFolder(std::string name) {
    m_entries.push_back({std::move(name), {}, Compression::Store, true});
}

std::vector<std::uint8_t> ZipWriter::Finish() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer == nullptr ? nullptr : zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        // Opening did not succeed, so the buffer, if there is one, still belongs to this function.
        zip_source_free(buffer);
        return {};
    }
    // The archive drops its own reference when closed or discarded; this extra one is released at
    // the end of the function.
    zip_source_keep(buffer);  // the bytes are read back after zip_close
    bool added = true;
    for (const Entry& entry : m_entries) {
        // After the first failure the rest are skipped and the archive is discarded, so the caller
        // gets no bytes rather than an archive with entries missing.
        added = added && AddEntry(archive, entry.name, entry.data, entry.folder, entry.compression,
                                  m_modificationTime);
    }
    std::vector<std::uint8_t> bytes;
    if (!added) {
        zip_discard(archive);
    } else if (zip_close(archive) == 0) {
        bytes = ReadWholeSource(buffer);
    } else {
        // A failed zip_close leaves the archive open, so it still has to be freed.
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return bytes;
}

}  // namespace igo::archive
