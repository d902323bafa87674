#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/LowestRate.h"

struct curl_slist;

namespace Vorn {

/// The libcurl side of one HttpRequest. It belongs to the multi handle from its start until it is done or destroyed.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<void> multi, const std::string& address, const HttpOptions& options);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(void* handle);

    /// Ends it with the library's result code.
    void Finish(int result);
    /// Ends it when its bytes have come more slowly than the options' lowest rate.
    void FailIfSlow();

    bool IsDone() const { return _handle == nullptr; }
    float Progress() const;
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }

private:
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);

    void End(std::string error);

    std::shared_ptr<void> _multi;
    void* _handle = nullptr;
    curl_slist* _headers = nullptr;
    std::size_t _maxBytes;
    std::optional<LowestRate> _lowestRate;
    std::string _tooSlow;  // Says what the lowest rate was.
    std::string _body;
    std::string _error;
};

}  // namespace Vorn
