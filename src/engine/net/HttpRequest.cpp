/*
 * Hands the work to an HttpTransfer on the client's shared multi handle and answers from its
 * state. The request is the lasting owner and the client only watches, so destroying the request
 * ends the transfer.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace Vorn {

HttpRequest::HttpRequest(const std::string& address, const HttpOptions& options) {
    HttpClient& client = HttpClient::Instance();
    _transfer = std::make_shared<HttpTransfer>(client._multi, address, options);
    client._inFlight.push_back(_transfer);
}

HttpRequest::~HttpRequest() = default;
// A moved-from request has no transfer, so it may only be destroyed or assigned to.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;

bool HttpRequest::IsDone() const { return _transfer->IsDone(); }

float HttpRequest::Progress() const { return _transfer->Progress(); }

const std::string& HttpRequest::Error() const { return _transfer->Error(); }

const std::string& HttpRequest::Body() const { return _transfer->Body(); }

}  // namespace Vorn
