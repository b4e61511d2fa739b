#pragma once

#include <memory>

#include "services/http/http_client.h"

class QNetworkAccessManager;

namespace services {

// HTTP and HTTPS through Qt. Tasks complete from Qt's event loop.
class WebClient final : public HttpClient {
public:
    WebClient();
    ~WebClient() override;

    engine::Task<HttpResponse> Send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> network;  // made by the first request
};

}  // namespace services
