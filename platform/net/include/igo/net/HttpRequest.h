#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace igo::net {

// Which address scheme a request may use. Redirects are followed only for
// https, and only to https.
enum class Scheme { Https, File };

struct RequestOptions {
    Scheme scheme = Scheme::Https;
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 120;
    // The transfer is abandoned when it moves fewer than lowSpeedBytesPerSecond
    // for lowSpeedSeconds in a row: a server that trickles bytes would
    // otherwise hold the transfer until the total timeout.
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 15;
    // The transfer is abandoned when nothing at all arrives for this long, from
    // its start (a server that accepts and never answers) or from the last byte.
    double noDataSeconds = 10;
    std::size_t maxBodyBytes = 1u << 20;
    long maxRedirects = 3;
    // A certificate bundle to trust instead of the system's (a pack server with
    // a private certificate authority); verification stays on either way.
    std::string caFile;
};

// One GET request, filled in by HttpClient::Poll. Read it after IsDone().
class HttpRequest {
  public:
    bool IsDone() const { return m_done; }
    bool Succeeded() const { return m_done && m_error.empty(); }
    // The network or HTTP error; empty on success.
    const std::string& Error() const { return m_error; }
    long StatusCode() const { return m_statusCode; }
    const std::vector<std::uint8_t>& Body() const { return m_body; }
    std::string BodyText() const { return {m_body.begin(), m_body.end()}; }
    // How far the body has come, as libcurl's progress reports it while the
    // transfer runs; the expected size is unknown until (and unless) the
    // server names it.
    std::uint64_t ReceivedBytes() const { return m_receivedBytes; }
    std::optional<std::uint64_t> ExpectedBytes() const { return m_expectedBytes; }

  private:
    friend class HttpClient;

    std::vector<std::uint8_t> m_body;
    std::size_t m_maxBodyBytes = 0;
    bool m_tooLarge = false;
    bool m_done = false;
    long m_statusCode = 0;
    std::uint64_t m_receivedBytes = 0;
    std::optional<std::uint64_t> m_expectedBytes;
    double m_noDataSeconds = 0;
    std::chrono::steady_clock::time_point m_lastData;
    std::string m_error;
    char m_errorBuffer[256] = {};
};

}  // namespace igo::net
