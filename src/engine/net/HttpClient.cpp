#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/HttpTransfer.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

std::shared_ptr<void> OpenMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), [](void* multi) {
                curl_multi_cleanup(multi);
                curl_global_cleanup();
            }};
}

bool IsOver(const std::weak_ptr<HttpTransfer>& transfer) { return transfer.expired() || transfer.lock()->IsDone(); }

}  // namespace

HttpClient::HttpClient() : _multi(OpenMulti()) { World::Instance().FrameStarting.Connect(this, &HttpClient::Poll); }

std::string HttpClient::AddressOf(const std::filesystem::path& path) {
    std::string address = "file://";
    for (const unsigned char byte : path.generic_string()) {
        const bool plain = std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos;
        address += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    if (address.ends_with('/')) address.pop_back();
    return address;
}

bool HttpClient::HasRequestInFlight() const { return !std::ranges::all_of(_inFlight, IsOver); }

void HttpClient::Poll() {
    std::erase_if(_inFlight, IsOver);
    if (_inFlight.empty()) return;

    int ignored = 0;
    curl_multi_perform(_multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &ignored)) {
        if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
    }
    for (const auto& transfer : _inFlight) transfer.lock()->FailIfStalled();
}

}  // namespace Vorn
