#include "PackSwap.h"

#include "PackList.h"

#include "igo/prefs/AtomicFile.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxMarkerBytes = 32;

// Present without following a link: a dangling link is there too.
bool Present(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool IsLink(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + from.filename().string() + " to " + to.filename().string() + ": " +
                ec.message();
        return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> PackSwap::FirstLink() const {
    for (const fs::path& path : {m_resources, PackFolder(), StagingFolder(), OldFolder(), MarkerFile()}) {
        if (IsLink(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<int> PackSwap::MarkedVersion() const {
    std::ifstream in(MarkerFile(), std::ios::binary);
    std::string text(kMaxMarkerBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParsePackVersion(text);
}

void PackSwap::Recover(std::optional<int> recordedVersion) {
    if (Present(MarkerFile())) {
        if (recordedVersion && MarkedVersion() == recordedVersion) {
            Finish();
        } else {
            RollBack();
        }
    }
    RemoveStaging();                                        // an unpack that never finished
    igo::prefs::RemoveLeftoverTemporaryFiles(m_resources);  // a marker write cut short
}

bool PackSwap::Begin(int newVersion, std::string& error) {
    if (!igo::prefs::WriteFileAtomically(MarkerFile(), std::to_string(newVersion))) {
        error = "cannot write " + MarkerFile().filename().string();
        return false;
    }
    return true;
}

bool PackSwap::MoveIn(std::string& error) {
    if (Present(PackFolder()) && !Rename(PackFolder(), OldFolder(), error)) {
        return false;
    }
    return Rename(StagingFolder(), PackFolder(), error);
}

void PackSwap::Finish() {
    std::error_code ec;
    fs::remove_all(OldFolder(), ec);
    if (!ec) {
        fs::remove(MarkerFile(), ec);
    }
}

void PackSwap::RollBack() {
    std::string error;
    // Without a staging folder the new pack had been moved in: it goes back
    // first, so that every later state still tells the two packs apart.
    if (!Present(StagingFolder()) && Present(PackFolder()) && !Rename(PackFolder(), StagingFolder(), error)) {
        return;
    }
    if (!Present(PackFolder()) && Present(OldFolder()) && !Rename(OldFolder(), PackFolder(), error)) {
        return;
    }
    // The marker goes before the staging folder: a staging folder without a
    // marker is only ever discarded.
    std::error_code ec;
    fs::remove(MarkerFile(), ec);
    if (!ec) {
        RemoveStaging();
    }
}

void PackSwap::RemoveStaging() const {
    std::error_code ec;
    fs::remove_all(StagingFolder(), ec);
}
