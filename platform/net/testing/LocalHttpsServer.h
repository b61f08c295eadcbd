#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace igo::net::testing {

// An HTTPS server on 127.0.0.1 serving the files of a folder, with a fresh
// self-signed certificate for 127.0.0.1 that a client can trust through its
// CA-file setting. Stops when destroyed.
class LocalHttpsServer {
  public:
    explicit LocalHttpsServer(std::filesystem::path root);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool IsRunning() const { return m_port > 0; }
    int Port() const { return m_port; }
    std::string Url(std::string_view path) const;
    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path CaFile() const { return m_workDir / "cert.pem"; }

    // The paths requested so far, in order.
    std::vector<std::string> RequestedPaths() const;

    // A loopback port nobody listens on (a connection to it is refused).
    static int UnusedPort();

  private:
    bool MakeCertificate() const;
    void Start();

    std::filesystem::path m_root;
    std::filesystem::path m_workDir;
    pid_t m_pid = -1;
    int m_stdinFd = -1;
    int m_port = 0;
};

// A loopback port that takes connections (the system completes them) and
// never reads or writes a byte: a server that accepts and never answers.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return m_port; }
    std::string Url(std::string_view path) const;

  private:
    int m_fd = -1;
    int m_port = 0;
};

}  // namespace igo::net::testing
