#pragma once

#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Vorn {

class HttpTransfer;
struct HttpOptions;

/// Moves every HttpRequest on at the start of each frame, without ever waiting for the network.
class HttpClient final : public Tracked {
public:
    static HttpClient& Instance() { return Runtime::Get<HttpClient>(); }
    HttpClient();

    /// The file:// address of an absolute path, without a closing slash.
    static std::string AddressOf(const std::filesystem::path& path);
    /// Escapes every byte but letters, digits, "-._~" and those of `keep`.
    static std::string PercentEncode(std::string_view text, std::string_view keep = {});

    /// The body of a GET, which this waits for: it is meant for a Worker, and safe on any thread. Throws
    /// std::runtime_error with what HttpRequest::Error would say, and also when it is asked to stop.
    static std::string Fetch(const std::string& address, const HttpOptions& options, const std::stop_token& stop = {});

    bool HasRequestInFlight() const;

private:
    friend class HttpRequest;

    void Poll();

    std::shared_ptr<void> _multi;  // Shared with the transfers, which may outlive this.
    std::vector<std::weak_ptr<HttpTransfer>> _inFlight;
};

}  // namespace Vorn
