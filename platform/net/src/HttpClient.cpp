/*
 * Runs HTTPS and file downloads without blocking, on libcurl's multi interface. Get() configures a
 * handle and registers it; bytes move only inside Poll(), where libcurl calls back into Append,
 * HeaderArrived and Progress to fill the request. A transfer ends through Finish, when libcurl
 * reports a result, or through Abandon, when it is cancelled or silent too long; both set m_done
 * and then call Remove. The requests carry no lock, so a client and its requests belong on one
 * thread.
 */
#include "igo/net/HttpClient.h"

#include <curl/curl.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace igo::net {
namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The result is the complete list of protocols libcurl may use for the request, so an address with
// another scheme fails in the transfer itself.
const char* ProtocolName(Scheme scheme) {
    return scheme == Scheme::Https ? "https" : "file";
}

// A stream drops trailing zeros: 0.5 gives "0.5 s", where std::to_string would give "0.500000".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    // libcurl holds raw pointers to each request, so this share keeps it alive even if the caller
    // drops its own. An entry exists exactly as long as its handle is registered with `multi`.
    std::map<CURL*, std::shared_ptr<HttpRequest>> inFlight;

    // libcurl's progress callback; called from curl_multi_perform, so on the polling thread.
    static int Progress(void* userData, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
        auto& request = *static_cast<HttpRequest*>(userData);
        request.m_receivedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0));
        // libcurl passes 0 while the size is unknown; m_expectedBytes then stays as it was instead
        // of claiming an empty body.
        if (expected > 0) {
            request.m_expectedBytes = static_cast<std::uint64_t>(expected);
        }
        return 0;
    }
};

size_t HttpClient::Append(char* data, size_t size, size_t count, void* userData) {
    auto& request = *static_cast<HttpRequest*>(userData);
    size *= count;
    request.m_lastData = std::chrono::steady_clock::now();
    // Comparing with the room left avoids an overflowing sum, and the body never exceeds the cap,
    // so the subtraction cannot wrap. With a cap of 3000 and 2000 bytes held, a piece of 1000 fits
    // and one of 1001 ends the transfer.
    if (size > request.m_maxBodyBytes - request.m_body.size()) {
        request.m_tooLarge = true;
        return 0;  // anything but `size` makes libcurl abort the transfer
    }
    request.m_body.insert(request.m_body.end(), data, data + size);
    return size;
}

// Headers count as a sign of life, so a server that has sent only headers is not yet silent.
// Returning less than the full size would abort the transfer.
size_t HttpClient::HeaderArrived(char*, size_t size, size_t count, void* userData) {
    static_cast<HttpRequest*>(userData)->m_lastData = std::chrono::steady_clock::now();
    return size * count;
}

void HttpClient::Configure(void* handle, const std::string& url, const RequestOptions& options,
                           HttpRequest& request) {
    CURL* easy = static_cast<CURL*>(handle);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ProtocolName(options.scheme));
    // A redirect may lead only to https, so a server cannot send the client on to plain HTTP or to
    // a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.scheme == Scheme::Https ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    // This can refuse a body by its announced length, before any of it arrives; Append enforces
    // the same cap on bytes that come without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    // Statuses of 400 and above become transfer errors, so an error page never passes for the
    // wanted body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpClient::HeaderArrived);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    // libcurl calls the progress function only when this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.m_errorBuffer);
}

// The handle must still be in inFlight. Everything needed from it is read before Remove frees it.
void HttpClient::Finish(void* handle, int code) {
    CURL* easy = static_cast<CURL*>(handle);
    const auto it = m_impl->inFlight.find(easy);
    HttpRequest& request = *it->second;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.m_statusCode);
    const auto result = static_cast<CURLcode>(code);
    // Tested first because an abort by Append reaches here as a general write error, whose text
    // would hide the real cause.
    if (request.m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        request.m_error = "response larger than " + std::to_string(request.m_maxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        request.m_error =
            request.m_errorBuffer[0] != '\0' ? request.m_errorBuffer : curl_easy_strerror(result);
    }
    if (!request.m_error.empty()) {
        request.m_body.clear();
    }
    request.m_done = true;
    // Must stay last: it may release the final share of `request`, leaving the reference dangling.
    Remove(easy);
}

// The handle leaves the multi before it is freed, and the request is released last, because the
// handle points into it until cleanup.
void HttpClient::Remove(void* handle) {
    CURL* easy = static_cast<CURL*>(handle);
    curl_multi_remove_handle(m_impl->multi, easy);
    curl_easy_cleanup(easy);
    m_impl->inFlight.erase(easy);
}

HttpClient::HttpClient() : m_impl(std::make_unique<Impl>()) {
    InitialiseCurlOnce();
    m_impl->multi = curl_multi_init();
}

// Each handle must be detached and freed before the multi is. Requests still running are not
// marked done here.
HttpClient::~HttpClient() {
    for (const auto& [easy, request] : m_impl->inFlight) {
        curl_multi_remove_handle(m_impl->multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(m_impl->multi);
}

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, const RequestOptions& options) {
    auto request = std::make_shared<HttpRequest>();
    request->m_maxBodyBytes = options.maxBodyBytes;
    request->m_noDataSeconds = options.noDataSeconds;
    // The silence clock starts now, so a connection that never yields a byte is measured from this
    // call.
    request->m_lastData = std::chrono::steady_clock::now();
    CURL* easy = curl_easy_init();
    // Failures to start come back as a request that is already done and has an error, so callers
    // need no second error path.
    if (easy == nullptr || m_impl->multi == nullptr) {
        curl_easy_cleanup(easy);
        request->m_error = "cannot start a transfer";
        request->m_done = true;
        return request;
    }
    Configure(easy, url, options, *request);
    if (curl_multi_add_handle(m_impl->multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->m_error = "cannot start a transfer";
        request->m_done = true;
        return request;
    }
    m_impl->inFlight.emplace(easy, request);
    return request;
}

void HttpClient::Poll() {
    if (m_impl->inFlight.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(m_impl->multi, &running);
    int queued = 0;
    // Finish frees the handle the message refers to, so the message must not be used after that
    // call.
    while (CURLMsg* message = curl_multi_info_read(m_impl->multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            Finish(message->easy_handle, message->data.result);
        }
    }
    // Runs last, so that data and results picked up by this poll count before a transfer is judged
    // silent.
    AbandonSilentTransfers();
}

// libcurl's own limits miss a peer that accepts the connection and then says
// nothing: the low-speed check only starts once the transfer does.
void HttpClient::AbandonSilentTransfers() {
    const auto now = std::chrono::steady_clock::now();
    // Gathered first because Abandon erases from the map being walked. The copied pointers also
    // keep each request alive through its own removal.
    std::vector<std::shared_ptr<HttpRequest>> silent;
    for (const auto& [easy, request] : m_impl->inFlight) {
        if (std::chrono::duration<double>(now - request->m_lastData).count() >= request->m_noDataSeconds) {
            silent.push_back(request);
        }
    }
    for (const auto& request : silent) {
        Abandon(request, "no data received for " + SecondsText(request->m_noDataSeconds));
    }
}

void HttpClient::Cancel(const std::shared_ptr<const HttpRequest>& request) {
    Abandon(request, "transfer cancelled");
}

// Finds the transfer by the request's identity. One that has already ended is no longer in the
// map, so its result stays untouched.
void HttpClient::Abandon(const std::shared_ptr<const HttpRequest>& request, const std::string& error) {
    for (const auto& [easy, inFlight] : m_impl->inFlight) {
        if (inFlight == request) {
            inFlight->m_body.clear();
            inFlight->m_error = error;
            inFlight->m_done = true;
            Remove(easy);
            // Remove has erased the current entry, so the loop must not go on.
            return;
        }
    }
}

bool HttpClient::HasPendingRequests() const {
    return !m_impl->inFlight.empty();
}

}  // namespace igo::net
