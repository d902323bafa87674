/*
 * Drives libcurl transfers through a multi handle, either a little each frame or in a blocking
 * loop. Poll, connected to the World's FrameStarting, advances the handle that requests share;
 * Fetch opens one of its own, so it touches nothing of the frames. The client holds requests only
 * weakly, so it never keeps an abandoned one going.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/HttpTransfer.h"
#include "engine/scene/World.h"

namespace Vorn {
namespace {

std::shared_ptr<void> OpenMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Each multi handle holds one global init of libcurl, given back only after the handle's
    // cleanup.
    return {curl_multi_init(), [](void* multi) {
                curl_multi_cleanup(multi);
                curl_global_cleanup();
            }};
}

void Advance(void* multi) {
    int ignored = 0;
    curl_multi_perform(multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi, &ignored)) {
        // The result is passed by value because Finish removes the handle, after which the message
        // is no longer valid.
        if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
    }
}

bool IsOver(const std::weak_ptr<HttpTransfer>& transfer) { return transfer.expired() || transfer.lock()->IsDone(); }

}  // namespace

HttpClient::HttpClient() : _multi(OpenMulti()) { World::Instance().FrameStarting.Connect(this, &HttpClient::Poll); }

std::string HttpClient::AddressOf(const std::filesystem::path& path) {
    std::string address = "file://" + PercentEncode(path.generic_string(), "/");
    if (address.ends_with('/')) address.pop_back();
    return address;
}

std::string HttpClient::PercentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const unsigned char byte : text) {
        const auto isIn = [byte](std::string_view set) { return set.find(byte) != std::string_view::npos; };
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || isIn("-._~") || isIn(keep);
        // A space becomes %20, and a two-byte UTF-8 letter such as é becomes %C3%A9.
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string HttpClient::Fetch(const std::string& address, const HttpOptions& options, const std::stop_token& stop) {
    constexpr int PollMilliseconds = 50;
    const auto multi = OpenMulti();
    HttpTransfer transfer(multi, address, options);
    while (!transfer.IsDone()) {
        // The poll below waits at most 50 ms, so a stop is soon noticed. Throwing destroys the
        // transfer, which takes it off the handle.
        if (stop.stop_requested()) throw std::runtime_error("The request was abandoned");
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        Advance(multi.get());
        transfer.FailIfSlow();
    }
    if (!transfer.Error().empty()) throw std::runtime_error(transfer.Error());
    return transfer.Body();
}

bool HttpClient::HasRequestInFlight() const { return !std::ranges::all_of(_inFlight, IsOver); }

void HttpClient::Poll() {
    std::erase_if(_inFlight, IsOver);
    if (_inFlight.empty()) return;

    Advance(_multi.get());
    // Expired ones were erased above and Advance destroys none, so each lock() succeeds; one that
    // has just finished is ignored.
    for (const auto& transfer : _inFlight) transfer.lock()->FailIfSlow();
}

}  // namespace Vorn
