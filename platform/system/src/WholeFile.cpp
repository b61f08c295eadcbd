#include "igo/system/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace igo::system::WholeFile {
namespace {

// Closes the descriptor on every way out of the bounded read.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

int OpenFlags(Links links) {
    // O_NONBLOCK makes opening a FIFO return at once instead of waiting for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    return links == Links::Refused ? flags | O_NOFOLLOW : flags;
}

// The size of a regular file within the bound; nothing for any other kind of file.
std::optional<std::size_t> RegularFileSize(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(info.st_size);
}

// Reads to the end, one byte past `size` at most: a file that grew after fstat is refused rather
// than read without a bound.
std::optional<std::vector<std::uint8_t>> ReadExactly(int fd, std::size_t size) {
    std::vector<std::uint8_t> data(size + 1);
    std::size_t filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ::read(fd, data.data() + filled, data.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > size) return std::nullopt;
    data.resize(filled);
    return data;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // istream::read turns a failing read into badbit; the stream buffer itself would throw.
    std::vector<std::uint8_t> data;
    char chunk[4096];
    do {
        in.read(chunk, sizeof chunk);
        data.insert(data.end(), chunk, chunk + in.gcount());
    } while (in);
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t maxBytes, Links links) {
    const Descriptor file(::open(path.c_str(), OpenFlags(links)));
    if (file.get() < 0) return std::nullopt;
    const std::optional<std::size_t> size = RegularFileSize(file.get(), maxBytes);
    if (!size) return std::nullopt;
    return ReadExactly(file.get(), *size);
}

}  // namespace igo::system::WholeFile
