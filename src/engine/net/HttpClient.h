#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Vorn {

class HttpTransfer;

/// Moves every HttpRequest on at the start of each frame, without ever waiting for the network.
class HttpClient final : public Tracked {
public:
    static HttpClient& Instance() { return Runtime::Get<HttpClient>(); }
    HttpClient();

    /// The file:// address of an absolute path, without a closing slash.
    static std::string AddressOf(const std::filesystem::path& path);

    bool HasRequestInFlight() const;

private:
    friend class HttpRequest;

    void Poll();

    std::shared_ptr<void> _multi;  // Shared with the transfers, which may outlive this.
    std::vector<std::weak_ptr<HttpTransfer>> _inFlight;
};

}  // namespace Vorn
