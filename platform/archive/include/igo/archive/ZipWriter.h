#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace igo::archive {

// Builds a zip archive in memory, entries in the order they are added.
// Names are stored as given (a name ending in '/' is a folder entry).
class ZipWriter {
  public:
    enum class Compression { Store, Deflate };

    void AddFile(std::string name, std::vector<std::uint8_t> data,
                 Compression compression = Compression::Deflate);
    void AddFile(std::string name, const std::string& text, Compression compression = Compression::Deflate);
    void AddFolder(std::string name);

    // Entries get this modification time (seconds since 1970) so that the
    // same inputs give the same bytes; the current time when unset.
    void SetModificationTime(std::int64_t seconds) { m_modificationTime = seconds; }

    // The archive bytes; empty when libzip refused an entry.
    std::vector<std::uint8_t> Finish() const;

  private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> data;
        Compression compression;
        bool folder;
    };
    std::vector<Entry> m_entries;
    std::optional<std::int64_t> m_modificationTime;
};

}  // namespace igo::archive
