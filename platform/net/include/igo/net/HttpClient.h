#pragma once

#include "igo/net/HttpRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace igo::net {

// Asynchronous HTTP(S) GET requests over libcurl's multi interface. Nothing
// runs in the background: the caller drives all transfers by calling Poll()
// once per frame, which never blocks. TLS peer and host verification are
// always on.
class HttpClient {
  public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; the request is done (successfully or not) after some Poll().
    // A request the client cannot even start is returned already done with its error.
    std::shared_ptr<const HttpRequest> Get(const std::string& url, const RequestOptions& options);

    // Moves every transfer on as far as it can without waiting.
    void Poll();

    // Abandons a transfer still in flight: the request is done at once with an
    // error. Nothing happens for a request that is already done.
    void Cancel(const std::shared_ptr<const HttpRequest>& request);

    bool HasPendingRequests() const;

  private:
    struct Impl;

    // libcurl's write callback: keeps the body in memory up to its cap.
    static std::size_t Append(char* data, std::size_t size, std::size_t count, void* request);
    static std::size_t HeaderArrived(char* data, std::size_t size, std::size_t count, void* request);

    void Configure(void* handle, const std::string& url, const RequestOptions& options, HttpRequest& request);
    void Finish(void* handle, int code);
    void Remove(void* handle);
    void Abandon(const std::shared_ptr<const HttpRequest>& request, const std::string& error);
    void AbandonSilentTransfers();

    std::unique_ptr<Impl> m_impl;
};

}  // namespace igo::net
