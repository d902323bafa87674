/*
 * Wraps one libcurl easy handle from setup to its end. The constructor configures it and adds it
 * to the multi handle, whose owner then moves it on; OnBody gathers the bytes as they arrive.
 * Finish, FailIfSlow and the destructor all close it through End, and a null handle marks it as
 * done.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Vorn {

using Clock = LowestRate::Clock;

HttpTransfer::HttpTransfer(std::shared_ptr<void> multi, const std::string& address, const HttpOptions& options)
    : _multi(std::move(multi)), _handle(curl_easy_init()), _maxBytes(options.maxBytes) {
    if (!_handle) throw std::bad_alloc();
    for (const auto& [name, value] : options.headers) {
        _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_URL, address.c_str());
    // libcurl copies the address but not this list, so the destructor frees it only after the
    // handle is gone.
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Abandoning a request must not wait for a name server.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    if (std::isfinite(options.slowSeconds)) {
        _lowestRate.emplace(options.lowestRate, std::chrono::duration<float>(options.slowSeconds), Clock::now());
        _tooSlow =
            fmt::format("Less than {} bytes a second arrived for {} seconds", options.lowestRate, options.slowSeconds);
    }
    // It is read once a frame, so the size of the buffer sets the top speed.
    curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, 512L * 1024);
    // Lets Of get from a handle back to its transfer. libcurl keeps this pointer, so the object
    // must stay at its address.
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // This only queues the transfer; bytes move once the multi handle is performed.
    curl_multi_add_handle(_multi.get(), _handle);
}

HttpTransfer::~HttpTransfer() {
    if (!IsDone()) End({});
    curl_slist_free_all(_headers);
}

HttpTransfer& HttpTransfer::Of(void* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::Finish(int result) {
    long status = 0;  // A file has none.
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    // OnBody refuses bytes only when they would pass the limit, so a write error is reported as
    // that.
    if (result == CURLE_WRITE_ERROR) return End(fmt::format("The answer is longer than {} bytes", _maxBytes));
    if (result != CURLE_OK) return End(curl_easy_strerror(static_cast<CURLcode>(result)));
    // 204 / 100 is 2 and succeeds; 404 / 100 is 4 and gives "HTTP 404".
    End(status == 0 || status / 100 == 2 ? std::string() : fmt::format("HTTP {}", status));
}

void HttpTransfer::FailIfSlow() {
    if (!IsDone() && _lowestRate && _lowestRate->IsBelow(_body.size(), Clock::now())) End(_tooSlow);
}

float HttpTransfer::Progress() const {
    // The handle is gone by now and cannot be asked for a length.
    if (IsDone()) return _error.empty() ? 1 : 0;
    curl_off_t length = 0;
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length comes as -1 and gives 0; 300 of 1200 bytes give 0.25.
    return length > 0 ? std::min(static_cast<float>(_body.size()) / static_cast<float>(length), 1.0F) : 0;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // The body never exceeds the limit, so the subtraction cannot wrap: with 90 of 100 bytes held,
    // 10 more fit and 11 are refused.
    if (count > self._maxBytes - self._body.size()) return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, count);
    return count;
}

void HttpTransfer::End(std::string error) {
    // The handle must leave the multi handle before its cleanup. Neither may happen twice, so
    // callers check IsDone first or, like Finish, run only for a live handle.
    curl_multi_remove_handle(_multi.get(), _handle);
    curl_easy_cleanup(std::exchange(_handle, nullptr));
    _error = std::move(error);
    // A failed transfer keeps no partial body.
    if (!_error.empty()) _body = {};
}

}  // namespace Vorn
