/*
 * Runs a real HTTPS server as a child process for tests, and provides a port that accepts but
 * stays mute. The constructor makes a temporary folder, has openssl write a key and certificate
 * there, and spawns a Python script joined by two pipes: one brings back the port, the other is
 * held open for as long as the server should live. If any step fails, m_port stays 0, so check
 * IsRunning() before using a URL. The destructor ends the process before it deletes the folder.
 */
#include "LocalHttpsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace igo::net::testing {
namespace fs = std::filesystem;
namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr const char* kLifetimeSeconds = "120";

// The pointers refer into `args`, which must outlive the result and stay unmodified. The closing
// null is how the spawned program's argument list ends.
std::vector<char*> ArgumentVector(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// Succeeds only if the program started, exited by itself and returned 0. The order of the tests
// matters: `pid` means something only after a successful spawn.
bool RunToCompletion(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    std::vector<char*> argv = ArgumentVector(args);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads the "PORT n" line the server prints once it listens.
int ReadPort(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        // Each wait gets only the time that remains, so a line arriving in pieces cannot stretch
        // the total beyond kStartTimeoutMs.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            return 0;
        }
        char buffer[64];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // End of input means the server quit before naming a port.
        if (got <= 0) {
            return 0;
        }
        line.append(buffer, static_cast<size_t>(got));
    }
    // "PORT 40123" passes the prefix test, and the number is read from offset 5. Any other line
    // gives 0, which callers take as a failure.
    return line.rfind("PORT ", 0) == 0 ? std::atoi(line.c_str() + 5) : 0;
}

// Binds `fd` to a free loopback port; returns the port, or 0.
int BindLoopback(int fd) {
    // The zeroed address asks for port 0, which lets the system choose; getsockname then tells
    // which port it picked.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        return ntohs(address.sin_port);
    }
    return 0;
}

}  // namespace

LocalHttpsServer::LocalHttpsServer(fs::path root) : m_root(std::move(root)) {
    std::string pattern = (fs::temp_directory_path() / "igo-https-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    // Set only once the folder exists; the destructor takes an empty path to mean there is nothing
    // to delete.
    m_workDir = pattern;
    if (MakeCertificate()) {
        Start();
    }
}

LocalHttpsServer::~LocalHttpsServer() {
    if (m_stdinFd >= 0) {
        close(m_stdinFd);  // the server exits when its input closes
    }
    if (m_pid > 0) {
        int status = 0;
        // Allows about two seconds (100 waits of 20 ms) for a voluntary exit.
        for (int i = 0; i < 100 && waitpid(m_pid, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Zero means still running. If the loop already collected the child, waitpid returns -1
        // here, so no signal goes to a process id that may have been reused.
        if (waitpid(m_pid, &status, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    }
    if (!m_workDir.empty()) {
        // The error code keeps a failed deletion from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_workDir, ec);
    }
}

// Clients match an IP address against subjectAltName, hence that extension. The key is left
// unencrypted so that nothing asks for a passphrase, and being self-signed, the certificate serves
// as its own CA file.
bool LocalHttpsServer::MakeCertificate() const {
    return RunToCompletion({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                            "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            (m_workDir / "key.pem").string(), "-out", CaFile().string()});
}

void LocalHttpsServer::Start() {
    int toServer[2];
    int fromServer[2];
    if (pipe(toServer) != 0) {
        return;
    }
    if (pipe(fromServer) != 0) {
        close(toServer[0]);
        close(toServer[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
    // If the child kept its copy of this write end, its input would never close and the
    // destructor's signal to stop would be lost.
    posix_spawn_file_actions_addclose(&actions, toServer[1]);
    posix_spawn_file_actions_addclose(&actions, fromServer[0]);
    std::vector<std::string> args = {"python3",    IGO_HTTPS_SERVER_SCRIPT,
                                     "--root",     m_root.string(),
                                     "--cert",     CaFile().string(),
                                     "--key",      (m_workDir / "key.pem").string(),
                                     "--log",      (m_workDir / "requests.log").string(),
                                     "--lifetime", kLifetimeSeconds};
    std::vector<char*> argv = ArgumentVector(args);
    const int spawned = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. With fromServer[1] still open here, ReadPort would wait
    // for its full timeout when the server dies early, instead of seeing the end of input.
    close(toServer[0]);
    close(fromServer[1]);
    m_stdinFd = toServer[1];
    if (spawned != 0) {
        // After a failed spawn the id is unspecified, and the destructor must not wait for or kill
        // it.
        m_pid = -1;
    } else {
        m_port = ReadPort(fromServer[0]);
    }
    close(fromServer[0]);
}

std::string LocalHttpsServer::Url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + "/" + std::string(path);
}

std::vector<std::string> LocalHttpsServer::RequestedPaths() const {
    std::vector<std::string> paths;
    std::ifstream log(m_workDir / "requests.log");
    for (std::string line; std::getline(log, line);) {
        // Cuts at the last space, so a path that itself contains spaces stays whole. A log that
        // does not exist yet gives an empty list.
        paths.push_back(line.substr(0, line.rfind(' ')));
    }
    return paths;
}

int LocalHttpsServer::UnusedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int port = BindLoopback(fd);
    close(fd);  // bound but never listening: connections are refused
    return port;
}

// Nothing calls accept: the system completes up to a backlog of connections by itself, so clients
// connect and then wait. m_port stays 0 if binding or listening fails.
SilentListener::SilentListener() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
    const int port = BindLoopback(m_fd);
    if (port > 0 && listen(m_fd, 16) == 0) {
        m_port = port;
    }
}

SilentListener::~SilentListener() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

std::string SilentListener::Url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + "/" + std::string(path);
}

}  // namespace igo::net::testing
