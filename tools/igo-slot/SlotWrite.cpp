/*
 * Writes a file in one step by either of two routes: Existing::Kept fills a temporary file and
 * links it to the target's name, and Existing::Replaced uses the atomic writer of igo::prefs.
 * Failure comes back as text and success as an empty optional.
 */
#include "SlotWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "igo/prefs/AtomicFile.h"

namespace IgoSlot {
namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped, and a call
    // interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    // Flushing here means the contents reach the disk before the caller links them to the final
    // name.
    return ::fsync(fd) == 0;
}

// A temporary file beside the target, filled and flushed, then linked to the target's name: link
// refuses an existing name, so nothing there is ever replaced.
std::optional<std::string> WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temporary = path + ".tmp.XXXXXX";
    // mkstemp replaces the X's in the string itself, so `temporary` afterwards holds the real name
    // for link and unlink.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return "cannot create a file beside it: " + std::string(std::strerror(errno));
    const bool written = WriteAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    std::optional<std::string> fault;
    if (!written || !closed)
        fault = "cannot write: " + std::string(std::strerror(errno));
    else if (::link(temporary.c_str(), path.c_str()) != 0)
        fault = errno == EEXIST ? "exists already (--force replaces it)"
                                : "cannot write: " + std::string(std::strerror(errno));
    ::unlink(temporary.c_str());
    // The temporary name is removed on success and failure alike; after a successful link the
    // contents remain under the target's name.
    return fault;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                          Existing existing) {
    if (existing == Existing::Kept) return WriteNewFile(path, bytes);
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!igo::prefs::WriteFileAtomically(path, contents)) return std::string("cannot write");
    return std::nullopt;
}

}  // namespace IgoSlot
