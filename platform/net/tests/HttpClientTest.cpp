/*
 * Tests HttpClient against a real local HTTPS server, a mute listener and files on disk. The
 * fixture owns the server and the folder it serves, and Fetch drives one request to its end by
 * polling. Single tests cover success, redirects, the size cap, file addresses and cancelling. Two
 * parameterised suites built on the same fixture cover progress reports and a table of failures,
 * each of which must end with an error and no body.
 */
#include "igo/net/HttpClient.h"

#include "LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace fs = std::filesystem;
using igo::net::HttpClient;
using igo::net::HttpRequest;
using igo::net::RequestOptions;
using igo::net::Scheme;
using igo::net::testing::LocalHttpsServer;
using igo::net::testing::SilentListener;

namespace {

// Written to urlset.txt by MakeRoot and compared with the fetched body as a whole, so both sides
// must use this constant.
constexpr const char* kListText = "1[*|*]https://example.test/chara_0001.zip";

fs::path MakeRoot() {
    std::string pattern = (fs::temp_directory_path() / "igo-net-root-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    // Each temporary stream closes at the end of its statement, so the files are complete before a
    // server starts. The sizes matter: the cap tests rely on 3000 bytes, and the progress tests on
    // 200000.
    std::ofstream(fs::path(pattern) / "urlset.txt") << kListText;
    std::ofstream(fs::path(pattern) / "big.bin") << std::string(3000, 'b');
    std::ofstream(fs::path(pattern) / "large.bin") << std::string(200000, 'l');
    return pattern;
}

// One server for the whole program: starting Python costs more than the tests.
fs::path* s_root = nullptr;
// Null until SetUpTestSuite has run, so code that executes earlier, such as the building of test
// parameters, must not dereference it.
LocalHttpsServer* s_server = nullptr;

class HttpClientTest : public ::testing::Test {
  protected:
    // googletest runs this once for each suite, and the derived suites inherit it, so each of them
    // gets its own folder and server and sets both pointers anew.
    static void SetUpTestSuite() {
        s_root = new fs::path(MakeRoot());
        s_server = new LocalHttpsServer(*s_root);
    }
    static void TearDownTestSuite() {
        // The server goes first, since it serves files from the folder removed next.
        delete s_server;
        fs::remove_all(*s_root);
        delete s_root;
    }
    // A fatal failure here skips the test body, so a machine without openssl or Python reports a
    // clear failure instead of odd transfer errors.
    void SetUp() override { ASSERT_TRUE(s_server->IsRunning()); }

    // Options that accept the test server's certificate. The total limit of 10 seconds lies below
    // the 20 seconds Fetch waits, so the client's own limits act first.
    static RequestOptions Trusted() {
        RequestOptions options;
        options.caFile = s_server->CaFile().string();
        options.connectTimeoutSeconds = 5;
        options.totalTimeoutSeconds = 10;
        options.lowSpeedSeconds = 5;
        return options;
    }

    // The result refers to the request held in m_request and is valid until the next Fetch or the
    // end of the test. After 20 seconds an unfinished request is returned as it is, so a hang
    // shows up as a failed check and not as a stuck run.
    const HttpRequest& Fetch(const std::string& url, const RequestOptions& options) {
        m_request = m_client.Get(url, options);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            m_client.Poll();
            // Poll returns without waiting for the network; the pause keeps this loop from using a
            // whole core.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *m_request;
    }

    HttpClient m_client;
    std::shared_ptr<const HttpRequest> m_request;
};

TEST_F(HttpClientTest, FetchesOverVerifiedTls) {
    const HttpRequest& request = Fetch(s_server->Url("urlset.txt"), Trusted());
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.StatusCode(), 200);
    EXPECT_EQ(request.BodyText(), kListText);
    EXPECT_FALSE(m_client.HasPendingRequests());
}

// Get only registers the transfer. The test ends with it still in flight, so the client's
// destructor also has to clean up a running transfer.
TEST_F(HttpClientTest, RequestIsOnlyDoneAfterPolling) {
    const auto request = m_client.Get(s_server->Url("urlset.txt"), Trusted());
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(m_client.HasPendingRequests());
}

TEST_F(HttpClientTest, FollowsAnHttpsRedirect) {
    const HttpRequest& request = Fetch(s_server->Url("redirect/urlset.txt"), Trusted());
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.BodyText(), kListText);
}

TEST_F(HttpClientTest, BodyExactlyAtTheCapIsAccepted) {
    RequestOptions options = Trusted();
    // Equal to the size of big.bin: the last piece fills the remaining room exactly and must still
    // be accepted. The BodyOverTheCap case uses 2999 for the other side of the limit.
    options.maxBodyBytes = 3000;
    EXPECT_TRUE(Fetch(s_server->Url("big.bin"), options).Succeeded());
}

TEST_F(HttpClientTest, ReadsAFileAddressWhenFilesAreAllowed) {
    RequestOptions options;
    options.scheme = Scheme::File;
    // The path is absolute and brings its own slash, so the address has three slashes and an empty
    // host.
    const HttpRequest& request = Fetch("file://" + (*s_root / "urlset.txt").string(), options);
    ASSERT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.BodyText(), kListText);
}

TEST_F(HttpClientTest, CancelEndsATransferInFlight) {
    const auto request = m_client.Get(s_server->Url("trickle"), Trusted());
    // One poll gets the transfer going without finishing it, so the cancel meets a handle libcurl
    // is already working on.
    m_client.Poll();
    m_client.Cancel(request);
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_TRUE(request->Body().empty());
    EXPECT_FALSE(m_client.HasPendingRequests());
    m_client.Cancel(request);  // already done: nothing to do
    m_client.Poll();
    EXPECT_FALSE(request->Succeeded());
}

// Progress as libcurl reports it while a body comes in parts: the received
// count grows up to the whole, against the size the server named (if it did).
struct ProgressCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    const char* path;
    // Whether the response announces its size, and so whether ExpectedBytes() should hold a value.
    bool lengthNamed;
};

class HttpProgressTest : public HttpClientTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(HttpProgressTest, ReportsTheBytesReceivedWhileTheBodyArrives) {
    // Must match the size of large.bin in MakeRoot.
    constexpr std::uint64_t kSize = 200000;
    const auto request = m_client.Get(s_server->Url(GetParam().path), Trusted());
    std::vector<std::uint64_t> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        m_client.Poll();
        // Records a count only when it changed since the last poll. By then a size the server
        // names must be known as well, because both come from the same progress report.
        if (request->ReceivedBytes() > 0 && (seen.empty() || seen.back() != request->ReceivedBytes())) {
            seen.push_back(request->ReceivedBytes());
            EXPECT_EQ(request->ExpectedBytes().has_value(), GetParam().lengthNamed);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body().size(), kSize);
    // Repeats were left out above, so sorted here means that the count strictly grew.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), kSize);
    EXPECT_EQ(request->ExpectedBytes(),
              GetParam().lengthNamed ? std::optional<std::uint64_t>(kSize) : std::nullopt);
    if (GetParam().lengthNamed) {
        // A first count below 200000 proves that progress was visible during the transfer. The
        // case without a length makes no demand on how early the first report comes.
        EXPECT_LT(seen.front(), kSize) << "no report before the whole body was there";
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, HttpProgressTest,
                         ::testing::Values(ProgressCase{"InParts", "slow/large.bin", true},
                                           ProgressCase{"WithoutLength", "no-length/large.bin", false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct FailureCase {
    const char* label;
    // A function and not a string, because the port and folder are known only once the suite is
    // set up, long after this table is built.
    std::function<std::string()> url;
    // Changes the options from Trusted(), so each case states only what differs.
    std::function<void(RequestOptions&)> adjust;
    const char* errorPart;  // a part of the expected error text, or "" for any
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, FailsWithAnErrorAndNoBody) {
    RequestOptions options = Trusted();
    GetParam().adjust(options);
    const HttpRequest& request = Fetch(GetParam().url(), options);
    // Separates a real failure from Fetch running out of time. The cases with limits of 600
    // seconds depend on this: if the no-data bound did not act, the request would still be open
    // after 20 seconds.
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.Error().find(GetParam().errorPart), std::string::npos) << request.Error();
    EXPECT_TRUE(request.Body().empty());
}

void Unchanged(RequestOptions&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", [] { return s_server->Url("missing.txt"); }, Unchanged, "404"},
        FailureCase{"UntrustedCertificate", [] { return s_server->Url("urlset.txt"); },
                    [](RequestOptions& o) { o.caFile.clear(); }, "certificate"},
        FailureCase{"HostNameMismatch",
                    [] { return "https://localhost:" + std::to_string(s_server->Port()) + "/urlset.txt"; },
                    Unchanged, ""},
        FailureCase{
            "ConnectionRefused",
            [] { return "https://127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort()) + "/x"; },
            Unchanged, ""},
        FailureCase{"RedirectToPlainHttp", [] { return s_server->Url("redirect-http/urlset.txt"); },
                    Unchanged, ""},
        FailureCase{"RedirectLoop", [] { return s_server->Url("redirect-loop"); }, Unchanged, "redirect"},
        FailureCase{"BodyOverTheCap", [] { return s_server->Url("big.bin"); },
                    [](RequestOptions& o) { o.maxBodyBytes = 2999; }, "larger than"},
        FailureCase{"Stall", [] { return s_server->Url("stall"); },
                    [](RequestOptions& o) { o.lowSpeedSeconds = 1; }, ""},
        // Nothing ever arrives: only the no-data bound may end these, the others are far off.
        FailureCase{"AcceptedNeverAnswered",
                    [] {
                        // Static, so that it keeps listening after this function returns and the
                        // fetch begins.
                        static SilentListener listener;
                        return listener.Url("urlset.txt");
                    },
                    [](RequestOptions& o) {
                        o.connectTimeoutSeconds = 600;
                        o.lowSpeedSeconds = 600;
                        o.totalTimeoutSeconds = 600;
                        o.noDataSeconds = 0.5;
                    },
                    "no data received for 0.5 s"},
        FailureCase{"RequestNeverAnswered", [] { return s_server->Url("silent"); },
                    [](RequestOptions& o) {
                        // The connect limit stays at the 5 seconds of Trusted(), since here the
                        // connection itself succeeds and only the answer is missing.
                        o.lowSpeedSeconds = 600;
                        o.totalTimeoutSeconds = 600;
                        o.noDataSeconds = 0.5;
                    },
                    "no data received"},
        // A body that stops part-way is given up once nothing more comes.
        FailureCase{"StallAfterTheFirstByte", [] { return s_server->Url("stall"); },
                    [](RequestOptions& o) {
                        // Each arriving piece restarts the silence clock, so the half second
                        // counts from the last byte received and not from the start.
                        o.lowSpeedSeconds = 600;
                        o.totalTimeoutSeconds = 600;
                        o.noDataSeconds = 0.5;
                    },
                    "no data received"},
        // Bytes keep coming, but too few to ever finish: given up long before the total timeout.
        FailureCase{"Trickle", [] { return s_server->Url("trickle"); },
                    [](RequestOptions& o) {
                        // Less than 1000 bytes per second for one second ends the transfer, well
                        // before the total limit of 10 seconds. The expected words come from
                        // libcurl's own message.
                        o.lowSpeedBytesPerSecond = 1000;
                        o.lowSpeedSeconds = 1;
                    },
                    "too slow"},
        FailureCase{"PlainHttpAddress",
                    [] { return "http://127.0.0.1:" + std::to_string(s_server->Port()) + "/urlset.txt"; },
                    Unchanged, ""},
        FailureCase{"FileAddressWhenHttpsIsRequired",
                    [] { return "file://" + (*s_root / "urlset.txt").string(); }, Unchanged, ""},
        FailureCase{"HttpsAddressWhenFileIsRequired", [] { return s_server->Url("urlset.txt"); },
                    [](RequestOptions& o) { o.scheme = Scheme::File; }, ""},
        FailureCase{"MissingFile", [] { return "file://" + (*s_root / "missing.txt").string(); },
                    [](RequestOptions& o) { o.scheme = Scheme::File; }, ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
