#include "PictureLoader.h"

#include "PackFormat.h"

#include "igo/system/WholeFile.h"
#include "platform/sdl/PngCodec.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace {

constexpr unsigned kMaxDecodeThreads = 8;

}  // namespace

LoadedPicture LoadPictureFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        return {};
    }
    // Anything but a regular file of a pack's size (a FIFO, a link, a huge
    // file) is unreadable: it is never waited on nor read whole.
    const auto bytes = igo::system::WholeFile::Read(path.string(), kMaxPackFileBytes,
                                                    igo::system::WholeFile::Links::Refused);
    const auto image = bytes ? Platform::DecodePng(*bytes) : std::nullopt;
    if (!image) {
        return {nullptr, true};
    }
    return {Lumo::Texture::FromRgba(image->width, image->height, image->pixels), false};
}

std::vector<LoadedPicture> LoadPictureFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<LoadedPicture> pictures(paths.size());
    if (paths.empty()) {
        return pictures;
    }
    // The first file on this thread, so that the decoder's one-time set-up
    // never runs on two threads at once.
    pictures[0] = LoadPictureFile(paths[0]);
    std::atomic<std::size_t> next{1};
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            pictures[i] = LoadPictureFile(paths[i]);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecodeThreads);
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, paths.size() - 1); ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    return pictures;
}
