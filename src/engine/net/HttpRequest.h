#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn {

class HttpTransfer;

struct HttpOptions {
    std::vector<std::pair<std::string, std::string>> headers;
    /// A longer body is an error.
    std::size_t maxBytes = std::size_t{256} << 20;
    /// It is an error when less than `lowestRate` bytes a second arrive for `slowSeconds` on end, or when connecting
    /// takes that long: the server is silent or trickles. A slow link that keeps up the rate may take as long as it
    /// needs. Infinite seconds set no limit.
    float slowSeconds = 15;
    std::size_t lowestRate = 1024;
};

/// A GET of an http://, https:// or file:// address, which goes on with the frames; ask it each frame whether it is
/// done. Destroying it abandons the request. Certificates are verified, and redirects lead only to HTTP(S).
///
///     HttpRequest request(address);
///     while (!request.IsDone()) co_await NextFrame();
class HttpRequest {
public:
    /// Never done before the next frame, and never throws: a bad address is an Error like any other.
    explicit HttpRequest(const std::string& address, const HttpOptions& options = {});
    ~HttpRequest();
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;

    bool IsDone() const;
    /// From 0 to 1; 0 for as long as the length is unknown.
    float Progress() const;

    bool Failed() const { return !Error().empty(); }
    /// Why it failed; empty otherwise. Any HTTP status but 2xx is a failure: "HTTP 404".
    const std::string& Error() const;
    /// The whole body once it is done and has not failed.
    const std::string& Body() const;

private:
    std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace Vorn
