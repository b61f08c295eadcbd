/*
 * Makes special files for reader tests, and runs a function in a forked child whose text comes
 * back over a pipe. The parent reads until the pipe closes or the deadline passes, kills a late
 * child and reaps it either way. A failed set-up step throws, so a test does not go on without its
 * fixture.
 */
#include "FileFixtures.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace fs = std::filesystem;

namespace file_test {
namespace {

void Require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("cannot " + what);
}

void WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // A pipe may take fewer bytes than offered, so each write continues where the last one
        // stopped.
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += std::size_t(n);
    }
}

// Everything the child wrote, or nothing when the pipe stayed open past the deadline.
std::optional<std::string> ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string text;
    for (;;) {
        // The time left is worked out anew on each pass, so interruptions or text arriving in
        // pieces do not extend the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(chunk, std::size_t(n));
    }
}

}  // namespace

void MakeFifo(const fs::path& path) {
    Require(::mkfifo(path.c_str(), 0600) == 0, "make a FIFO");
}

void MakeLink(const fs::path& path, const fs::path& target) {
    fs::create_symlink(target, path);
}

void MakeSparseFile(const fs::path& path, std::uintmax_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(fd >= 0, "create a sparse file");
    // The result is kept until the descriptor is closed, because Require may throw.
    const bool sized = ::ftruncate(fd, off_t(size)) == 0;
    ::close(fd);
    Require(sized, "size a sparse file");
}

std::optional<std::string> RunInChild(const std::function<std::string()>& body, std::chrono::seconds limit) {
    int channel[2];
    Require(::pipe2(channel, O_CLOEXEC) == 0, "make a pipe");
    const pid_t child = ::fork();
    Require(child >= 0, "fork");
    if (child == 0) {
        ::close(channel[0]);
        WriteAll(channel[1], body());
        ::_exit(0);
    }
    ::close(channel[1]);
    // End of file comes only when no write end is open, so the parent had to close its own copy
    // first; otherwise the read would last until the deadline.
    std::optional<std::string> text = ReadUntilClosed(channel[0], std::chrono::steady_clock::now() + limit);
    ::close(channel[0]);
    // The kill must come before waitpid, which would wait forever on a child that hangs.
    if (!text) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace file_test
