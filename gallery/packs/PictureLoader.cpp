/*
 * Reads picture files in two depths: the header alone, for the size, or the whole file decoded
 * into a texture. A full load goes through the header first, so an oversized picture costs only a
 * short read. The batch load shares the files out among threads through one atomic index, and each
 * result lands at its file's index.
 */
#include "PictureLoader.h"

#include "igo/system/WholeFile.h"
#include "platform/sdl/PngCodec.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kMaxDecodeThreads = 8;

// Looks at the link itself, so a dangling link counts as present and is reported as unreadable,
// not as missing.
bool IsPresent(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

bool PictureHeader::Fits(const PictureRule& rule) const {
    return readable && width <= rule.maxWidth && height <= rule.maxHeight;
}

std::size_t PictureHeader::DecodedBytes() const {
    // Widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

PictureHeader ReadPictureHeader(const fs::path& path) {
    PictureHeader header;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    header.present = fs::exists(status);
    // A link is present but not a regular file, so it stays unreadable; a FIFO is not opened,
    // which could block.
    if (!fs::is_regular_file(status)) return header;
    std::array<std::uint8_t, Platform::kPngHeaderBytes> bytes{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto size = in.gcount() == static_cast<std::streamsize>(bytes.size()) ? Platform::ReadPngSize(bytes)
                                                                                : std::nullopt;
    // The sides are checked before they are narrowed to int below.
    if (!size || size->width < 1 || size->height < 1 || size->width > Platform::kMaxPngSide ||
        size->height > Platform::kMaxPngSide) {
        return header;
    }
    header.readable = true;
    header.width = static_cast<int>(size->width);
    header.height = static_cast<int>(size->height);
    return header;
}

LoadedPicture LoadPictureFile(const fs::path& path, const PictureRule& rule) {
    if (!IsPresent(path)) {
        return {};
    }
    // A picture larger than the screens use is never decoded: its header says so first.
    if (!ReadPictureHeader(path).Fits(rule)) {
        return {nullptr, true};
    }
    // Anything but a regular file of a pack's size (a FIFO, a link, a huge
    // file) is unreadable: it is never waited on nor read whole.
    const auto bytes = igo::system::WholeFile::Read(path.string(), kMaxPackFileBytes,
                                                    igo::system::WholeFile::Links::Refused);
    const auto image = bytes ? Platform::DecodePng(*bytes) : std::nullopt;
    // The header came from a separate read of the file, so the decoded size is checked as well.
    if (!image || image->width > rule.maxWidth || image->height > rule.maxHeight) {
        return {nullptr, true};
    }
    return {Lumo::Texture::FromRgba(image->width, image->height, image->pixels), false};
}

std::vector<LoadedPicture> LoadPictureFiles(const std::vector<PictureFile>& files) {
    // Sized before any thread starts: each thread writes only to elements whose index it drew, so
    // no lock is needed.
    std::vector<LoadedPicture> pictures(files.size());
    if (files.empty()) {
        return pictures;
    }
    // The first file on this thread, so that the decoder's one-time set-up
    // never runs on two threads at once.
    pictures[0] = LoadPictureFile(files[0].path, files[0].rule);
    std::atomic<std::size_t> next{1};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            pictures[i] = LoadPictureFile(files[i].path, files[i].rule);
        }
    };
    // hardware_concurrency may return 0, which the clamp turns into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecodeThreads);
    std::vector<std::thread> workers;
    // The calling thread works too: 4 threads and 10 files start 3 workers, while 3 files leave 2
    // to load and start one.
    for (unsigned t = 1; t < std::min<std::size_t>(threads, files.size() - 1); ++t) {
        workers.emplace_back(work);
    }
    work();
    // The workers use this function's locals by reference, so they must end before it returns.
    for (std::thread& worker : workers) {
        worker.join();
    }
    return pictures;
}
